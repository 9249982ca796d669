import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit

// The labelled text field of the forms: the label inside the outline (on the outline
// once focused or filled), a leading glyph, an optional trailing glyph button, and the
// helper text or the field's message underneath.
//   text                 the value (two-way)
//   label                the label; " *" is added when isRequired and showRequiredMarker
//   isRequired           a blank value (empty or white space) gives label + " is required"
//   showRequiredMarker   default true
//   validator            function (text) -> message, or a falsy value when valid; only
//                        asked for a value that is not blank
//   inputMethodHints     the keyboard kind (Qt.ImhEmailCharactersOnly, Qt.ImhDigitsOnly, ...)
//   inputFilter          a QValidator that typed text must pass (e.g. digits only)
//   prefixIcon           glyph at the start (not a button)
//   suffixIcon, hasSuffix, suffixTapped()   a glyph button at the end
//   obscureText          hide the characters (passwords)
//   helperText           shown under the field while it has no message
//   errorText            the current message ("" when valid); set by validate(), and
//                        cleared by typing
//   form, fieldKey       bound to a form (a FormModel): the field shows the form's value
//                        of fieldKey and its message, and hands typed text to the form
//                        (which clears the message until its next check); the form's
//                        rule of that key is then the one checked
//   validate()           checks the value, shows the message, answers true when valid
//   accepted()           Enter pressed in the field
ColumnLayout {
    id: field

    property alias text: input.text
    property string label
    property bool isRequired: false
    property bool showRequiredMarker: true
    property var validator
    property alias inputMethodHints: input.inputMethodHints
    property alias inputFilter: input.validator
    property iconGlyph prefixIcon
    property iconGlyph suffixIcon
    property bool hasSuffix: false
    property string suffixAccessibleName
    property bool obscureText: false
    property string helperText
    property FormModel form
    property string fieldKey
    readonly property bool bound: field.form !== null && field.fieldKey.length > 0
    property string errorText: field.bound ? (field.form.errors[field.fieldKey] ?? "") : ""
    readonly property alias input: input

    signal suffixTapped()
    signal accepted()

    function validate(): bool {
        if (field.bound)
            return field.form.validateField(field.fieldKey)
        field.errorText = rule.validate(input.text)
        return field.errorText.length === 0
    }

    spacing: 4

    CustomTextFormFieldController {
        id: rule
        label: field.label
        isRequired: field.isRequired
        showRequiredMarker: field.showRequiredMarker
        validator: field.validator
    }

    AppTextField {
        id: input
        objectName: "formFieldInput"
        Layout.fillWidth: true
        leftPadding: field.prefixIcon.codePoint > 0 ? 48 : 16
        rightPadding: field.hasSuffix ? 48 : 16
        hasError: field.errorText.length > 0
        echoMode: field.obscureText ? TextInput.Password : TextInput.Normal
        placeholderText: input.activeFocus ? "" : rule.displayLabel
        Accessible.name: field.label
        text: field.bound ? (field.form.values[field.fieldKey] ?? "") : ""
        onTextChanged: if (field.bound) field.form.setValue(field.fieldKey, input.text)
        onTextEdited: if (!field.bound) field.errorText = ""
        onAccepted: field.accepted()

        AppIcon {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: field.prefixIcon.codePoint > 0
            glyph: field.prefixIcon
            size: 20
            color: Theme.ink.primary
        }
        Loader {
            // The label on the outline while the entry is focused or filled; made only then
            // (a form opens with most of its entries empty).
            x: 12
            y: -height / 2
            active: input.activeFocus || input.text.length > 0
            // The loader makes the label in a context of its own: it reaches the field's ids
            // the unbound way.
            // qmllint disable unqualified
            sourceComponent: Rectangle {
                objectName: "formFieldFloatingLabel"
                implicitWidth: floating.implicitWidth + 8
                implicitHeight: floating.implicitHeight
                color: Theme.colors.surface
                AppText {
                    id: floating
                    x: 4
                    style: Theme.text.labelMedium
                    color: field.errorText.length > 0 ? Theme.ink.error
                         : input.activeFocus ? Theme.ink.accent : Theme.ink.primary
                    text: rule.displayLabel
                }
            }
            // qmllint enable unqualified
        }
        ToolButton {
            objectName: "formFieldSuffix"
            visible: field.hasSuffix
            Accessible.name: field.suffixAccessibleName
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.TabFocus
            contentItem: AppIcon {
                glyph: field.suffixIcon
                size: 20
                color: Theme.ink.primary
            }
            onClicked: field.suffixTapped()
        }
    }
    FieldMessage {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        errorText: field.errorText
        helperText: field.helperText
    }
}
