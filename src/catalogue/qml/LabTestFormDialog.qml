import QtQuick
import Velto.Kit
import Velto.Catalogue

// The mapping form in the kit's form host: show(form) presents the LabTestFormController's
// form; discarded(form) once it has closed.
FormSheetHost {
    id: formLayer

    // The form is made by the sheet frame, not bound to this file's context, and reaches
    // this file's id the unbound way.
    formComponent: Component {
        LabTestForm {
            controller: formLayer.form as LabTestFormController // qmllint disable unqualified
        }
    }
}
