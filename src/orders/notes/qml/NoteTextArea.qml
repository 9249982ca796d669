import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// A labelled multi-line field of the note and dispute sheets, with its message below.
//   label, placeholder, lines (visible lines), errorText ("" when valid), text (two-way)
ColumnLayout {
    id: field

    property string label
    property string placeholder
    property int lines: 3
    property string errorText
    property alias text: area.text

    spacing: Theme.spacingXSmall

    AppText {
        Layout.fillWidth: true
        style: Theme.text.labelLarge
        text: field.label
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: field.lines * 22 + 24
        TextArea {
            id: area
            objectName: "field:" + field.label
            placeholderText: field.placeholder
            wrapMode: TextEdit.Wrap
            font.family: Theme.fontFamily
            color: Theme.colors.textPrimary
            Accessible.name: field.label
            KeyNavigation.priority: KeyNavigation.BeforeItem
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }
    AppText {
        Layout.fillWidth: true
        visible: field.errorText.length > 0
        style: Theme.text.bodySmall
        color: Theme.colors.error
        text: field.errorText
    }
}
