import QtQuick
import QtQuick.Layouts
import Velto.Kit

// One step of the order timeline: the marker column and the text column. The collapsed
// form (the page's card) has no time text, connector or space below; the full-screen
// form (the panel) has all three, but no connector or space after the last step.
//   step          a step map of OrderTimelineWidgetController
//   iconSize      the marker's diameter
//   lineWidth     the connector's width
//   isCollapsed, isFullScreen
Item {
    id: root

    property var step: ({})
    property real iconSize: 28
    property real lineWidth: 2
    property bool isCollapsed
    property bool isFullScreen

    readonly property color stepColor: root.step.color ?? Theme.colors.textHint
    readonly property bool active: root.step.active ?? false
    readonly property bool completed: root.step.completed ?? false
    readonly property bool emphasised: root.active || root.completed
    readonly property bool last: root.step.last ?? true
    readonly property bool connector: root.isFullScreen && !root.last

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: (root.step.title ?? "") + (root.isFullScreen ? ", " + (root.step.timeText ?? "") : "")

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        // Neither column stretches: the text keeps its lines together at the top.
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: false
            Layout.preferredWidth: root.iconSize
            spacing: 0

            Rectangle {
                objectName: "stepMarker"
                implicitWidth: root.iconSize
                implicitHeight: root.iconSize
                radius: root.iconSize / 2
                color: root.active ? root.stepColor
                     : root.completed ? Theme.withOpacity(root.stepColor, 0.2) : "transparent"
                border.width: root.active ? 2 : 1.5
                border.color: root.stepColor

                Rectangle {
                    visible: root.active
                    anchors.centerIn: parent
                    width: root.iconSize * 0.4
                    height: width
                    radius: width / 2
                    color: "white"
                }
                AppIcon {
                    visible: root.completed && !root.active
                    anchors.centerIn: parent
                    glyph: IconHelper.getIcon("check", "Material")
                    size: root.iconSize * 0.6
                    color: Theme.ink.success
                }
                AppIcon {
                    objectName: "stepIcon"
                    visible: !root.emphasised && root.step.icon !== undefined
                    anchors.centerIn: parent
                    glyph: root.step.icon ?? IconHelper.lucide(0)
                    size: root.iconSize * 0.6
                    color: Theme.withOpacity(root.stepColor, 0.5)
                }
            }
            Rectangle {
                objectName: "stepConnector"
                visible: root.connector
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                implicitWidth: root.lineWidth
                implicitHeight: 40
                gradient: Gradient {
                    GradientStop { position: 0; color: root.stepColor }
                    GradientStop {
                        position: 1
                        color: root.completed ? root.stepColor : Theme.withOpacity(root.stepColor, 0.3)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.bottomMargin: root.isCollapsed || root.last ? 0 : 12
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.minimumHeight: root.iconSize
                spacing: 8
                Text {
                    objectName: "stepTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.step.title ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: root.isFullScreen ? 15 : 14
                    font.weight: root.emphasised ? Font.Bold : Font.Medium
                    color: root.emphasised ? Theme.colors.textPrimary : Theme.colors.textSecondary
                    // One line, so the time text beside it stays level with it.
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "stepTime"
                    textFormat: Text.PlainText
                    visible: root.isFullScreen
                    text: root.step.timeText ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: root.step.timeMuted ? Theme.colors.textHint : Theme.withOpacity(Theme.colors.textSecondary, 0.7)
                }
            }
            Text {
                objectName: "stepSubtitle"
                textFormat: Text.PlainText
                visible: text.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: root.step.subtitle ?? ""
                font.family: Theme.fontFamily
                font.pixelSize: root.isFullScreen ? 13 : 12
                color: root.step.upcoming ? Theme.colors.textHint : Theme.colors.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                visible: (root.step.date ?? "").length > 0
                Layout.topMargin: 4
                spacing: 4
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("calendar")
                    size: root.isFullScreen ? 12 : 11
                    color: Theme.withOpacity(Theme.colors.textSecondary, 0.7)
                }
                Text {
                    objectName: "stepDate"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.step.date ?? ""
                    font.family: Theme.fontFamily
                    font.pixelSize: root.isFullScreen ? 12 : 11
                    color: Theme.withOpacity(Theme.colors.textSecondary, 0.7)
                }
            }
        }
    }
}
