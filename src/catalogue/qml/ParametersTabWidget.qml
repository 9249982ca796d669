pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The Parameters tab: the master test's parameters with their CPT codes, read-only.
//   parameters  [{name, cpt, calculated}]
//   palette     SingleTestScreenController.palette
Item {
    id: tab

    property var parameters: []
    property var palette: ({})

    // A small badge in a colour.
    component Badge: Rectangle {
        id: badge
        required property string text
        required property color tint
        implicitWidth: badgeText.implicitWidth + 12
        implicitHeight: badgeText.implicitHeight + 4
        radius: 8
        color: Theme.withOpacity(badge.tint, 0.14)
        Text {
            id: badgeText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: badge.text
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: badge.tint
        }
    }

    implicitHeight: tab.parameters.length > 0 ? card.implicitHeight + 32 : 200

    Text {
        objectName: "noParameters"
        visible: tab.parameters.length === 0
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: "No parameters available"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }

    SectionCard {
        id: card
        visible: tab.parameters.length > 0
        x: 16
        y: 16
        width: tab.width - 32
        title: "Test Parameters"
        icon: IconHelper.getLucideIcon("list-ordered")
        color: Theme.colors.primary

        Repeater {
            model: tab.parameters
            delegate: Column {
                id: row
                required property var modelData
                required property int index
                objectName: "parameter:" + row.modelData.name
                width: parent ? parent.width : 0
                spacing: 10
                Rectangle { visible: row.index > 0; width: row.width; height: 1; color: Theme.colors.divider }
                RowLayout {
                    width: row.width
                    spacing: 8
                    AppIcon {
                        glyph: IconHelper.getLucideIcon("flask-conical")
                        size: 16
                        color: Theme.ink.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: row.modelData.name
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        color: Theme.colors.textPrimary
                    }
                    Badge {
                        objectName: "cptBadge"
                        visible: row.modelData.cpt !== ""
                        text: "CPT: " + row.modelData.cpt
                        tint: tab.palette.blue
                    }
                    Badge {
                        objectName: "calculatedBadge"
                        visible: row.modelData.calculated
                        text: "Calculated"
                        tint: tab.palette.purple
                    }
                }
            }
        }
    }
}
