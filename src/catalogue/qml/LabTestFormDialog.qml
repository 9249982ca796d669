// Its form is made by the sheet frame from a component bound to this file, so it reaches
// this file's ids by name.
pragma ComponentBehavior: Bound

import QtQuick
import Velto.Kit
import Velto.Catalogue

// The mapping form in the kit's form host: show(form) presents the LabTestFormController's
// form; discarded(form) once it has closed.
FormSheetHost {
    id: formLayer

    formComponent: Component {
        LabTestForm {
            controller: formLayer.form as LabTestFormController
        }
    }
}
