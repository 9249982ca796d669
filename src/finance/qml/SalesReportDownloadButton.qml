import QtQuick
import QtQuick.Controls
import Velto.Kit

// The report's download control: a 34 px tile with the tooltip "Download report" when
// compact, else a pill with "Download". While the report is being saved a spinner takes
// the icon's place (and the pill reads "Exporting…"); a press meanwhile does nothing.
//   compact, exporting; download() asks for the report to be saved
AbstractButton {
    id: button

    property bool compact: false
    property bool exporting: false

    objectName: "downloadReport"
    implicitWidth: button.compact ? 34 : button.implicitContentWidth + 28
    leftPadding: button.compact ? 9 : 14
    rightPadding: button.compact ? 9 : 14
    implicitHeight: 34
    focusPolicy: Qt.StrongFocus
    Accessible.name: "Download report"
    ToolTip.visible: button.compact && button.hovered
    ToolTip.text: "Download report"
    ToolTip.delay: 500
    onClicked: if (!button.exporting) button.download()

    signal download()

    Behavior on implicitWidth { NumberAnimation { duration: 150 } }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: button.compact ? 10 : 17
        color: Theme.withOpacity(Theme.colors.primary, button.hovered ? 0.16 : Theme.dark ? 0.18 : 0.1)
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Theme.colors.borderFocus : Theme.withOpacity(Theme.colors.primary, 0.25)
    }

    contentItem: Row {
        spacing: 6
        Item {
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            AppIcon {
                anchors.centerIn: parent
                visible: !button.exporting
                glyph: IconHelper.getLucideIcon("download")
                size: 16
                color: Theme.ink.primary
            }
            BusyIndicator {
                objectName: "downloadSpinner"
                anchors.centerIn: parent
                width: 22
                height: 22
                visible: button.exporting
                running: visible
            }
        }
        Text {
            objectName: "downloadText"
            visible: !button.compact
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.exporting ? "Exporting…" : "Download"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.ink.primary
        }
    }
}
