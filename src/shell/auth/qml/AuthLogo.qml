import QtQuick
import Velto.Kit
import Velto.Shell

// The application's logo in the variant of the active theme; set its height, the width
// follows the picture. The pictures are as high as the largest place that shows them (the
// illustration's 70 px), with "@2x" ones that the image takes on high-density screens:
// decoding costs by the source pixel, and the sign-in page is whole only once it is done.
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
