pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The sheet that lists the lab's agents of one kind, marks one and assigns it. It never
// closes itself: the caller closes it on both signals.
// Keys: the list is one stop of Tab and holds the focus when the sheet opens; the arrows
// move through the agents and mark the one reached, Space marks the current one, Enter
// assigns the marked one.
//   kind               AgentSelectorController.Phlebotomist or .Technician
//   order, orderData   the order (opaque) and, for display, as a map
//   labId              the lab whose agents are listed (the order's)
//   chosen(agentId, agentName)   "Assign <name>" was pressed
//   close()            the close button
FocusScope {
    id: sheet

    property alias kind: controller.kind
    property var order
    property var orderData: ({})
    property var payload
    property string labId: sheet.orderData.labId || ""

    signal chosen(string agentId, string agentName)
    signal close()

    // The sheet's host hands the focus on to its content; the list inside takes it.
    focus: true
    implicitWidth: 480
    implicitHeight: 520

    AgentSelectorController {
        id: controller
        labId: sheet.labId
        onChosen: (value, label) => sheet.chosen(value, label)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 24
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "selectorTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: controller.title
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
            }
            ToolIconButton {
                objectName: "selectorClose"
                glyph: IconHelper.getLucideIcon("x")
                label: "Close"
                color: Theme.colors.textSecondary
                onClicked: sheet.close()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "selectorLoading"
                anchors.centerIn: parent
                visible: controller.loading
                running: controller.loading
                Material.accent: Theme.colors.accent
            }

            StateFrame {
                objectName: "selectorError"
                anchors.fill: parent
                visible: !controller.loading && controller.errorText.length > 0
                StateBadge {
                    Layout.alignment: Qt.AlignHCenter
                    tint: Theme.colors.error
                    fillOpacity: 0.1
                    borderOpacity: 0.25
                    glyph: IconHelper.getLucideIcon("alert-triangle")
                }
                Text {
                    objectName: "selectorErrorText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: controller.errorText
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.ink.error
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                AppButton {
                    objectName: "selectorRetry"
                    Layout.alignment: Qt.AlignHCenter
                    kind: "text"
                    text: "Retry"
                    Accessible.name: "Retry"
                    onClicked: controller.retry()
                }
            }

            EmptyState {
                objectName: "selectorEmpty"
                anchors.fill: parent
                visible: !controller.loading && controller.errorText.length === 0 && controller.options.length === 0
                glyph: IconHelper.getLucideIcon("users")
                message: controller.emptyText
            }

            ListView {
                id: list
                objectName: "selectorList"
                anchors.fill: parent
                visible: !controller.loading && controller.errorText.length === 0 && controller.options.length > 0
                clip: true
                model: controller.options
                keyNavigationEnabled: true
                activeFocusOnTab: true
                focus: true
                // Follow the marked agent, so the arrows start from it.
                currentIndex: {
                    const options = controller.options
                    for (let i = 0; i < options.length; ++i) {
                        if (options[i].value === controller.selectedValue)
                            return i
                    }
                    return -1
                }
                function markCurrent() {
                    if (list.currentIndex >= 0 && list.currentIndex < controller.options.length)
                        controller.select(controller.options[list.currentIndex].value)
                }
                Keys.onUpPressed: {
                    list.decrementCurrentIndex()
                    list.markCurrent()
                }
                Keys.onDownPressed: {
                    list.incrementCurrentIndex()
                    list.markCurrent()
                }
                Keys.onSpacePressed: list.markCurrent()
                ScrollBar.vertical: ScrollBar {}
                delegate: RadioDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property bool marked: row.modelData.value === controller.selectedValue
                    objectName: "agent:" + row.modelData.value
                    width: ListView.view.width
                    // The list takes the keys; a row is no stop of its own.
                    focusPolicy: Qt.NoFocus
                    // The server's label only in the plain-text item below, never in the
                    // control's own text.
                    checked: row.marked
                    Accessible.name: row.modelData.label
                    Material.accent: Theme.colors.accent
                    contentItem: Text {
                        textFormat: Text.PlainText
                        rightPadding: row.indicator.width + row.spacing
                        text: row.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.weight: row.marked ? Font.DemiBold : Font.Normal
                        color: row.marked ? Theme.ink.accent : Theme.colors.textPrimary
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    onClicked: controller.select(row.modelData.value)
                    // The row the keys are on, while the list has them.
                    Rectangle {
                        objectName: "agentKeyRing"
                        anchors.fill: parent
                        visible: row.ListView.isCurrentItem && list.activeFocus
                        color: "transparent"
                        radius: Theme.radiusSmall
                        border.width: 2
                        border.color: Theme.colors.borderFocus
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
                Keys.onReturnPressed: controller.choose()
                Keys.onEnterPressed: controller.choose()
            }
        }

        FilledButton {
            objectName: "selectorAssign"
            Layout.fillWidth: true
            visible: controller.assignText.length > 0
            text: controller.assignText
            glyph: IconHelper.getLucideIcon("user-check")
            fill: Theme.colors.accent
            onClicked: controller.choose()
        }
    }
}
