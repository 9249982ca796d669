import QtQuick
import Velto.Shell
import Velto.Users

// Shows a user form the one way sheets are shown (a dialog from 600 px of width, a
// bottom sheet below) and tells when it has closed, however it closed.
//   show(form)        presents the UserFormController's form
//   discarded(form)   the form has closed; its controller may go
SheetLayer {
    id: formLayer

    property UserFormController form: null

    signal discarded(UserFormController form)

    function show(form: UserFormController) {
        formLayer.form = form
        // The form stays set until the next one: the closed sheet goes before its controller.
        formLayer.present(formComponent, { heightFactor: 0.9 }, function() { formLayer.discarded(form) })
    }

    anchors.fill: parent

    Component {
        id: formComponent
        // Made by the sheet frame, not bound to this file's context: it reaches the layer's
        // id the unbound way.
        UserForm {
            controller: formLayer.form // qmllint disable unqualified
        }
    }
}
