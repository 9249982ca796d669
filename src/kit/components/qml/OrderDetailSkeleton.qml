import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The placeholder of the order detail page.
Flickable {
    id: view

    objectName: "orderDetailSkeleton"
    clip: true
    contentWidth: view.width
    contentHeight: column.implicitHeight + 2 * 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: view.width - 2 * 16
        spacing: 16

        SkeletonBox { Layout.fillWidth: true; implicitHeight: 120; radius: 20 }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 96; radius: 16 }
        SkeletonBox { implicitWidth: 160; implicitHeight: 16 }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 220; radius: 16 }
        SkeletonBox { Layout.fillWidth: true; implicitHeight: 160; radius: 16 }
    }
}
