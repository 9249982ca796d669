import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order timeline on the page: the current step under "Current Status"; a press
// anywhere opens every step in a side panel (a bottom sheet at phone widths).
//   order           the shown order (opaque)
//   accentColor     the colour of the active step
//   iconSize        the marker's diameter (28)
//   lineWidth       the connectors' width (2)
//   availableWidth  the width the panel-or-sheet rule looks at
//   showFullTimeline()  opens the panel with the steps as they are now
Item {
    id: widget

    property var order
    property color accentColor: Theme.colors.accent
    property real iconSize: 28
    property real lineWidth: 2
    property real availableWidth: widget.width
    // The steps the open panel shows: those of the moment it opened.
    property var panelSteps: []

    function showFullTimeline() {
        widget.panelSteps = controller.steps
        adaptive.show(panelComponent, 0.85, null)
    }

    objectName: "orderTimelineWidget"
    implicitHeight: controller.empty ? emptyText.implicitHeight + 2 * 16 : card.implicitHeight

    OrderTimelineWidgetController {
        id: controller
        order: widget.order
        accentColor: widget.accentColor
    }

    FilterAdaptive {
        id: adaptive
        availableWidth: widget.availableWidth
    }

    // Made by the side panel or sheet, unbound to this file's context: reaches its ids the
    // unbound way.
    // qmllint disable unqualified
    Component {
        id: panelComponent
        OrderTimelinePanel {
            steps: widget.panelSteps
            iconSize: widget.iconSize
            lineWidth: widget.lineWidth
        }
    }
    // qmllint enable unqualified

    Text {
        id: emptyText
        objectName: "noTimeline"
        visible: controller.empty
        anchors.fill: parent
        anchors.margins: 16
        text: "No timeline available"
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.colors.textHint
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        id: card
        objectName: "currentStepCard"
        visible: !controller.empty
        width: widget.width
        implicitHeight: cardContent.implicitHeight + 2 * 12
        radius: Theme.radiusMedium
        color: Theme.withOpacity(widget.accentColor, tap.hovered ? 0.08 : 0.04)
        border.width: card.activeFocus ? 2 : 1
        border.color: Theme.withOpacity(widget.accentColor, card.activeFocus ? 0.6 : 0.15)
        Accessible.role: Accessible.Button
        Accessible.name: "View All"
        activeFocusOnTab: true
        Keys.onReturnPressed: widget.showFullTimeline()
        Keys.onEnterPressed: widget.showFullTimeline()
        Keys.onSpacePressed: widget.showFullTimeline()

        HoverHandler { id: tap; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: widget.showFullTimeline() }

        ColumnLayout {
            id: cardContent
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TintedIconDisc {
                    implicitWidth: 24
                    implicitHeight: 24
                    radius: 6
                    tint: widget.accentColor
                    tintOpacity: 0.12
                    glyph: IconHelper.getLucideIcon("clock")
                    iconSize: 14
                }
                Text {
                    Layout.fillWidth: true
                    text: "Current Status"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.colors.textSecondary
                }
                Rectangle {
                    objectName: "viewAllPill"
                    implicitWidth: viewAll.implicitWidth + 2 * 10
                    implicitHeight: viewAll.implicitHeight + 2 * 4
                    radius: height / 2
                    color: Theme.withOpacity(widget.accentColor, 0.1)
                    Row {
                        id: viewAll
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "View All"
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: widget.accentColor
                        }
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: IconHelper.getLucideIcon("chevron-right")
                            size: 12
                            color: widget.accentColor
                        }
                    }
                }
            }
            OrderTimelineStep {
                objectName: "currentStep"
                Layout.fillWidth: true
                step: controller.currentStep
                iconSize: widget.iconSize
                lineWidth: widget.lineWidth
                isCollapsed: true
            }
        }
    }
}
