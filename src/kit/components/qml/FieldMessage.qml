import QtQuick
import Velto.Kit

// The line under a form field: its message in the error colour, else its helper text.
// The text is made only while there is one to show: an empty text still loads its font at
// its size, which every form paid for each of its fields when it opened.
//   errorText    the field's message ("" when valid)
//   helperText   shown while there is no message
Loader {
    id: slot

    property string errorText
    property string helperText

    active: slot.errorText.length > 0 || slot.helperText.length > 0
    visible: slot.active

    // The loader makes the text in a context of its own: it reaches the slot's id the
    // unbound way.
    // qmllint disable unqualified
    sourceComponent: AppText {
        objectName: "formFieldMessage"
        style: Theme.text.bodySmall
        color: slot.errorText.length > 0 ? Theme.ink.error : Theme.colors.textSecondary
        text: slot.errorText.length > 0 ? slot.errorText : slot.helperText
        wrapMode: Text.WordWrap
    }
    // qmllint enable unqualified
}
