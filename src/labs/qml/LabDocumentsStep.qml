import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Labs

// Step 2 of the lab wizard: one card per document type the server defines.
LabStepPage {
    id: step

    required property LabDocuments documents

    heading: "Documents"
    subtitle: "Upload required documents"

    Repeater {
        model: step.documents
        // The cards are made by the repeater, unbound to this file's context.
        // qmllint disable unqualified
        delegate: LabDocumentCard {
            Layout.fillWidth: true
            documents: step.documents
        }
        // qmllint enable unqualified
    }
}
