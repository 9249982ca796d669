import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The frame of the verification and reset pages: the sign-in gradient behind a centred,
// scrolling column at most 500 px wide with 24 px around it, which fades in (and, with
// `slide`, rises from 10 % of its height): an 80 px gradient tile with a white glyph, the
// title and subtitle, the page's content, then an outlined button (back()).
//   glyph, title, subtitle   the head of the column
//   backText, backGlyph      the outlined button; backFullWidth stretches it
//   entranceDuration         zero shows the column at once (tests and screenshots)
//   restartEntrance()        plays the entrance again
Item {
    id: frame

    objectName: "stepFrame"

    property iconGlyph glyph
    property string title
    property string subtitle
    property string backText
    property iconGlyph backGlyph
    property bool backFullWidth: false
    property string backName: "backButton"
    property bool slide: false
    property int entranceDuration: 500
    default property alias content: contentColumn.data

    property real fade: 0
    property real rise: 0

    signal back()

    function restartEntrance() {
        entrance.stop()
        frame.fade = 0
        frame.rise = 0
        if (frame.entranceDuration > 0) {
            entrance.start()
        } else {
            frame.fade = 1
            frame.rise = 1
        }
    }

    AuthBackground {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "stepScroller"
        anchors.fill: parent
        contentWidth: scroller.width
        contentHeight: Math.max(scroller.height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(500, scroller.width - 48)
            x: (scroller.width - column.width) / 2
            y: Math.max(24, (scroller.height - column.implicitHeight) / 2)
            spacing: 0
            opacity: frame.fade
            transform: Translate {
                y: frame.slide ? (1 - frame.rise) * 0.1 * column.height : 0
            }

            Item {
                // The tile with its shadow (primary at 30 %, 4 px down, softened).
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 24
                implicitWidth: 80
                implicitHeight: 80

                Repeater {
                    model: 3
                    delegate: Rectangle {
                        required property int index
                        readonly property real spread: (index + 1) * 4
                        x: -spread / 2
                        y: 4 - spread / 2
                        width: 80 + spread
                        height: 80 + spread
                        radius: 20 + spread / 2
                        color: Theme.withOpacity(Theme.colors.primary, 0.3 / 3)
                    }
                }
                GradientBox {
                    objectName: "stepTile"
                    anchors.fill: parent
                    radius: 20
                    from: Theme.colors.primary
                    to: Theme.colors.secondary

                    AppIcon {
                        anchors.centerIn: parent
                        glyph: frame.glyph
                        size: 40
                        color: "white"
                    }
                }
            }
            AppText {
                objectName: "stepTitle"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.headlineMedium
                font.pixelSize: Theme.text.headlineMedium.font.pixelSize
                font.weight: Font.Bold
                color: Theme.colors.textPrimary
                wrapMode: Text.WordWrap
                text: frame.title
            }
            AppText {
                objectName: "stepSubtitle"
                Layout.fillWidth: true
                Layout.bottomMargin: 32
                horizontalAlignment: Text.AlignHCenter
                style: Theme.text.bodyMedium
                font.pixelSize: 14
                color: Theme.colors.textSecondary
                wrapMode: Text.WordWrap
                text: frame.subtitle
            }
            ColumnLayout {
                id: contentColumn
                Layout.fillWidth: true
                spacing: 0
            }
            AppButton {
                id: backButton
                objectName: frame.backName
                Layout.topMargin: 24
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: frame.backFullWidth
                kind: "outlined"
                leftPadding: 24
                rightPadding: 24
                topPadding: 14
                bottomPadding: 14
                font.pixelSize: 14
                font.weight: Font.Medium
                text: frame.backText
                Accessible.name: frame.backText
                onClicked: frame.back()

                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    AppIcon {
                        glyph: frame.backGlyph
                        size: 18
                        color: Theme.ink.primary
                    }
                    AppText {
                        style: Theme.text.labelLarge
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: Theme.ink.primary
                        text: frame.backText
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    implicitHeight: 48
                    radius: 14
                    color: Theme.withOpacity(Theme.colors.primary, backButton.down ? 0.12 : backButton.hovered ? 0.06 : 0)
                    border.width: 1
                    border.color: Theme.withOpacity(Theme.colors.primary, 0.3)
                }
            }
        }
    }

    ParallelAnimation {
        id: entrance
        NumberAnimation {
            target: frame
            property: "fade"
            from: 0
            to: 1
            duration: frame.entranceDuration
            easing.type: Easing.InQuad
        }
        NumberAnimation {
            target: frame
            property: "rise"
            from: 0
            to: 1
            duration: frame.entranceDuration
            easing.type: Easing.OutQuad
        }
    }

    Component.onCompleted: frame.restartEntrance()
}
