import QtQuick
import Velto.Dashboard

// The field technician's day: today's counters, then today's, upcoming and recent tasks,
// each card with its task kind and details.
FieldWorkDashboard {
    objectName: "fieldTechnicianDashboard"
}
