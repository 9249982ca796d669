import QtQuick
import QtQuick.Layouts
import Velto.Kit

// The labs list while its first page loads: five card placeholders in a column, or six
// in a grid of two or three columns.
Item {
    id: skeleton

    property int columns: 1
    property bool wide

    clip: true

    GridLayout {
        width: skeleton.width
        columns: skeleton.columns
        rowSpacing: skeleton.columns > 1 ? 16 : 12
        columnSpacing: 16
        Repeater {
            model: skeleton.columns > 1 ? 6 : 5
            // The repeated placeholders reach the skeleton's id the unbound way.
            // qmllint disable unqualified
            LabCardSkeleton {
                Layout.fillWidth: true
                Layout.preferredHeight: skeleton.columns > 1
                    ? (skeleton.width - 16 * (skeleton.columns - 1)) / skeleton.columns / (skeleton.wide ? 1.1 : 0.95)
                    : implicitHeight
            }
            // qmllint enable unqualified
        }
    }
}
