import QtQuick
import Velto.Kit
import Velto.Shell

// The application's logo in the variant of the active theme; set its height, the width
// follows the picture.
Image {
    id: logo

    objectName: "authLogo"
    source: Theme.dark ? "../../assets/images/logo_dark.png" : "../../assets/images/logo_light.png"
    width: logo.sourceSize.height > 0 ? logo.height * logo.sourceSize.width / logo.sourceSize.height : 0
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    // Decoded off the GUI thread: the page does not wait for the picture (it fades in anyway).
    asynchronous: true
}
