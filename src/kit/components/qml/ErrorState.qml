import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The view of a failed first load. The raw error is never shown; its text form picks
// one of three descriptions.
//   error   any value (an Error, a text, ...)
//   title   medium title, centred
//   retry() emitted by the always-shown "Try again" button: run the load again
StateFrame {
    id: view

    property var error
    property string title

    signal retry()

    objectName: "errorState"

    ErrorStateController {
        id: controller
        error: view.error
    }

    StateBadge {
        Layout.alignment: Qt.AlignHCenter
        tint: Theme.colors.error
        fillOpacity: 0.1
        borderOpacity: 0.25
        glyph: IconHelper.getLucideIcon("alert-triangle")
    }
    AppText {
        objectName: "errorStateTitle"
        Layout.fillWidth: true
        Layout.topMargin: 8
        style: Theme.text.titleMedium
        text: view.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    AppText {
        objectName: "errorStateMessage"
        Layout.fillWidth: true
        style: Theme.text.bodyMedium
        color: Theme.colors.textSecondary
        text: controller.description
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    StateActionButton {
        objectName: "errorStateRetry"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        glyph: IconHelper.getLucideIcon("refresh-cw")
        labelColor: Theme.colors.primary
        text: "Try again"
        onClicked: view.retry()
    }
}
