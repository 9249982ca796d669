import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One step of the wizard's indicator: a line before the circle and one after it (but the
// last), in the primary colour up to the current step. The current circle is filled with
// its icon in white, an earlier one shows a check on a light tint with a ring, a later one
// is muted. It is pressable where the wizard may jump to it.
AbstractButton {
    id: step

    property int index
    property int currentStep
    property string title
    property string iconName
    property bool last
    property bool compact
    readonly property bool current: step.index === step.currentStep
    readonly property bool done: step.index < step.currentStep
    readonly property bool reached: step.index <= step.currentStep

    objectName: "labStep" + step.index
    implicitHeight: implicitContentHeight + 16
    focusPolicy: Qt.StrongFocus
    Accessible.name: step.title
    background: null

    contentItem: ColumnLayout {
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 2
                color: step.reached ? Theme.colors.primary : Theme.colors.border
            }
            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 16
                color: step.current ? Theme.colors.primary
                                    : step.done ? Theme.withOpacity(Theme.colors.primary, 0.15) : Theme.colors.border
                border.width: step.done || step.visualFocus ? 2 : 0
                border.color: step.visualFocus ? Theme.colors.borderFocus : Theme.colors.primary
                AppIcon {
                    anchors.centerIn: parent
                    glyph: IconHelper.getLucideIcon(step.done ? "check" : step.iconName)
                    size: 16
                    color: step.current ? Theme.colors.textInverse
                                        : step.done ? Theme.ink.primary : Theme.colors.textMuted
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 2
                color: step.last ? "transparent" : step.reached ? Theme.colors.primary : Theme.colors.border
            }
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            visible: !step.compact || step.current
            style: Theme.text.labelSmall
            color: step.reached ? Theme.ink.primary : Theme.colors.textSecondary
            font.weight: step.current ? Font.DemiBold : Font.Normal
            text: step.title
        }
    }
    HoverHandler { cursorShape: step.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
