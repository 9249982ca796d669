import QtQuick
import QtQuick.Controls

// A kit-like button that keeps the style's label: data must not reach its text.
Button {
    property string caption
    font.bold: true
}
