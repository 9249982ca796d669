import QtQuick
import Velto.Kit

// The application's word mark on the sign-in screens: "logo_light.png" on the light theme,
// "logo_dark.png" on the dark one, 50 high by default, its width after the image.
Image {
    id: brand

    property bool dark: Theme.dark

    objectName: "brandLogo"
    source: brand.dark ? "qrc:/velto/images/logo_dark.png" : "qrc:/velto/images/logo_light.png"
    height: 50
    width: brand.implicitHeight > 0 ? brand.implicitWidth * brand.height / brand.implicitHeight : 0
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
