pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit

// A list of `count` test-card placeholders that does not scroll (the test list shows 6).
//   count, padding (around the list)
Column {
    id: list

    property int count: 6

    objectName: "labTestListSkeleton"

    Repeater {
        model: list.count
        LabTestCardSkeleton {
            width: list.width - list.leftPadding - list.rightPadding
        }
    }
}
