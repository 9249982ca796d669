import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Dashboard

// The answer held no role dashboard: an alert, the title and the line, and "Retry".
Column {
    id: view

    signal retry()

    objectName: "dashboardUnavailable"
    spacing: 12
    topPadding: 32
    bottomPadding: 32

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: IconHelper.getLucideIcon("alert-circle")
        size: 56
        color: Theme.ink.error
    }
    Text {
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: "Dashboard unavailable"
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.Bold
        color: Theme.ink.error
    }
    Text {
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: "No dashboard is configured for your access to this facility."
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }
    IconLabelButton {
        objectName: "unavailableRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Retry"
        glyph: IconHelper.getLucideIcon("refresh-cw")
        onClicked: view.retry()
    }
}
