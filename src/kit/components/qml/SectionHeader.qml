import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The title row of a card: the icon in a tile tinted with the colour, the title, then
// the trailing controls. The controls stand right of the title while both fit on one
// line, else on a line of their own below it (wrapping there if they must); a title that
// still does not fit is cut with an ellipsis, never split inside a word.
//   icon      glyph (IconHelper.getLucideIcon(...))
//   title     text
//   color     the tint and the icon's colour
//   trailing  controls at the end of the row, 8 px apart ([] for none)
//   isLight   lighter tints in the light theme
//   oneLine   (read) whether the controls stand beside the title
GridLayout {
    id: header

    property iconGlyph icon
    property string title
    property color color: Theme.colors.accent
    property alias trailing: trailingRow.children
    property bool isLight: !Theme.dark
    readonly property bool oneLine: trailingRow.lineWidth === 0
        || header.width >= disc.implicitWidth + titleText.implicitWidth + trailingRow.lineWidth + 2 * header.columnSpacing

    columns: header.oneLine ? 3 : 2
    columnSpacing: 10
    rowSpacing: 8

    TintedIconDisc {
        id: disc
        implicitWidth: 34
        implicitHeight: 34
        radius: Theme.radiusSmall
        tint: header.color
        tintOpacity: header.isLight ? 0.1 : 0.2
        glyph: header.icon
        iconSize: 18
    }
    Text {
        id: titleText
        objectName: "sectionTitle"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: header.title
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Theme.colors.textPrimary
        elide: Text.ElideRight
    }
    Flow {
        id: trailingRow

        // The controls' width on one line.
        readonly property real lineWidth: {
            let width = 0
            let shown = 0
            for (let i = 0; i < trailingRow.children.length; ++i) {
                const control = trailingRow.children[i]
                if (control.visible) {
                    width += control.implicitWidth
                    shown += 1
                }
            }
            // Whole pixels: the layouts round widths down, which would wrap the last one.
            return Math.ceil(width + Math.max(0, shown - 1) * trailingRow.spacing)
        }

        objectName: "sectionTrailing"
        spacing: 8
        Layout.columnSpan: header.oneLine ? 1 : 2
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: !header.oneLine
        Layout.preferredWidth: header.oneLine ? trailingRow.lineWidth : -1
        // Below the title, the controls start under it rather than under the icon.
        Layout.leftMargin: header.oneLine ? 0 : disc.implicitWidth + header.columnSpacing
    }
}
