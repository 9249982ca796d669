import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The multi-line companion of CustomTextFormField, with the same look: the label inside
// the outline (on the outline once focused or filled), a leading glyph at the first
// line, a height of `lines` lines (it scrolls beyond), and the helper text or the field's
// message underneath. Enter starts a new line; Ctrl+Enter answers accepted().
//   text            the value (two-way)
//   label           the label
//   placeholder     the hint inside the focused, empty field ("" for none)
//   lines           the visible lines (2 by default)
//   prefixIcon      glyph at the start (not a button)
//   helperText      shown under the field while it has no message
//   errorText       the current message ("" when valid); typing clears it, like the
//                   one-line field
//   form, fieldKey  bound to a form (a FormModel), as the one-line field
//   accepted()      Ctrl+Enter in the field
ColumnLayout {
    id: field

    property alias text: input.text
    property string label
    property string placeholder
    property int lines: 2
    property iconGlyph prefixIcon
    property string helperText
    property FormModel form
    property string fieldKey
    readonly property bool bound: field.form !== null && field.fieldKey.length > 0
    property string errorText: field.bound ? (field.form.errors[field.fieldKey] ?? "") : ""
    readonly property alias input: input

    signal accepted()

    spacing: 4

    Item {
        id: box
        Layout.fillWidth: true
        implicitWidth: 200
        implicitHeight: field.lines * 20 + 2 * 14 + 4

        ScrollView {
            id: frame
            objectName: "textAreaFrame"
            anchors.fill: parent
            clip: true

            TextArea {
                id: input
                objectName: "formFieldInput"
                leftPadding: field.prefixIcon.codePoint > 0 ? 48 : 16
                rightPadding: 16
                topPadding: 14
                bottomPadding: 14
                wrapMode: TextEdit.Wrap
                activeFocusOnTab: true
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.colors.textPrimary
                placeholderText: input.activeFocus ? field.placeholder : field.label
                placeholderTextColor: Theme.colors.textHint
                selectionColor: Theme.withOpacity(Theme.colors.secondary, 0.5)
                selectedTextColor: Theme.colors.textPrimary
                Accessible.name: field.label
                // Tab leaves the field rather than typing a tab.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: input.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: input.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                Keys.onReturnPressed: event => {
                    if (event.modifiers & Qt.ControlModifier)
                        field.accepted()
                    else
                        event.accepted = false
                }
                text: field.bound ? (field.form.values[field.fieldKey] ?? "") : ""
                onTextChanged: {
                    if (field.bound)
                        field.form.setValue(field.fieldKey, input.text)
                    else if (input.activeFocus)
                        field.errorText = ""
                }
                background: null

                AppIcon {
                    x: 14
                    y: 14
                    visible: field.prefixIcon.codePoint > 0
                    glyph: field.prefixIcon
                    size: 20
                    color: Theme.ink.primary
                }
            }
        }
        Rectangle {
            // The outline stays put while the text scrolls.
            anchors.fill: parent
            z: -1
            radius: Theme.radiusMedium
            color: Theme.colors.surface
            border.width: input.activeFocus ? 2 : 1
            border.color: field.errorText.length > 0 ? Theme.colors.error
                        : input.activeFocus ? Theme.colors.accent
                        : Theme.colors.border
        }
        Rectangle {
            // The label on the outline while the entry is focused or filled.
            objectName: "formFieldFloatingLabel"
            visible: input.activeFocus || input.text.length > 0
            x: 12
            y: -floating.implicitHeight / 2
            width: floating.implicitWidth + 8
            height: floating.implicitHeight
            color: Theme.colors.surface
            AppText {
                id: floating
                x: 4
                style: Theme.text.labelMedium
                color: field.errorText.length > 0 ? Theme.ink.error
                     : input.activeFocus ? Theme.ink.accent : Theme.ink.primary
                text: field.label
            }
        }
    }
    FieldMessage {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        errorText: field.errorText
        helperText: field.helperText
    }
}
