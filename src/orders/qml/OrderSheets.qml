import QtQuick
import Velto.Kit
import Velto.Orders

// Opens the sheets of the actions card (a dialog on wide windows, a bottom sheet on
// narrow ones) and hands their outcome back to the card's controller.
//   open(sheet, code, payload)   sheet: a name from OrderActionsCardController.sheetFor
Item {
    id: sheets

    property OrderActionsCardController controller
    property var order
    property var orderData: ({})
    property string code
    property var payload

    function open(sheet: string, code: string, payload: var) {
        sheets.code = code
        sheets.payload = payload
        const components = {
            PhlebotomistSelector: phlebotomistSelector,
            TechnicianSelector: technicianSelector,
            SlotWidget: slotWidget,
            CompleteServiceBottomSheet: completeService,
            GenerateReportBottomSheet: generateReport,
            InternalNoteBottomSheet: internalNote,
            CollectPaymentBottomSheet: collectPayment,
            FinancialSummaryBottomSheet: financialSummary,
            CommissionDetailsBottomSheet: commissionDetails,
            SlaStatusBottomSheet: slaStatus,
            InstructionsBottomSheet: instructions,
            RaiseDisputeBottomSheet: raiseDispute
        }
        if (components[sheet])
            presenter.present(components[sheet], { heightFactor: 1 }, null)
    }

    // The sheets are made by the page's sheet layer, unbound to this file's context: they reach
    // its ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: phlebotomistSelector
        PhlebotomistSelector {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onChosen: (agentId, agentName) => {
                SheetPresenter.close(s)
                sheets.controller.agentChosen(agentId, agentName)
            }
        }
    }
    Component {
        id: technicianSelector
        TechnicianSelector {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onChosen: (agentId, agentName) => {
                SheetPresenter.close(s)
                sheets.controller.agentChosen(agentId, agentName)
            }
        }
    }
    Component {
        id: slotWidget
        SlotWidget {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onChosen: (date, slot) => {
                SheetPresenter.close(s)
                sheets.controller.chooseSlot(sheets.code, date, slot)
            }
        }
    }
    Component {
        id: completeService
        CompleteServiceBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onDone: order => { SheetPresenter.close(s); sheets.controller.sheetDone(order) }
        }
    }
    Component {
        id: generateReport
        GenerateReportBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onDone: order => { SheetPresenter.close(s); sheets.controller.sheetDone(order) }
        }
    }
    Component {
        id: internalNote
        InternalNoteBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
            onDone: order => { SheetPresenter.close(s); sheets.controller.sheetDone(order) }
        }
    }
    Component {
        id: collectPayment
        CollectPaymentBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            payload: sheets.payload
            host: sheets.controller
            onClose: SheetPresenter.close(s)
            onDone: order => { SheetPresenter.close(s); sheets.controller.sheetDone(order) }
        }
    }
    Component {
        id: financialSummary
        FinancialSummaryBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    Component {
        id: commissionDetails
        CommissionDetailsBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    Component {
        id: slaStatus
        SlaStatusBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    Component {
        id: instructions
        InstructionsBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            onClose: SheetPresenter.close(s)
        }
    }
    Component {
        id: raiseDispute
        RaiseDisputeBottomSheet {
            id: s
            order: sheets.order
            orderData: sheets.orderData
            payload: sheets.payload
            onClose: SheetPresenter.close(s)
        }
    }
    // qmllint enable unqualified

    // Sheets over the whole window, by the window's width, as tall as the window allows.
    SheetLayer {
        id: presenter
        availableWidth: presenter.Window.width
    }
}
