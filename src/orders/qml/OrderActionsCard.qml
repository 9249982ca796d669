pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's card of what can be done with the order: "Quick Actions" (one button
// per allowed event) and "Tools" (one per shown tool, four until expanded). It takes no
// space when the order offers neither.
//   order      the shown order (an opaque value)
//   orderData  the same as a map, for the sheets
//   isLight    a soft gradient background rather than a flat surface
//   updated(order)  after every success (an invalid value: fetch the order again)
Rectangle {
    id: card

    property var order
    property var orderData: ({})
    property bool isLight: !Theme.dark
    readonly property alias controller: controller

    signal updated(var order)

    objectName: "orderActionsCard"
    visible: !controller.empty
    implicitHeight: controller.empty ? 0 : content.implicitHeight + 2 * Theme.spacingMedium
    radius: Theme.radiusLarge
    border.width: 1
    border.color: Theme.withOpacity(Theme.colors.border, 0.5)
    gradient: Gradient {
        GradientStop { position: 0; color: card.isLight ? Theme.colors.surface : Theme.colors.card }
        GradientStop { position: 1; color: card.isLight ? Theme.colors.backgroundSoft : Theme.colors.card }
    }

    OrderActionsCardController {
        id: controller
        order: card.order
        onUpdated: order => card.updated(order)
        onSheetRequested: (sheet, code, payload) => sheets.open(sheet, code, payload)
    }

    // The dialog and the file page that tools ask for.
    Connections {
        target: controller.toolActions
        function onInstructionsDialogRequested(title: string, text: string) {
            instructionsDialog.title = title
            instructionsDialog.text = text
            instructionsDialog.open()
        }
        function onFileViewRequested(fileId: string, fileName: string) {
            const viewer = fileViewer.createObject(card, { fileId: fileId, fileName: fileName }) as FileViewer
            viewer.open()
        }
    }

    Component {
        id: fileViewer
        FileViewer {}
    }

    AppDialog {
        id: instructionsDialog
        objectName: "specialInstructionsDialog"
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: Theme.spacingMedium
            AppButton {
                kind: "text"
                text: "Close"
                Accessible.name: text
                onClicked: instructionsDialog.close()
            }
        }
    }

    OrderSheets {
        id: sheets
        controller: controller
        order: card.order
        orderData: card.orderData
    }

    component GroupHeader: RowLayout {
        id: header
        property iconGlyph glyph
        property string text
        property int count: -1
        spacing: Theme.spacingSmall
        AppIcon { glyph: header.glyph; size: 18; color: Theme.ink.primary }
        AppText { style: Theme.text.titleSmall; text: header.text }
        Rectangle {
            visible: header.count >= 0
            implicitWidth: countText.implicitWidth + 12
            implicitHeight: countText.implicitHeight + 4
            radius: 10
            color: Theme.withOpacity(Theme.colors.primary, 0.12)
            Text {
                id: countText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: header.count
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.ink.primary
            }
        }
        Item { Layout.fillWidth: true }
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacingMedium
        spacing: 12

        GroupHeader {
            visible: controller.events.count > 0
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("zap")
            text: "Quick Actions"
            count: controller.events.count
        }
        Flow {
            objectName: "eventButtons"
            visible: controller.events.count > 0
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: controller.events
                delegate: OrderActionButton {
                    required property int index
                    required property string code
                    required property string label
                    required glyph
                    required property string color
                    required property bool filled
                    required property bool busy
                    objectName: "event:" + code
                    text: label
                    tint: ColorHelper.parseColor(color, Theme.data)
                    solid: filled
                    working: busy
                    onClicked: controller.pressEvent(index)
                }
            }
        }
        Rectangle {
            visible: controller.events.count > 0 && controller.toolCount > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.divider
        }
        GroupHeader {
            visible: controller.toolCount > 0
            Layout.fillWidth: true
            glyph: IconHelper.getLucideIcon("wrench")
            text: "Tools"
        }
        Flow {
            objectName: "toolButtons"
            visible: controller.toolCount > 0
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: controller.tools
                delegate: OrderActionButton {
                    required property int index
                    required property string code
                    required property string label
                    required glyph
                    required property string color
                    objectName: "tool:" + code
                    text: label
                    tint: ColorHelper.parseColor(color, Theme.data)
                    onClicked: controller.pressTool(index)
                }
            }
        }
        AbstractButton {
            id: toggle
            objectName: "toolsToggle"
            visible: controller.toolsToggleText.length > 0
            Accessible.name: controller.toolsToggleText
            implicitHeight: 32
            implicitWidth: toggle.contentItem.implicitWidth
            onClicked: controller.toggleTools()
            contentItem: Row {
                spacing: 4
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.text.labelLarge
                    text: controller.toolsToggleText
                    color: Theme.ink.primary
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("chevron-down")
                    size: 16
                    color: Theme.ink.primary
                    rotation: controller.toolsExpanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
