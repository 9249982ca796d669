import QtQuick
import QtQuick.Controls
import Velto.Orders

Page {
    id: page
    property string labId
    objectName: "labOrdersScreen"
    LabOrdersScreenController { id: controller; labId: page.labId }
}
