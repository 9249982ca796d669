import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// One slot: its status glyph, time and pill, then the order threshold, the collection fee
// (only while the lab charges one) and the availability switch. The fields hand every
// change to the controller, which answers what they keep.
Rectangle {
    id: card

    required property var slot
    required property LabAppointmentSlotSettingsController controller
    readonly property bool available: toggle.checked
    readonly property color tone: card.available ? Theme.colors.success : Theme.colors.error

    objectName: "slotCard:" + card.slot.id
    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: "transparent"
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.25)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                implicitWidth: 28
                implicitHeight: 28
                radius: 6
                color: Theme.withOpacity(card.tone, 0.12)
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon(card.available ? "circle-check-big" : "circle-x")
                    size: 16
                    color: card.tone
                }
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                elide: Text.ElideRight
                text: card.slot.time
            }
            Rectangle {
                objectName: "slotPill"
                implicitWidth: pill.implicitWidth + 16
                implicitHeight: pill.implicitHeight + 6
                radius: height / 2
                color: Theme.withOpacity(card.tone, 0.12)
                AppText {
                    id: pill
                    anchors.centerIn: parent
                    style: Theme.text.labelSmall
                    font.weight: Font.DemiBold
                    color: card.tone
                    text: card.available ? "Available" : "Unavailable"
                }
            }
        }

        // The fields side by side while each has room for its label; on a narrow card
        // the fee goes under the threshold. The switch stays at the right. Placed by hand:
        // a layout inside a closed shift card misses the fee field turning visible.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                id: fields
                readonly property bool roomy: fields.width >= 360
                readonly property bool withFee: card.controller.feeEnabled
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: !fields.withFee ? threshold.implicitHeight
                              : fields.roomy ? Math.max(threshold.implicitHeight, fee.implicitHeight)
                              : threshold.implicitHeight + 8 + fee.implicitHeight
                CustomTextFormField {
                    id: threshold
                    objectName: "slotThreshold"
                    width: fields.withFee && fields.roomy ? (fields.width - 10) / 2 : fields.width
                    label: "Order Threshold"
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: card.slot.threshold
                    onTextChanged: {
                        const kept = card.controller.setThreshold(card.slot.id, threshold.text)
                        if (kept !== threshold.text)
                            threshold.text = kept
                    }
                }
                CustomTextFormField {
                    id: fee
                    objectName: "slotFee"
                    x: fields.roomy ? threshold.width + 10 : 0
                    y: fields.roomy ? 0 : threshold.implicitHeight + 8
                    width: threshold.width
                    visible: fields.withFee
                    label: "Collection Fee"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: card.slot.fee
                    onTextChanged: {
                        const kept = card.controller.setFee(card.slot.id, fee.text)
                        if (kept !== fee.text)
                            fee.text = kept
                    }
                }
            }
            Switch {
                id: toggle
                objectName: "slotAvailable"
                Layout.alignment: Qt.AlignTop
                Accessible.name: "Available"
                checked: card.slot.available
                onToggled: card.controller.setAvailable(card.slot.id, toggle.checked)
            }
        }
    }
}
