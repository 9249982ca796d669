import QtQuick
import QtQuick.Controls
import Velto.Orders

Page {
    id: page
    property string labId
    property string orderId
    objectName: "singleOrderScreen"
    SingleOrderScreenController { id: controller; labId: page.labId; orderId: page.orderId }
}
