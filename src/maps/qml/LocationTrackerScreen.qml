import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell
import Velto.Maps

// "Track Location" (/track/:userId/:entity/:entityId), on the record page: while no
// position is known the loading view, then the tracked user's position on the map with
// the destination and the route, the arrival card and the journey card.
RecordPage {
    id: page

    property string userId
    property string entity
    property string entityId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    // The last fit asked for; the map takes it when it is made.
    property var fitPoints: []

    // The button pressed goes with the bar (or comes back with it): focus that came by the
    // keyboard moves to the button that undoes it, not out of the page.
    function toggleFullScreen(button: Control) {
        const keyed = button.visualFocus
        tracker.toggleFullScreen()
        if (keyed)
            (tracker.isFullScreen ? exitFullScreenButton : fullScreenButton).forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: "locationTrackerScreen"
    inset: 0
    refreshable: false
    background: Rectangle { color: Theme.colors.background }

    controller: LocationTrackerScreenController {
        id: tracker
        userId: page.userId
        entity: page.entity
        entityId: page.entityId
        onFitRequested: points => {
            page.fitPoints = points
            if (page.shownContent)
                page.shownContent.fitToPoints(points)
        }
    }

    header: MapAppBar {
        visible: !tracker.isFullScreen
        height: visible ? implicitHeight : 0
        title: "Track Location"
        glyph: IconHelper.getLucideIcon("map-pin")
        onBack: Router.pop()
        actions: [
            ToolIconButton {
                id: fullScreenButton
                objectName: "fullScreenButton"
                glyph: IconHelper.getIcon("fullscreen", "Material")
                label: "Full Screen"
                color: "white"
                onClicked: page.toggleFullScreen(fullScreenButton)
            }
        ]
    }

    skeleton: Component {
        Item {
            ColumnLayout {
                objectName: "trackerLoading"
                anchors.centerIn: parent
                spacing: 16
                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    running: true
                }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Loading location..."
                    style: Theme.text.bodyMedium
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    // The record page makes the body unbound to this file's context: it reaches the page and
    // the tracker the unbound way.
    // qmllint disable unqualified
    recordContent: Component {
        Item {
            id: body
            objectName: "trackerBody"
            width: page.recordWidth
            implicitHeight: page.viewHeight
            // Fades in with the first position.
            NumberAnimation on opacity { from: 0; to: 1; duration: 500; easing.type: Easing.InQuad }
            Component.onCompleted: if (page.fitPoints.length > 0) body.fitToPoints(page.fitPoints)

            function fitToPoints(points) { mapView.fitToPoints(points) }

            MapView {
                id: mapView
                anchors.fill: parent
                tileUrl: tracker.tileUrl
                path: tracker.route
                // The arrival card comes with the route, after the fit: keep its place free.
                topInset: 96
                bottomInset: journey.height + 16
                markers: {
                    const list = []
                    if (tracker.hasDestination)
                        list.push({ latitude: tracker.destinationLatitude, longitude: tracker.destinationLongitude,
                                    color: Theme.colors.error, kind: "pin" })
                    if (tracker.hasCurrent)
                        list.push({ latitude: tracker.currentLatitude, longitude: tracker.currentLongitude,
                                    color: Theme.colors.primary, kind: "dot", heading: tracker.currentHeading })
                    return list
                }
            }

            TrackerInfoCard {
                objectName: "arrivalCard"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 16
                visible: tracker.showInfoCard
                durationText: tracker.durationText
                distanceText: tracker.distanceText
            }

            TrackerJourneyCard {
                id: journey
                objectName: "journeyCard"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                currentText: tracker.currentText
                destinationText: tracker.hasDestination ? tracker.destinationText : ""
            }
        }
    }
    // qmllint enable unqualified

    // In full screen the bar is gone; this button brings it back.
    Rectangle {
        visible: tracker.isFullScreen
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        width: 44
        height: 44
        radius: 22
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.withOpacity(Theme.colors.border, 0.6)
        ToolIconButton {
            id: exitFullScreenButton
            objectName: "exitFullScreenButton"
            anchors.fill: parent
            glyph: IconHelper.getIcon("fullscreen_exit", "Material")
            label: "Exit Full Screen"
            onClicked: page.toggleFullScreen(exitFullScreenButton)
        }
    }
}
