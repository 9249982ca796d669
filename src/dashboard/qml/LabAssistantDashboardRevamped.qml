import QtQuick
import Velto.Dashboard

// The lab assistant's dashboard: the administrator's blocks without sales and team (its
// record holds none), with "Orders Overview" as the order block's title.
LabAdminDashboardRevamped {
    objectName: "labAssistantDashboard"
}
