import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// The lab wizard: a banner, the step indicator, the current step (faded in once; Next and
// Previous slide the steps, the indicator jumps) and the bar with "Previous" and "Next" /
// "Submit". A Submit that finds a field out of its rule shows that field's step and puts
// the focus on it. In edit mode it shows a spinner while the lab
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
        onFieldInvalid: key => {
            const page = steps.pages[formController.currentStep] as LabStepPage
            if (page)
                page.focusField(key)
        }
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
                // Made by the loader, unbound to this file's context: it reaches the
                // controller's id the unbound way.
                // qmllint disable unqualified
                sourceComponent: ErrorState {
                    objectName: "labFormLoadError"
                    error: formController.errorText
                    title: "Couldn't load the lab"
                    onRetry: formController.retryLoad()
                }
                // qmllint enable unqualified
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

            // The four steps side by side, one shown: Next and Previous slide them (300 ms),
            // a jump shows the step at once. Only the steps in sight are visible, so Tab
            // stays within the shown step.
            Item {
                id: steps
                objectName: "labSteps"
                readonly property int currentIndex: formController.currentStep
                readonly property list<Item> pages: [basicStep, addressStep, documentsStep, locationStep]
                // The step shown before the last change, while it slides out.
                property int leaving: -1
                property int shownIndex: 0

                function shows(index: int): bool {
                    return index === steps.currentIndex || (slide.running && index === steps.leaving)
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                opacity: 0
                Component.onCompleted: steps.opacity = 1
                Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }
                onCurrentIndexChanged: {
                    steps.leaving = steps.shownIndex
                    steps.shownIndex = steps.currentIndex
                    slide.stop()
                    if (!formController.stepSlides)
                        return
                    slide.from = -steps.leaving * steps.width
                    slide.to = -steps.currentIndex * steps.width
                    slide.start()
                }

                Item {
                    id: strip
                    x: -steps.currentIndex * steps.width
                    width: steps.width * 4
                    height: steps.height

                    LabBasicInfoStep {
                        id: basicStep
                        x: 0
                        width: steps.width
                        height: steps.height
                        visible: steps.shows(0)
                        form: formController.form
                        narrow: wizard.narrow
                    }
                    LabAddressStep {
                        id: addressStep
                        x: steps.width
                        width: steps.width
                        height: steps.height
                        visible: steps.shows(1)
                        form: formController.form
                        narrow: wizard.narrow
                    }
                    LabDocumentsStep {
                        id: documentsStep
                        x: 2 * steps.width
                        width: steps.width
                        height: steps.height
                        visible: steps.shows(2)
                        documents: formController.documents
                        narrow: wizard.narrow
                    }
                    LabLocationStep {
                        id: locationStep
                        x: 3 * steps.width
                        width: steps.width
                        height: steps.height
                        visible: steps.shows(3)
                        controller: formController
                        narrow: wizard.narrow
                    }
                }

                NumberAnimation {
                    id: slide
                    objectName: "labStepSlide"
                    target: strip
                    property: "x"
                    duration: 300
                    easing.type: Easing.InOutQuad
                    // The strip follows the step (and the width) again.
                    onStopped: strip.x = Qt.binding(() => -steps.currentIndex * steps.width)
                }
            }

            LabFormBar {
                Layout.fillWidth: true
                controller: formController
            }
        }
    }
}
