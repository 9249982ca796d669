pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit

// A full page over the window that shows one stored file (a PDF or an image) and saves
// it. Open it with open(); it is gone once closed (the back button or Esc).
//   fileId, fileName   the file and its name (the title and the base of the save name)
Popup {
    id: viewer

    property string fileId
    property string fileName

    objectName: "FileViewer"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    Overlay.modal: ModalScrim {}
    focus: true
    closePolicy: Popup.CloseOnEscape
    onOpened: controller.start()
    onClosed: viewer.destroy()

    FileViewerController {
        id: controller
        fileId: viewer.fileId
        fileName: viewer.fileName
        onMessage: (kind, text) => snack.show(kind, text)
    }

    background: Rectangle {
        color: Theme.dark ? Theme.scheme.background : Theme.colors.backgroundSoft
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The title bar.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 60
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.scheme.primary }
                GradientStop { position: 1; color: Theme.scheme.secondary }
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 12
                ToolButton {
                    objectName: "fileViewerBack"
                    Accessible.name: "Back"
                    ToolTip.visible: hovered
                    ToolTip.text: "Back"
                    contentItem: AppIcon { glyph: IconHelper.getLucideIcon("arrow-left"); size: 20; color: "white" }
                    onClicked: viewer.close()
                }
                Item { Layout.fillWidth: true }
                AppIcon { glyph: IconHelper.getLucideIcon("file-text"); size: 18; color: "white" }
                Text {
                    objectName: "fileViewerTitle"
                    textFormat: Text.PlainText
                    Layout.maximumWidth: viewer.width - 200
                    text: viewer.fileName
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: "white"
                    elide: Text.ElideRight
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: Theme.radiusSmall
                    color: Theme.withOpacity("white", 0.2)
                    ToolButton {
                        objectName: "fileViewerDownload"
                        anchors.fill: parent
                        enabled: !controller.downloading
                        Accessible.name: "Download"
                        ToolTip.visible: hovered
                        ToolTip.text: "Download"
                        contentItem: Item {
                            AppIcon {
                                anchors.centerIn: parent
                                visible: !controller.downloading
                                glyph: IconHelper.getLucideIcon("download")
                                size: 20
                                color: "white"
                            }
                            BusyIndicator {
                                anchors.centerIn: parent
                                visible: controller.downloading
                                running: controller.downloading
                                width: 24
                                height: 24
                                Material.accent: "white"
                            }
                        }
                        onClicked: controller.download()
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "fileViewerLoading"
                anchors.centerIn: parent
                visible: controller.loading
                spacing: 12
                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    running: controller.loading
                    Material.accent: Theme.scheme.primary
                }
                Text {
                    text: "Loading file..."
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
                }
            }

            AppCard {
                anchors.fill: parent
                anchors.margins: 16
                visible: !controller.loading
                padding: 0
                // Runs once from the page's opening: only a fast load shows the fade.
                NumberAnimation on opacity {
                    from: 0
                    to: 1
                    duration: 500
                    easing.type: Easing.InQuad
                }
                FileContentView {
                    anchors.fill: parent
                    controller: controller
                }
            }

            FileViewerSnack {
                id: snack
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
            }
        }
    }
}
