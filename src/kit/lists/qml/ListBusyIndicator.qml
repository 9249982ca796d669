import QtQuick.Controls

// The list page's progress indicator, read by its address when it first shows.
BusyIndicator {
    running: true
}
