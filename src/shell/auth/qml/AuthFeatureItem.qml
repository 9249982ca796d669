import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// One row of the illustration panel: the glyph on a tile of its colour at 10 %, then the
// title over the description.
RowLayout {
    id: item

    property string title
    property string description
    property iconGlyph glyph
    property color tint: Theme.colors.primary
    property color descriptionColor: "#757575" // Material grey 600

    Layout.fillWidth: true
    spacing: 16

    TintedIconDisc {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 36
        implicitHeight: 36
        radius: 10
        tint: item.tint
        tintOpacity: 0.1
        glyph: item.glyph
        iconSize: 20
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        AppText {
            Layout.fillWidth: true
            style: Theme.text.titleSmall
            font.pixelSize: 16
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            text: item.title
        }
        AppText {
            Layout.fillWidth: true
            style: Theme.text.bodyMedium
            color: item.descriptionColor
            wrapMode: Text.WordWrap
            text: item.description
        }
    }
}
