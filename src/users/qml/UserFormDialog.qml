import QtQuick
import Velto.Kit
import Velto.Users

// The user form in the kit's form host: show(form) presents the UserFormController's
// form; discarded(form) once it has closed.
FormSheetHost {
    id: formLayer

    formComponent: Component {
        // Made by the sheet frame, not bound to this file's context: it reaches the host's
        // id the unbound way.
        UserForm {
            controller: formLayer.form as UserFormController // qmllint disable unqualified
        }
    }
}
