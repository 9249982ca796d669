import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Finance

// One settlement of a lab: its header, the financial breakdown, the payment (with the
// dialog where the lab records its transfer), the orders, the documents, GST and the
// metadata. A reload keeps the settlement on screen, dimmed.
RecordPage {
    id: page

    property string settlementId
    // The location's query, as the router gives it to every page.
    property var query: ({})
    readonly property real windowWidth: page.Window.width > 0 ? page.Window.width : page.width

    objectName: "settlementDetail"
    title: detailController.title
    errorTitle: "Failed to load settlement"
    inset: page.windowWidth <= 600 ? 16 : page.windowWidth > 900 ? 28 : 20
    controller: LabSettlementDetailScreenController {
        id: detailController
        settlementId: page.settlementId
        onFileViewRequested: (fileId, fileName) => {
            const viewer = viewerComponent.createObject(page.Overlay.overlay, { fileId: fileId, fileName: fileName })
            viewer.open()
        }
    }
    skeleton: Component {
        Item {
            BusyIndicator {
                objectName: "detailLoading"
                anchors.centerIn: parent
                running: true
            }
        }
    }
    // The content is made by the record page's host, not bound to this file's context,
    // and reaches its ids the unbound way.
    // qmllint disable unqualified
    recordContent: Component {
        SettlementDetailContent {
            width: page.recordWidth
            controller: detailController
            windowWidth: page.windowWidth
            onPaymentRequested: paymentDialog.open()
        }
    }
    // qmllint enable unqualified

    SettlementPaymentDialog {
        id: paymentDialog
        controller: detailController
    }

    Component {
        id: viewerComponent
        FileViewer {}
    }
}
