import QtQuick
import QtQuick.Controls
import Velto.Kit

// The footer of a paged list or grid: below the last row while the next page comes, the
// spinner over the view's words for it ("Loading more…"); no height otherwise.
//   rows   the controller's PagedListModel; text   the words under the spinner
Item {
    id: footer

    required property PagedListModel rows
    property string text

    objectName: "loadingMore"
    height: footer.rows.loadingMore ? 80 : 0
    visible: footer.rows.loadingMore
    Column {
        anchors.centerIn: parent
        spacing: 6
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            running: footer.rows.loadingMore
        }
        AppText {
            style: Theme.text.bodySmall
            color: Theme.colors.textSecondary
            text: footer.text
        }
    }
}
