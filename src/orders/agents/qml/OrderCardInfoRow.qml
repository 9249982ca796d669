import QtQuick
import QtQuick.Layouts
import Velto.Shell

// A labelled value of the agent and appointment cards: a 24 px tile tinted with `tone`
// holding the glyph, then the label (11 px, in `tone`) over the value (semibold, 13 px
// when compact, else 14 px). On the light theme a faint rule in `tone` runs below.
//   glyph, label, value, tone, compact, isLight
ColumnLayout {
    id: row

    property iconGlyph glyph
    property string label
    property string value
    property color tone: Theme.colors.primary
    property bool compact
    property bool isLight: !Theme.dark

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            radius: 6
            color: Theme.withOpacity(row.tone, row.isLight ? 0.1 : 0.18)
            AppIcon {
                anchors.centerIn: parent
                glyph: row.glyph
                size: 14
                color: row.tone
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.label
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: row.tone
            }
            Text {
                objectName: "infoValue"
                Layout.fillWidth: true
                text: row.value
                font.family: Theme.fontFamily
                font.pixelSize: row.compact ? 13 : 14
                font.weight: Font.DemiBold
                color: Theme.colors.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
    Rectangle {
        visible: row.isLight
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.withOpacity(row.tone, 0.08)
    }
}
