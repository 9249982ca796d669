import QtQuick
import Velto.Kit
import Velto.Shell

// The application's logo in the variant of the active theme; set its height, the width
// follows the picture. The pictures are as high as the largest place that shows them (the
// illustration's 70 px), with "@2x" ones taken on high-density screens. Decoded when the
// page is made: the page is whole with its first frame.
BundledPicture {
    id: logo

    objectName: "authLogo"
    source: Theme.dark ? "../../assets/images/logo_dark.png" : "../../assets/images/logo_light.png"
    width: logo.implicitHeight > 0 ? logo.height * logo.implicitWidth / logo.implicitHeight : 0
    smooth: true
    mipmap: true
}
