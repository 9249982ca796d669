import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The update panel: shows the release found (`info`, from the start-up check) or runs its
// own check, downloads the installer with a progress bar and, once confirmed, starts it.
// Close and "Skip this version" close the popup it stands in (and emit closeRequested());
// while `mandatory` it offers neither.
Pane {
    id: panel

    property var info
    readonly property bool mandatory: controller.mandatory
    readonly property bool showsRelease: !controller.checking && controller.updateAvailable
                                         && controller.latestVersion.length > 0

    signal closeRequested()

    function close() {
        panel.closeRequested()
        controller.closeEnclosingPopup(panel)
    }

    objectName: "updateCheckerDialog"
    implicitWidth: 440
    padding: Theme.spacingLarge
    background: Rectangle { color: Theme.colors.surface; radius: Theme.radiusXLarge }


    UpdateCheckerDialogController {
        id: controller
        info: panel.info
        onCloseRequested: panel.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingMedium

        RowLayout {
            spacing: Theme.spacingSmall
            AppIcon {
                glyph: IconHelper.getIcon("update", "Material")
                size: 24
                color: Theme.ink.primary
            }
            Text {
                objectName: "updateTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: panel.mandatory ? "Mandatory Update Required" : "Update Checker"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: Theme.ink.primary
                wrapMode: Text.WordWrap
            }
        }

        BusyIndicator {
            objectName: "updateChecking"
            Layout.alignment: Qt.AlignHCenter
            visible: controller.checking
            running: controller.checking
        }

        AppText {
            objectName: "updateStatus"
            Layout.fillWidth: true
            visible: controller.statusMessage.length > 0
            text: controller.statusMessage
            color: Theme.ink.error
            wrapMode: Text.WordWrap
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: panel.showsRelease
            spacing: Theme.spacingSmall

            Text {
                objectName: "updateVersion"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: "🆕 New Version: " + controller.latestVersion
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
            }
            AppText {
                objectName: "updateNotes"
                Layout.fillWidth: true
                text: controller.releaseNotes
                wrapMode: Text.WordWrap
            }

            ProgressBar {
                objectName: "updateProgress"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingSmall
                visible: controller.downloading && controller.downloadedPath.length === 0
                value: controller.progress
            }
            Text {
                objectName: "updateProgressText"
                textFormat: Text.PlainText
                visible: controller.downloading && controller.downloadedPath.length === 0
                text: controller.progressText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.colors.textSecondary
            }

            AppButton {
                id: downloadButton
                objectName: "downloadButton"
                Layout.topMargin: Theme.spacingSmall
                visible: controller.downloadedPath.length === 0
                enabled: !controller.downloading
                text: "Download Update"
                Accessible.name: text
                leftPadding: controller.downloading ? 48 : 24
                onClicked: controller.downloadUpdate()
                BusyIndicator {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    visible: controller.downloading
                    running: controller.downloading
                }
            }
            AppButton {
                objectName: "installButton"
                Layout.topMargin: Theme.spacingSmall
                visible: controller.downloadedPath.length > 0
                text: "Install Update"
                Accessible.name: text
                onClicked: installConfirm.open()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !panel.mandatory
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "skipButton"
                kind: "text"
                visible: panel.showsRelease && controller.downloadedPath.length === 0
                text: "Skip this version"
                Accessible.name: text
                onClicked: controller.skipVersion()
            }
            AppButton {
                objectName: "closeButton"
                kind: "text"
                text: "Close"
                Accessible.name: text
                onClicked: panel.close()
            }
        }
    }

    AppDialog {
        id: installConfirm
        objectName: "installConfirm"
        parent: Overlay.overlay
        title: "Install Update"
        text: "The update is ready. Do you want to install it now?"
        closePolicy: panel.mandatory ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            AppButton {
                objectName: "installCancel"
                kind: "text"
                visible: !panel.mandatory
                text: "Cancel"
                onClicked: installConfirm.close()
            }
            AppButton {
                objectName: "installConfirmButton"
                kind: "text"
                text: "Install"
                onClicked: {
                    installConfirm.close()
                    controller.installUpdate()
                }
            }
        }
    }
}
