import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit

// One step of the lab wizard: its heading and subtitle, then its content, in a scroll view.
//   heading, subtitle, narrow; the content goes into `fields`
ScrollView {
    id: stepPage

    property string heading
    property string subtitle
    property bool narrow
    default property alias fields: column.data

    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        id: column
        width: stepPage.availableWidth - 2 * x
        x: stepPage.narrow ? 12 : 24
        y: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 4
            AppText {
                objectName: "labStepHeading"
                style: Theme.text.titleMedium
                font.weight: Font.DemiBold
                text: stepPage.heading
            }
            AppText {
                Layout.fillWidth: true
                style: Theme.text.bodyMedium
                color: Theme.colors.textSecondary
                wrapMode: Text.Wrap
                text: stepPage.subtitle
            }
        }
    }
}
