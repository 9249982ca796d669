pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// What the file page shows of its file: the image with pan and zoom, the PDF's pages, the
// error view or the unsupported view.
Item {
    id: view

    property FileViewerController controller

    // The image: dragged to pan; the wheel (or a pinch) zooms, a double click fits again.
    Flickable {
        id: imageView
        objectName: "fileImageView"
        anchors.fill: parent
        visible: view.controller.content === "image"
        clip: true
        property real zoom: 1
        readonly property real fit: view.controller.imageSize.width > 0
            ? Math.min(1, width / view.controller.imageSize.width, height / view.controller.imageSize.height) : 1
        contentWidth: Math.max(width, image.width)
        contentHeight: Math.max(height, image.height)
        MemoryImageItem {
            id: image
            objectName: "fileImage"
            image: view.controller.image
            width: view.controller.imageSize.width * imageView.fit * imageView.zoom
            height: view.controller.imageSize.height * imageView.fit * imageView.zoom
            x: Math.max(0, (imageView.width - width) / 2)
            y: Math.max(0, (imageView.height - height) / 2)
        }
        WheelHandler {
            onWheel: event => imageView.zoom = Math.max(0.5, Math.min(8, imageView.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
        }
        PinchHandler {
            target: null
            onActiveScaleChanged: imageView.zoom = Math.max(0.5, Math.min(8, imageView.zoom * activeScale))
        }
        TapHandler {
            onDoubleTapped: imageView.zoom = 1
        }
    }

    // The PDF: its pages one under the other, as wide as the view allows.
    ListView {
        objectName: "filePdfView"
        anchors.fill: parent
        anchors.margins: 12
        visible: view.controller.content === "pdf"
        clip: true
        spacing: 12
        model: view.controller.pageCount
        delegate: PdfPageItem {
            id: pageItem
            required property int index
            objectName: "pdfPage"
            document: view.controller.pdf
            page: index
            width: Math.min(ListView.view.width, implicitWidth * 1.25)
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            x: (ListView.view.width - width) / 2
        }
        ScrollBar.vertical: ScrollBar {}
    }

    ColumnLayout {
        objectName: "fileErrorView"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        visible: view.controller.content === "error"
        spacing: 12
        TintedIconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            tint: Theme.scheme.error
            tintOpacity: 0.1
            glyph: IconHelper.getLucideIcon("alert-circle")
            iconSize: 36
        }
        Text {
            objectName: "fileErrorText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: view.controller.errorText
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: Theme.colors.textPrimary
            wrapMode: Text.WordWrap
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Please try again"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.withOpacity(Theme.scheme.onSurface, 0.6)
        }
    }

    ColumnLayout {
        objectName: "fileUnsupportedView"
        anchors.centerIn: parent
        visible: view.controller.content === "unsupported"
        spacing: 12
        TintedIconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            tint: Theme.colors.warning
            tintOpacity: 0.1
            glyph: IconHelper.getLucideIcon("file")
            iconSize: 36
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Unsupported File Type"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "This file type cannot be previewed"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.colors.textSecondary
        }
    }
}
