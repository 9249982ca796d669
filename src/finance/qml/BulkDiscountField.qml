import QtQuick
import Velto.Kit

// One discount value: the form's field with a suffix ("%" while the discount is a
// percentage) at its end.
//   form, fieldKey, label, suffix
CustomTextFormField {
    id: field

    property string suffix

    objectName: "discountField:" + field.fieldKey
    showRequiredMarker: false
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    input.rightPadding: suffixText.visible ? suffixText.implicitWidth + 24 : 16

    AppText {
        id: suffixText
        objectName: "discountSuffix"
        parent: field.input
        visible: field.suffix.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        verticalAlignment: Text.AlignVCenter
        style: Theme.text.bodyMedium
        color: Theme.colors.textSecondary
        text: field.suffix
    }
}
