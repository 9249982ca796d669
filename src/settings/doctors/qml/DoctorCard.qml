import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// One panel doctor: the name, the speciality and the address when given, and Edit /
// Delete side by side.
//   doctor   {id, name, speciality, address}
//   editRequested(), deleteRequested()
Rectangle {
    id: card

    required property var doctor
    property bool busy: false

    signal editRequested()
    signal deleteRequested()

    objectName: "doctorCard:" + card.doctor.name
    implicitHeight: content.implicitHeight + 28
    radius: 12
    color: Theme.colors.surface
    border.width: 1
    border.color: Theme.withOpacity(Theme.scheme.outline, 0.3)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppIcon {
                glyph: IconHelper.getLucideIcon("stethoscope")
                size: 18
                color: Theme.ink.primary
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.titleSmall
                elide: Text.ElideRight
                text: card.doctor.name
            }
        }
        AppText {
            Layout.fillWidth: true
            visible: card.doctor.speciality.length > 0
            color: Theme.colors.textMuted
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.doctor.speciality
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.doctor.address.length > 0
            spacing: 6
            AppIcon {
                Layout.alignment: Qt.AlignTop
                glyph: IconHelper.getLucideIcon("map-pin")
                size: 14
                color: Theme.colors.textMuted
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodySmall
                color: Theme.colors.textMuted
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: card.doctor.address
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            ToneOutlinedButton {
                objectName: "doctorEdit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Edit"
                glyph: IconHelper.getLucideIcon("edit").codePoint
                enabled: !card.busy
                onClicked: card.editRequested()
            }
            ToneOutlinedButton {
                objectName: "doctorDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Delete"
                glyph: IconHelper.getLucideIcon("trash-2").codePoint
                tone: Theme.colors.error
                enabled: !card.busy
                onClicked: card.deleteRequested()
            }
        }
    }
}
