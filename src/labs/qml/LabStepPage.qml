import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One step of the lab wizard: its heading and subtitle, then its content, in a scroll view.
//   heading, subtitle, narrow; the content goes into `fields`
//   focusField(key)   scrolls to the form field of that key and gives it the focus
ScrollView {
    id: stepPage

    property string heading
    property string subtitle
    property bool narrow
    default property alias fields: column.data

    function focusField(key: string): bool {
        const pending = [column as Item]
        while (pending.length > 0) {
            const item = pending.pop()
            const field = item as CustomTextFormField
            if (field && field.fieldKey === key) {
                const flick = stepPage.contentItem as Flickable
                const top = field.mapToItem(flick.contentItem, 0, 0).y
                if (top < flick.contentY || top + field.height > flick.contentY + flick.height)
                    flick.contentY = Math.max(0, Math.min(top - 16, flick.contentHeight - flick.height))
                field.input.forceActiveFocus(Qt.OtherFocusReason)
                return true
            }
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return false
    }

    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        id: column
        width: stepPage.availableWidth - 2 * x
        x: stepPage.narrow ? 12 : 24
        y: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 4
            AppText {
                objectName: "labStepHeading"
                style: Theme.text.titleMedium
                font.weight: Font.DemiBold
                text: stepPage.heading
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodyMedium
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
                text: stepPage.subtitle
            }
        }
    }
}
