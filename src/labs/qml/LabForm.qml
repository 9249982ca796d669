// Its error view is made by a loader, unbound to this file's context, and reaches the
// controller's id the unbound way.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// The lab wizard: a banner, the step indicator, the current step (faded in once) and the
// bar with "Previous" and "Next" / "Submit". In edit mode it shows a spinner while the lab
// loads and, when it cannot be loaded, the failure with "Try again" in place of the steps.
//   labId   the lab to edit ("" creates one)
Item {
    id: wizard

    property string labId
    readonly property LabFormController controller: formController
    readonly property bool narrow: wizard.width <= 600

    objectName: "labForm"

    LabFormController {
        id: formController
        labId: wizard.labId
        onLocationRequested: (latitude, longitude) => locationPicker.ask(latitude, longitude)
    }

    Connections {
        target: formController.documents
        function onViewRequested(fileId: string, fileName: string) {
            const viewer = fileViewer.createObject(wizard, { fileId: fileId, fileName: fileName }) as FileViewer
            viewer.open()
        }
    }
    Component {
        id: fileViewer
        FileViewer {}
    }

    LocationPicker {
        id: locationPicker
        onAnswered: answer => formController.takeLocation(answer)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LabFormBanner {
            Layout.fillWidth: true
            Layout.margins: wizard.narrow ? 12 : 24
            Layout.bottomMargin: 12
            editMode: formController.editMode
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: formController.loading || formController.errorText.length > 0

            Column {
                objectName: "labFormLoading"
                anchors.centerIn: parent
                spacing: 12
                visible: formController.loading
                BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.colors.textSecondary
                    text: "Loading lab details..."
                }
            }
            Loader {
                anchors.fill: parent
                active: formController.errorText.length > 0 && !formController.loading
                sourceComponent: ErrorState {
                    objectName: "labFormLoadError"
                    error: formController.errorText
                    title: "Couldn't load the lab"
                    onRetry: formController.retryLoad()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !formController.loading && formController.errorText.length === 0
            spacing: 0

            LabStepIndicator {
                Layout.fillWidth: true
                Layout.leftMargin: wizard.narrow ? 12 : 24
                Layout.rightMargin: wizard.narrow ? 12 : 24
                controller: formController
                compact: wizard.narrow
            }

            StackLayout {
                id: steps
                objectName: "labSteps"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: formController.currentStep
                opacity: 0
                Component.onCompleted: steps.opacity = 1
                Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }

                LabBasicInfoStep { form: formController.form; narrow: wizard.narrow }
                LabAddressStep { form: formController.form; narrow: wizard.narrow }
                LabDocumentsStep { documents: formController.documents; narrow: wizard.narrow }
                LabLocationStep { controller: formController; narrow: wizard.narrow }
            }

            LabFormBar {
                Layout.fillWidth: true
                controller: formController
            }
        }
    }
}
