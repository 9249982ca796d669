import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// The frame every sheet lays out in: a header (optional drag handle, the title with a
// close button, an optional subtitle), a body that scrolls once the sheet is given less
// height than it needs, and a footer that stays in view under it. The frame is as tall as
// its content, at most maxHeightFactor of the window's height.
// Keys (the frame takes the focus with its sheet): Esc asks to close; Enter or Return
// presses the focused button, else runs accepted() (the sheet's default action) while
// acceptEnabled. A multi-line field keeps Enter for its new lines.
//   title, subtitle, showHandle, handleWidth
//   leading           items before the title (a glyph)
//   headerVisible     false: no header (the sheet draws its own in `pinned`)
//   fillBody          the body's items fill the frame's height and scroll themselves (a
//                     frame of fixed height, as a dialog whose sections hold lists)
//   spacing           between header, pinned items, body and footer
//   focusFirstInput() gives the keyboard focus to the body's first item that takes it
//   maxHeightFactor   share of the window's height it may take (1: all of it)
//   margins           around the header, body and footer
//   (default)         the body's items, in a column as wide as the body
//   footer            the footer's items, in a column (the submit button)
//   pinned            items under the header that stay in view over the scrolling body
//   body              the scrolling body (a Flickable): to scroll it in tests or code
//   closeRequested(), accepted()
FocusScope {
    id: frame

    property string title
    property string subtitle
    // The header's objectName; the header item carries the title too.
    property string headerName: "sheetHeader"
    property bool showHandle: false
    property int handleWidth: 36
    property real maxHeightFactor: 1
    property real margins: Theme.spacingLarge
    property bool acceptEnabled: true
    default property alias content: bodyColumn.data
    property alias footer: footerColumn.data
    property alias pinned: pinnedColumn.data
    property alias leading: leadingRow.data
    property bool headerVisible: true
    property bool fillBody: false
    property alias spacing: column.spacing
    readonly property alias body: scroller

    signal closeRequested()
    signal accepted()

    function focusFirstInput(): bool {
        const first = bodyColumn.nextItemInFocusChain(true)
        let at = first
        // The chain is a ring: once round it is enough.
        for (let n = 0; at && n < 1000; ++n) {
            for (let up = at; up; up = up.parent) {
                if (up === bodyColumn) {
                    at.forceActiveFocus(Qt.TabFocusReason)
                    return true
                }
            }
            at = at.nextItemInFocusChain(true)
            if (at === first)
                break
        }
        return false
    }

    function pressEnter(event: KeyEvent) {
        event.accepted = true
        if (!SheetPresenter.pressButton(frame.Window.activeFocusItem) && frame.acceptEnabled)
            frame.accepted()
    }

    readonly property real naturalHeight: 2 * frame.margins + (frame.headerVisible ? header.implicitHeight : 0)
        + pinnedColumn.implicitHeight + (frame.fillBody ? 0 : scroller.contentHeight) + footerColumn.implicitHeight
        + ((frame.headerVisible ? 1 : 0) + (pinnedColumn.visible ? 1 : 0) + (footerColumn.visible ? 1 : 0)) * column.spacing

    focus: true
    implicitWidth: 520
    implicitHeight: Math.min(frame.naturalHeight,
                             (frame.Window.height > 0 ? frame.Window.height : 720) * frame.maxHeightFactor)
    Keys.onEscapePressed: event => {
        event.accepted = true
        frame.closeRequested()
    }
    Keys.onReturnPressed: event => frame.pressEnter(event)
    Keys.onEnterPressed: event => frame.pressEnter(event)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: frame.margins
        spacing: Theme.spacingMedium

        ColumnLayout {
            id: header
            readonly property string title: frame.title
            objectName: frame.headerName
            visible: frame.headerVisible
            Layout.fillWidth: true
            spacing: Theme.spacingXSmall

            Rectangle {
                visible: frame.showHandle
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8
                implicitWidth: frame.handleWidth
                implicitHeight: 4
                radius: 2
                color: Theme.colors.border
            }
            RowLayout {
                Layout.fillWidth: true
                RowLayout {
                    id: leadingRow
                    visible: leadingRow.children.length > 0
                    Layout.rightMargin: 5
                    spacing: 10
                }
                Text {
                    objectName: "sheetTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: frame.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.textPrimary
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "sheetClose"
                    Accessible.name: "Close"
                    ToolTip.visible: hovered
                    ToolTip.text: "Close"
                    contentItem: AppIcon {
                        glyph: IconHelper.getLucideIcon("x")
                        size: 20
                        color: Theme.colors.textSecondary
                    }
                    onClicked: frame.closeRequested()
                }
            }
            AppText {
                objectName: "sheetSubtitle"
                Layout.fillWidth: true
                visible: frame.subtitle.length > 0
                style: Theme.text.bodyMedium
                color: Theme.colors.textSecondary
                text: frame.subtitle
                wrapMode: Text.WordWrap
            }
        }

        ColumnLayout {
            id: pinnedColumn
            Layout.fillWidth: true
            visible: pinnedColumn.children.length > 0
            spacing: Theme.spacingMedium
        }

        Flickable {
            id: scroller
            objectName: "sheetBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: frame.fillBody ? 0 : scroller.contentHeight
            // Room above the first field's label, which sits on its outline.
            contentHeight: frame.fillBody ? scroller.height : bodyColumn.implicitHeight + bodyColumn.y
            interactive: !frame.fillBody
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: frame.fillBody ? ScrollBar.AlwaysOff : ScrollBar.AsNeeded }

            ColumnLayout {
                id: bodyColumn
                y: frame.fillBody ? 0 : 8
                width: scroller.width
                height: frame.fillBody ? scroller.height : bodyColumn.implicitHeight
                spacing: Theme.spacingMedium
            }
        }

        ColumnLayout {
            id: footerColumn
            Layout.fillWidth: true
            visible: footerColumn.children.length > 0
            spacing: Theme.spacingSmall
        }
    }
}
