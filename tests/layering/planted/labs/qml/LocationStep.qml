// Brackets [ and ; on a line before the imports leave the line numbers as they are.
import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Kit
import Velto.Labs
import Velto.Maps 1.0 as Maps

Item {
    property var steps: [
        "basic", "address"
    ]
    // import Velto.Orders: a comment, not an import
}
