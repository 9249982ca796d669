import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Shell

// A text field of the sign-in and account forms: the label inside the outline (above it
// once focused or filled; " *" after it when `required`), a leading glyph, an optional
// trailing glyph button, the field's message and an optional helper line under it.
// The controllers check the entries; the field only shows `errorText`.
ColumnLayout {
    id: field

    property string label
    property bool required: false
    property string errorText
    property string helperText
    property iconGlyph prefixGlyph
    property iconGlyph suffixGlyph
    property bool hasSuffix: false
    property string suffixAccessibleName
    property string inputName
    property string suffixName
    // Digits only (mobile numbers): other typed characters are refused.
    property bool digitsOnly: false
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    readonly property string shownLabel: field.required ? field.label + " *" : field.label

    signal edited()
    signal suffixTapped()
    signal submitted()

    Layout.fillWidth: true
    spacing: 4

    AppTextField {
        id: input
        Layout.fillWidth: true
        leftPadding: 48
        rightPadding: field.hasSuffix ? 48 : 16
        hasError: field.errorText.length > 0
        placeholderText: input.activeFocus ? "" : field.shownLabel
        objectName: field.inputName
        Accessible.name: field.label
        validator: field.digitsOnly ? digits : null
        onTextEdited: field.edited()
        onAccepted: field.submitted()

        RegularExpressionValidator {
            id: digits
            regularExpression: /[0-9]*/
        }
        AppIcon {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            glyph: field.prefixGlyph
            size: 20
            color: Theme.colors.primary
        }
        Rectangle {
            // The label on the outline while the entry is focused or filled.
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
                color: field.errorText.length > 0 ? Theme.colors.error
                     : input.activeFocus ? Theme.colors.accent : Theme.colors.primary
                text: field.shownLabel
            }
        }
        ToolButton {
            objectName: field.suffixName
            visible: field.hasSuffix
            Accessible.name: field.suffixAccessibleName
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.TabFocus
            contentItem: AppIcon {
                glyph: field.suffixGlyph
                size: 20
                color: Theme.colors.primary
            }
            onClicked: field.suffixTapped()
        }
    }
    AppText {
        visible: field.errorText.length > 0 || field.helperText.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 16
        style: Theme.text.bodySmall
        color: field.errorText.length > 0 ? Theme.colors.error : Theme.colors.textSecondary
        wrapMode: Text.WordWrap
        text: field.errorText.length > 0 ? field.errorText : field.helperText
    }
}
