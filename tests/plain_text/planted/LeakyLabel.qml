import QtQuick

// A label that hands its text to a Text in the default format.
Item {
    property alias text: inner.text // planted
    property alias note: plain.text // not reported: plain
    property alias size: inner.font // not reported: not the text

    Text {
        id: inner
    }
    Text {
        id: plain
        textFormat: Text.PlainText
    }
}
