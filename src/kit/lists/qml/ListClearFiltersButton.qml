import QtQuick
import Velto.Kit

// The list page's "Clear filters": a text button in the error colour that resets every
// filter of its controller.
AppButton {
    id: clearButton

    required property PagedListController controller

    kind: "text"
    text: "Clear filters"
    Accessible.name: "Clear filters"
    onClicked: clearButton.controller.resetAllFilters()
    contentItem: Text {
        objectName: "clearFiltersLabel"
        textFormat: Text.PlainText
        text: clearButton.text
        font: clearButton.font
        color: Theme.ink.error
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
