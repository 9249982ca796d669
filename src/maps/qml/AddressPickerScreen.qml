import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Maps

// The address picker: a place search, the map (a click picks the point under it) with a
// locate button, and the selected address with "Confirm Location". The page that shows it
// hands it the current coordinates (each may be undefined) and takes the answer.
//   latitude, longitude        the point to start from
//   answered(answer)           {"latitude", "longitude"} on "Confirm Location"
//   closed()                   the back button: left without a choice
//   focusSearch()              puts the keyboard focus in the place search
//   title                      the bar's title, for a frame that draws its own header
Page {
    id: page

    property var latitude
    property var longitude
    // The location's query, as the router gives it to every page.
    property var query: ({})

    signal answered(var answer)
    signal closed()

    function focusSearch() {
        searchField.forceActiveFocus()
    }

    objectName: "addressPickerScreen"
    title: picker.title
    background: Rectangle { color: Theme.colors.background }

    AddressPickerScreenController {
        id: picker
        latitude: page.latitude
        longitude: page.longitude
        onConfirmed: answer => page.answered(answer)
        onFitRequested: points => mapView.fitToPoints(points)
        onClearSearch: {
            searchField.text = ""
            searchField.focus = false
        }
    }

    header: MapAppBar {
        title: picker.title
        glyph: IconHelper.getLucideIcon("map-pin")
        onBack: page.closed()
    }

    ColumnLayout {
        objectName: "pickerLoading"
        anchors.centerIn: parent
        visible: picker.loading
        spacing: 16
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            text: "Loading location..."
            color: Theme.colors.textSecondary
        }
    }

    ColumnLayout {
        id: body
        objectName: "pickerBody"
        anchors.fill: parent
        visible: !picker.loading
        spacing: 0
        opacity: 0
        Component.onCompleted: fadeIn.start()
        NumberAnimation { id: fadeIn; target: body; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InQuad }

        // The search band.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: searchField.implicitHeight + 24
            color: Theme.colors.surface
            z: 2
            AppTextField {
                id: searchField
                objectName: "searchField"
                anchors.fill: parent
                anchors.margins: 12
                leftPadding: 44
                rightPadding: 44
                placeholderText: "Search for address, place, or landmark"
                Accessible.name: "Search for address, place, or landmark"
                onTextChanged: picker.searchText = text
                Keys.onDownPressed: if (suggestionList.count > 0) suggestionList.forceActiveFocus()
                AppIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: IconHelper.getLucideIcon("search")
                    size: 18
                    color: Theme.colors.textSecondary
                }
                ToolIconButton {
                    objectName: "clearSearch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: searchField.text.length > 0
                    glyph: IconHelper.getLucideIcon("x")
                    label: "Clear"
                    size: 16
                    onClicked: searchField.text = ""
                }
            }
            // The suggestions hang under the field, over the map.
            Rectangle {
                anchors.top: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                visible: suggestionList.count > 0
                height: Math.min(suggestionList.contentHeight, 280)
                radius: Theme.radiusMedium
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.border, 0.6)
                ListView {
                    id: suggestionList
                    objectName: "suggestionList"
                    anchors.fill: parent
                    clip: true
                    model: picker.suggestions
                    keyNavigationEnabled: true
                    delegate: ItemDelegate {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "suggestion:" + index
                        width: ListView.view.width
                        highlighted: row.ListView.isCurrentItem && row.ListView.view.activeFocus
                        Accessible.name: row.modelData.description
                        contentItem: RowLayout {
                            spacing: 12
                            AppIcon { glyph: IconHelper.getLucideIcon("map-pin"); size: 16; color: Theme.colors.textSecondary }
                            AppText {
                                Layout.fillWidth: true
                                text: row.modelData.description
                                elide: Text.ElideRight
                            }
                        }
                        // The list makes its rows unbound to this file's context: they reach the
                        // picker the unbound way.
                        // qmllint disable unqualified
                        onClicked: picker.selectSuggestion(row.index)
                        Keys.onReturnPressed: picker.selectSuggestion(row.index)
                        // qmllint enable unqualified
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            MapView {
                id: mapView
                anchors.fill: parent
                tileUrl: picker.tileUrl
                markers: [{ latitude: picker.selectedLatitude, longitude: picker.selectedLongitude,
                            color: Theme.colors.error, kind: "pin" }]
                onPicked: (latitude, longitude) => picker.pick(latitude, longitude)
            }
            Rectangle {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 60
                anchors.rightMargin: 16
                width: 40
                height: 40
                radius: 20
                color: Theme.colors.surface
                border.width: 1
                border.color: Theme.withOpacity(Theme.colors.border, 0.6)
                ToolIconButton {
                    objectName: "locateButton"
                    anchors.fill: parent
                    glyph: IconHelper.getIcon("my_location", "Material")
                    label: "My location"
                    color: Theme.colors.primary
                    onClicked: picker.getCurrentLocation()
                }
            }
        }

        // The confirm band.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 32
            color: Theme.colors.surface
            ColumnLayout {
                id: footer
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                RowLayout {
                    spacing: 12
                    TintedIconDisc { glyph: IconHelper.getLucideIcon("map-pin"); tint: Theme.colors.error }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText { text: "Selected Location"; style: Theme.text.labelMedium; color: Theme.colors.textSecondary }
                        AppText {
                            objectName: "selectedAddress"
                            Layout.fillWidth: true
                            text: picker.selectedAddress
                            style: Theme.text.bodyMedium
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                FilledButton {
                    objectName: "confirmLocation"
                    Layout.fillWidth: true
                    text: "Confirm Location"
                    glyph: IconHelper.getLucideIcon("circle-check-big")
                    onClicked: picker.confirmSelection()
                }
            }
        }
    }
}
