import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The lab's header behind the collapsing bar: the logo (or the name's first letter on a
// gradient; a neutral glyph when the name is empty), the name, the role chip, and the
// status, address and phone.
//   header: the controller's header map; wide: the window's wide flag
Item {
    id: head

    property var header: ({})
    property bool wide: false
    readonly property real box: head.wide ? 80 : 64
    readonly property bool hasLogo: (head.header.logoUrl || "").length > 0

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.14 : 0.07) }
            GradientStop { position: 1; color: Theme.withOpacity(Theme.colors.accent, Theme.dark ? 0.10 : 0.05) }
        }
    }
    RowLayout {
        x: head.wide ? 24 : 16
        y: 56 + (head.wide ? 16 : 8)
        width: head.width - 2 * x
        spacing: 20
        Rectangle {
            objectName: "labLogoBox"
            Layout.alignment: Qt.AlignTop
            implicitWidth: head.box
            implicitHeight: head.box
            radius: 16
            clip: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.colors.primary }
                GradientStop { position: 1; color: Theme.colors.accent }
            }
            Image {
                id: logo
                objectName: "labLogo"
                anchors.fill: parent
                // Decoded no larger than drawn, whatever size the server's picture is.
                sourceSize.width: head.box * 2
                sourceSize.height: head.box * 2
                visible: head.hasLogo && status === Image.Ready
                source: head.hasLogo ? head.header.logoUrl : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Text {
                objectName: "labInitial"
                anchors.centerIn: parent
                visible: !logo.visible && (head.header.initial || "").length > 0
                textFormat: Text.PlainText
                text: head.header.initial || ""
                font.family: Theme.fontFamily
                font.pixelSize: head.box * 0.42
                font.weight: Font.Bold
                color: "white"
            }
            AppIcon {
                objectName: "labNeutralGlyph"
                anchors.centerIn: parent
                visible: !logo.visible && (head.header.initial || "").length === 0
                glyph: IconHelper.getLucideIcon("flask-conical")
                size: head.box * 0.45
                color: "white"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: head.wide ? 6 : 4
            Text {
                objectName: "labName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: head.header.labName || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: head.wide ? 24 : 17
                font.weight: Font.Bold
                color: Theme.colors.textPrimary
            }
            Rectangle {
                radius: 8
                implicitWidth: roleText.implicitWidth + 16
                implicitHeight: roleText.implicitHeight + 6
                color: Theme.withOpacity(Theme.colors.primary, Theme.dark ? 0.25 : 0.1)
                Text {
                    id: roleText
                    objectName: "labRoleChip"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: head.header.roleText || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.dark ? Theme.colors.textPrimary : Theme.ink.primary
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 16
                Row {
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: head.header.active ? Theme.colors.success : Theme.colors.warning
                    }
                    Text { objectName: "labStatus"; textFormat: Text.PlainText; text: head.header.active ? "Active" : "Inactive"; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
                }
                Row {
                    visible: (head.header.address || "").length > 0
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("map-pin"); size: 12; color: Theme.colors.textSecondary }
                    Text { objectName: "labAddress"; width: Math.min(implicitWidth, head.wide ? 300 : 200); textFormat: Text.PlainText; text: head.header.address || ""; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
                }
                Row {
                    visible: (head.header.phone || "").length > 0
                    spacing: 4
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: IconHelper.getLucideIcon("phone"); size: 12; color: Theme.colors.textSecondary }
                    Text { objectName: "labPhone"; textFormat: Text.PlainText; text: head.header.phone || ""; font.family: Theme.fontFamily; font.pixelSize: 12; color: Theme.colors.textSecondary }
                }
            }
        }
    }
}
