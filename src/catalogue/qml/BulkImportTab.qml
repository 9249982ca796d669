import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Import / Validate tab of the bulk page: the chosen spreadsheet, the two buttons,
// why the last run was refused, the last accepted outcome and the instructions.
//   controller   the page's BulkMappingScreenController
ColumnLayout {
    id: tab

    required property BulkMappingScreenController controller
    readonly property bool canRun: !tab.controller.busy && tab.controller.department !== "" && tab.controller.hasFile

    spacing: 14

    // The file box: a press picks a file; with one, its name and a remove button.
    AbstractButton {
        id: fileBox
        objectName: "fileBox"
        Layout.fillWidth: true
        implicitHeight: fileBox.implicitContentHeight + 32
        focusPolicy: Qt.StrongFocus
        Accessible.name: tab.controller.hasFile ? tab.controller.fileName : "Select Excel file"
        onClicked: tab.controller.pickFile()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        background: Rectangle {
            radius: Theme.radiusMedium
            color: tab.controller.hasFile ? Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.16 : 0.06)
                                          : fileBox.hovered ? Theme.colors.hover : Theme.colors.card
            border.width: fileBox.visualFocus ? 2 : 1
            border.color: fileBox.visualFocus ? Theme.colors.borderFocus
                        : tab.controller.hasFile ? Theme.withOpacity(Theme.colors.primary, 0.5) : Theme.colors.border
        }
        contentItem: RowLayout {
            spacing: 12
            TintedIconDisc {
                implicitWidth: 44
                implicitHeight: 44
                radius: Theme.radiusSmall
                glyph: IconHelper.getLucideIcon(tab.controller.hasFile ? "file-check" : "upload")
                tint: Theme.colors.primary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "fileTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: tab.controller.hasFile ? tab.controller.fileName : "Select Excel file"
                    elide: Text.ElideMiddle
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: tab.controller.hasFile ? Theme.ink.primary : Theme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: tab.controller.hasFile ? "Tap to change file" : "Supported formats: .xlsx, .xls"
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.colors.textSecondary
                }
            }
            ToolIconButton {
                objectName: "removeFile"
                visible: tab.controller.hasFile
                glyph: IconHelper.getLucideIcon("x")
                size: 16
                label: "Remove file"
                onClicked: tab.controller.clearFile()
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        // Outlined, with its icon (a spinner while busy); disabled, its border, icon and
        // label fade to the disabled colours.
        AbstractButton {
            id: validateButton
            objectName: "validateButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 48
            enabled: tab.canRun
            focusPolicy: Qt.StrongFocus
            text: "Validate Only"
            Accessible.role: Accessible.Button
            Accessible.name: "Validate Only"
            onClicked: tab.controller.validate()
            readonly property color ink: validateButton.enabled ? Theme.ink.primary : Theme.colors.textHint
            contentItem: RowLayout {
                spacing: Theme.spacingSmall
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    visible: tab.controller.busy
                    running: tab.controller.busy
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                AppIcon {
                    objectName: "validateIcon"
                    visible: !tab.controller.busy
                    glyph: IconHelper.getLucideIcon("check-circle")
                    size: 18
                    color: validateButton.ink
                }
                AppText {
                    objectName: "validateLabel"
                    style: Theme.text.labelLarge
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: validateButton.ink
                    text: validateButton.text
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                radius: Theme.radiusMedium
                color: !validateButton.enabled ? Theme.withOpacity(Theme.colors.textHint, 0.08)
                     : validateButton.down ? Theme.withOpacity(Theme.colors.primary, 0.12)
                     : validateButton.hovered ? Theme.withOpacity(Theme.colors.primary, 0.06) : "transparent"
                border.width: validateButton.visualFocus ? 2 : 1
                border.color: validateButton.visualFocus ? Theme.colors.borderFocus
                            : validateButton.enabled ? Theme.colors.primary : Theme.colors.divider
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        FilledButton {
            objectName: "importButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: tab.canRun
            busy: tab.controller.busy
            glyph: IconHelper.getLucideIcon("upload")
            text: "Import Data"
            Accessible.name: "Import Data"
            onClicked: tab.controller.importData()
        }
    }

    // A refused validation or import, told on the page as well as in the snack bar.
    Rectangle {
        objectName: "bulkFailure"
        visible: tab.controller.failureText !== ""
        Layout.fillWidth: true
        implicitHeight: failureRow.implicitHeight + 20
        radius: Theme.radiusMedium
        color: Theme.withOpacity(Theme.colors.error, Theme.dark ? 0.16 : 0.08)
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.error, 0.4)
        RowLayout {
            id: failureRow
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 8
            AppIcon {
                glyph: IconHelper.getLucideIcon("alert-circle")
                size: 16
                color: Theme.ink.error
            }
            Text {
                objectName: "bulkFailureText"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: tab.controller.failureText
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.ink.error
            }
        }
    }

    // Made with the first result: a layout kept hidden meanwhile would keep stale sizes.
    Loader {
        active: tab.controller.hasResult
        visible: active
        Layout.fillWidth: true
        // Made by the loader, unbound to this file's context: the unbound way to the tab's id.
        sourceComponent: ImportResultSummary {
            result: tab.controller.result // qmllint disable unqualified
        }
    }

    BulkInstructions {
        Layout.fillWidth: true
        lines: [
            "First, use \"Validate Only\" to check your file for errors",
            "Review validation results and fix any errors",
            "Once validation passes, use \"Import Data\" to apply changes",
            "For large files, validation may take a few seconds"
        ]
    }
}
