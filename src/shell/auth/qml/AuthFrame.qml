import QtQuick
// The style's own module, not QtQuick.Controls: the QML compiler cannot follow that one's
// optional style imports and would leave every binding on a control to the interpreter.
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The outer frame of the sign-in, sign-up and forgot-password screens: the gradient
// background, the form card and, on wide windows, an illustration panel beside it.
//
// Width classes of the frame: "wide" above 900 px (illustration flex 5, 40 px gap, card
// flex 4, at most 1100 wide), "medium" above 600 px (the card alone, at most 800 wide),
// else "narrow" (the card at full width). The content is centred, scrolls vertically and
// keeps 24 px from the edges. On first show the card fades in while sliding up from 10 %
// of its height and the illustration fades in (800 ms).
//
// Put the card's rows inside the frame (they stack in a column; size them with Layout.*);
// give the illustration as a component. The card starts with the logo when not wide
// (showLogo) and its padding is 40 when wide, else 24.
Item {
    id: frame

    default property alias cardContent: cardColumn.data
    property Component illustration: null
    property bool showLogo: true
    property int entranceDuration: 800

    readonly property bool wide: frame.width > 900
    readonly property string widthClass: frame.wide ? "wide" : frame.width > 600 ? "medium" : "narrow"
    readonly property alias card: card
    readonly property alias scroller: scroller
    // Every part shown is made (the logos are decoded as they are made): the frame that
    // begins with this true shows the page whole.
    readonly property bool whole: !illustrationLoader.active || illustrationLoader.item !== null

    // Plays the entrance again from its start.
    function restartEntrance() {
        entrance.stop()
        frame.fade = 0
        frame.slide = 0
        entrance.start()
    }

    property real fade: 0
    property real slide: 0
    AuthBackground {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "authScroller"
        // Sized by bindings, not anchors: anchors apply only once the frame is complete, so
        // the card would first be laid out at no width and then once per width class on
        // the way to its own, every text of the card shaped again each time.
        width: frame.width
        height: frame.height
        contentWidth: scroller.width
        contentHeight: Math.max(scroller.height, content.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: content

            readonly property real maxWidth: frame.widthClass === "wide" ? 1100
                                           : frame.widthClass === "medium" ? 800 : Infinity
            readonly property real illustrationWidth: frame.wide ? (content.width - 40) * 5 / 9 : 0

            x: (scroller.width - content.width) / 2
            y: Math.max(24, (scroller.height - content.height) / 2)
            width: Math.min(content.maxWidth, scroller.width - 48)
            height: Math.max(card.height, illustrationLoader.visible ? illustrationLoader.height : 0)

            Loader {
                id: illustrationLoader
                objectName: "authIllustration"
                // Made with the page: the first frame shows the whole page (drawing it first
                // without the panel would only add a frame before the whole one).
                active: frame.wide && frame.illustration !== null
                visible: illustrationLoader.active
                width: content.illustrationWidth
                y: (content.height - illustrationLoader.height) / 2
                opacity: frame.fade
                sourceComponent: frame.illustration
            }

            AuthCard {
                id: card
                objectName: "authCard"
                x: frame.wide ? content.illustrationWidth + 40 : 0
                y: (content.height - card.height) / 2
                width: frame.wide ? content.width - content.illustrationWidth - 40 : content.width
                padding: frame.wide ? 40 : 24
                opacity: frame.fade
                transform: Translate {
                    y: (1 - frame.slide) * 0.1 * card.height
                }

                ColumnLayout {
                    id: cardColumn
                    width: card.availableWidth
                    spacing: 0

                    AuthLogo {
                        id: cardLogo
                        objectName: "authCardLogo"
                        visible: frame.showLogo && !frame.wide
                        height: 50
                        Layout.preferredHeight: 50
                        Layout.preferredWidth: width
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: 24
                    }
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
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1] // ease-in
        }
        NumberAnimation {
            target: frame
            property: "slide"
            from: 0
            to: 1
            duration: frame.entranceDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] // ease-out
        }
    }

    Component.onCompleted: {
        if (frame.entranceDuration > 0) {
            entrance.start()
        } else {
            frame.fade = 1
            frame.slide = 1
        }
    }
}
