import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A row of the reagents list: its name and stock; a click or Enter opens it.
FocusableRow {
    id: row

    required property int index
    required property string reagentId
    required property string name
    required property string stockText
    readonly property PagedListView list: ListView.view as PagedListView

    objectName: "reagentRow:" + row.reagentId
    width: row.list ? row.list.width - row.list.leftMargin - row.list.rightMargin : 0
    Accessible.name: row.name
    onActivated: row.list.controller.openRow(row.index)

    RowLayout {
        width: parent.width
        AppText {
            Layout.fillWidth: true
            text: row.name
            elide: Text.ElideRight
            style: Theme.text.titleMedium
        }
        AppText {
            text: row.stockText
        }
    }
}
