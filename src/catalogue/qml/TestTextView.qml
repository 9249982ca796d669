import QtQuick
import Velto.Kit

// One text tab of a test (Details, Useful For, Specimen): the text in 15-point type.
//   text, isDesktop
Item {
    id: view

    property string text
    property bool isDesktop: false
    readonly property int inset: view.isDesktop ? 24 : 16

    implicitHeight: body.implicitHeight + 2 * view.inset

    Text {
        id: body
        objectName: "tabText"
        x: view.inset
        y: view.inset
        width: view.width - 2 * view.inset
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: view.text
        font.family: Theme.fontFamily
        font.pixelSize: 15
        lineHeight: 1.6
        color: Theme.colors.textPrimary
    }
}
