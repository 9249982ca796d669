import QtQuick
import Velto.Dashboard

// The phlebotomist's day: today's counters, then today's, upcoming and recent collections.
FieldWorkDashboard {
    objectName: "phlebotomistDashboard"
}
