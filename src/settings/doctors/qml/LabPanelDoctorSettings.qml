import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Settings

// The "Panel Doctors" section: the search and "Add Doctor" over the list of doctor cards.
// Delete asks twice before the doctor is removed for good.
Item {
    id: section

    property string labId
    property int deleting: -1
    readonly property LabPanelDoctorSettingsController controller: doctors

    objectName: "doctorSettings"

    LabPanelDoctorSettingsController {
        id: doctors
        labId: section.labId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: band.implicitHeight + 24
            color: Theme.withOpacity(Theme.colors.primary, 0.04)
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.divider
            }
            ColumnLayout {
                id: band
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10
                TextField {
                    id: searchField
                    objectName: "doctorSearch"
                    Layout.fillWidth: true
                    leftPadding: 40
                    rightPadding: 40
                    // Filled, not underlined: the text sits in the middle of the box.
                    topInset: 0
                    bottomInset: 0
                    topPadding: 0
                    bottomPadding: 0
                    implicitHeight: 44
                    verticalAlignment: TextInput.AlignVCenter
                    placeholderText: "Search doctors by name..."
                    Accessible.name: "Search doctors by name"
                    font.family: Theme.fontFamily
                    text: doctors.query
                    onTextEdited: doctors.setQuery(searchField.text)
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 10
                        color: Theme.dark ? Theme.colors.surface : "#F5F5F5"
                        border.width: searchField.activeFocus ? 2 : 0
                        border.color: Theme.colors.borderFocus
                    }
                    AppIcon {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: IconHelper.getLucideIcon("search")
                        size: 18
                        color: Theme.colors.textMuted
                    }
                    ToolIconButton {
                        objectName: "doctorSearchClear"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: doctors.query.length > 0
                        glyph: IconHelper.getLucideIcon("x")
                        label: "Clear search"
                        size: 18
                        onClicked: doctors.clearSearch()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    AppIcon {
                        glyph: IconHelper.getLucideIcon("users")
                        size: 18
                        color: Theme.ink.primary
                    }
                    AppText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "Add doctors to your lab panel for referral purpose."
                    }
                    FilledButton {
                        objectName: "addDoctor"
                        text: "Add Doctor"
                        glyph: IconHelper.getLucideIcon("plus")
                        onClicked: section.openForm(-1)
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SectionLoading {
                anchors.fill: parent
                visible: doctors.loading
                text: "Loading panel doctors..."
            }
            ColumnLayout {
                objectName: "noDoctors"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: !doctors.loading && doctors.doctors.length === 0
                spacing: 8
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: IconHelper.getLucideIcon("users")
                    size: 48
                    color: Theme.withOpacity(Theme.scheme.onSurface, 0.2)
                }
                AppText {
                    objectName: "noDoctorsText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    style: Theme.text.titleSmall
                    text: doctors.query.length > 0 ? "No doctors found matching \"" + doctors.query + "\""
                                                   : "No panel doctors added yet"
                }
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    visible: doctors.query.length === 0
                    wrapMode: Text.Wrap
                    color: Theme.colors.textMuted
                    text: "Click \"Add Doctor\" to add your first panel doctor"
                }
            }
            ListView {
                id: list
                objectName: "doctorList"
                anchors.fill: parent
                visible: !doctors.loading && doctors.doctors.length > 0
                clip: true
                spacing: 12
                topMargin: 16
                bottomMargin: 16
                leftMargin: 16
                rightMargin: 16
                model: doctors.doctors
                ScrollBar.vertical: ScrollBar {}
                delegate: DoctorCard {
                    required property var modelData
                    required property int index
                    // The cards are made by the list view, unbound to this file's context, and reach the
                    // controller's and dialogs' ids the unbound way.
                    // qmllint disable unqualified
                    width: list.width - 32
                    doctor: modelData
                    busy: doctors.saving
                    onEditRequested: section.openForm(index)
                    onDeleteRequested: {
                        section.deleting = index
                        // qmllint enable unqualified
                        firstDelete.open()
                    }
                }
            }
        }

        // The busy band while a save or delete runs.
        Rectangle {
            objectName: "doctorBusy"
            Layout.fillWidth: true
            visible: doctors.saving
            implicitHeight: 64
            color: Qt.rgba(0, 0, 0, 0.3)
            Rectangle {
                anchors.centerIn: parent
                width: 48
                height: 48
                radius: 10
                color: Theme.colors.surface
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    running: doctors.saving
                }
            }
        }
    }

    function openForm(index: int) {
        doctors.openForm(index)
        forms.present(formComponent, { heightFactor: 0.9 }, null)
    }

    SheetLayer {
        id: forms
        anchors.fill: parent
        availableWidth: section.Window.width > 0 ? section.Window.width : section.width
    }
    Component {
        id: formComponent
        // qmllint disable unqualified
        DoctorForm { controller: doctors }
        // qmllint enable unqualified
    }

    GlyphConfirmDialog {
        id: firstDelete
        objectName: "doctorDeleteDialog"
        glyph: IconHelper.getLucideIcon("trash-2").codePoint
        text: "Delete " + doctors.doctorName(section.deleting) + " from panel?"
        acceptText: "Delete"
        destructive: true
        acceptName: "doctorDeleteYes"
        rejectName: "doctorDeleteNo"
        onAnswered: yes => {
            if (yes)
                secondDelete.open()
        }
    }
    GlyphConfirmDialog {
        id: secondDelete
        objectName: "doctorDeleteForGoodDialog"
        glyph: IconHelper.getLucideIcon("alert-circle").codePoint
        glyphColour: Theme.colors.warning
        text: "Permanently delete " + doctors.doctorName(section.deleting) + "? This action cannot be undone."
        acceptText: "Delete Permanently"
        destructive: true
        acceptColour: Theme.colors.warning
        acceptName: "doctorDeleteForGoodYes"
        rejectName: "doctorDeleteForGoodNo"
        onAnswered: yes => {
            if (yes)
                doctors.deleteDoctor(section.deleting)
        }
    }
}
