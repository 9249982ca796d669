import QtQuick
import QtQuick.Controls

// A kit-like button that draws its label as plain text: data may reach its text.
Button {
    id: control
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
    }
}
