import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The wizard's banner on the primary-to-secondary gradient: an icon, the title and the
// subtitle of creating or editing a lab.
Rectangle {
    id: banner

    property bool editMode

    implicitHeight: row.implicitHeight + 40
    radius: Theme.radiusLarge
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.colors.primary }
        GradientStop { position: 1; color: Theme.colors.secondary }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: 12
            color: Theme.withOpacity(Theme.scheme.onPrimary, 0.2)
            AppIcon {
                anchors.centerIn: parent
                glyph: IconHelper.getLucideIcon(banner.editMode ? "building" : "building-2")
                size: 24
                color: Theme.scheme.onPrimary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            AppText {
                objectName: "labFormTitle"
                Layout.fillWidth: true
                style: Theme.text.titleLarge
                color: Theme.scheme.onPrimary
                font.weight: Font.Bold
                elide: Text.ElideRight
                text: banner.editMode ? "Edit Lab" : "Create New Lab"
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodyMedium
                color: Theme.withOpacity(Theme.scheme.onPrimary, 0.9)
                wrapMode: Text.Wrap
                text: banner.editMode ? "Update your laboratory information"
                                      : "Fill in the details to register your laboratory"
            }
        }
    }
}
