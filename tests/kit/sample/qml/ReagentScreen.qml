// The content is made by the record page (a loader), so it is not bound to this file's
// context and reaches its ids the unbound way.
// qmllint disable unqualified
import QtQuick
import Velto.Kit
import Velto.Reagents

// One reagent of a lab (/labs/:labId/reagents/:reagentId): its name and stock, and
// "Use one", which takes one unit from the stock.
RecordPage {
    id: page

    property string labId
    property string reagentId

    objectName: "reagentScreen"
    title: "Reagent"
    errorTitle: "Failed to load reagent"
    controller: ReagentScreenController {
        id: reagent
        labId: page.labId
        reagentId: page.reagentId
    }
    recordContent: Component {
        Column {
            width: page.recordWidth
            spacing: Theme.spacingMedium
            AppText {
                objectName: "reagentName"
                text: reagent.name
                style: Theme.text.titleLarge
            }
            AppText {
                objectName: "reagentStock"
                text: reagent.stockText
            }
            FilledButton {
                objectName: "useOne"
                text: "Use one"
                busy: reagent.busy
                onClicked: reagent.useOne()
            }
        }
    }
}
