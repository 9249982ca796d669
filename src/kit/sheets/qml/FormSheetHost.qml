import QtQuick

// Shows a form the one way sheets are shown (a dialog from 600 px of width, a bottom sheet
// below, 0.9 of the window's height at most) and tells when it has closed, however it
// closed. The page's form view binds its controller to `form`.
//   formComponent     the form's view
//   form              the controller of the form shown (or last shown)
//   show(form)        presents formComponent for that controller
//   discarded(form)   the form has closed; its controller may go
SheetLayer {
    id: formLayer

    property Component formComponent
    property QtObject form: null

    signal discarded(QtObject form)

    function show(form: QtObject) {
        formLayer.form = form
        // The form stays set until the next one: the closed sheet goes before its controller.
        formLayer.present(formLayer.formComponent, { heightFactor: 0.9 }, function() { formLayer.discarded(form) })
    }

    anchors.fill: parent
}
