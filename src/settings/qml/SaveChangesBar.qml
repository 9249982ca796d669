import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// A section's save bar under its body, shown while edits wait: one full-width button,
// "Save Changes" or, with `counted`, "Save Changes (<n>)"; while the save runs it cannot
// be pressed and shows a small white progress circle.
//   section       the SettingsSection it saves
//   counted       show the count of changed items
//   canSave       false keeps the button from being pressed (the bar still shows)
//   bottomRadius  rounds the lower corners, for a bar at the bottom of a rounded dialog
Item {
    id: bar

    required property SettingsSection section
    property bool counted: false
    property bool canSave: true
    property real bottomRadius: 0
    readonly property color fill: Theme.dark ? Theme.colors.surface : "#FAFAFA"

    objectName: "saveChangesBar"
    visible: bar.section.changeCount > 0
    implicitHeight: visible ? saveButton.implicitHeight + 32 : 0

    Rectangle {
        anchors.fill: parent
        radius: bar.bottomRadius
        color: bar.fill
    }
    Rectangle {
        width: parent.width
        height: parent.height / 2
        color: bar.fill
    }
    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.colors.divider
    }

    FilledButton {
        id: saveButton
        objectName: "saveChanges"
        anchors.fill: parent
        anchors.margins: 16
        text: bar.counted ? "Save Changes (" + bar.section.changeCount + ")" : "Save Changes"
        busy: bar.section.saving
        enabled: !bar.section.saving && bar.canSave
        onClicked: bar.section.save()
    }
}
