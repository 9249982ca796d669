import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Shell

// The illustration panel beside the form card on wide windows: the logo, an optional
// greeting, the title and the subtitle, then the feature rows given as its children
// (AuthFeatureItem), 16 px apart.
Item {
    id: panel

    property string greeting
    property string title
    property string subtitle
    default property alias features: featureColumn.data

    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        x: 32
        y: 32
        width: panel.width - 64
        spacing: 0

        AuthLogo {
            id: illustrationLogo
            objectName: "illustrationLogo"
            height: 70
            Layout.preferredHeight: 70
            Layout.preferredWidth: width
            Layout.bottomMargin: 48
        }
        AppText {
            objectName: "illustrationGreeting"
            visible: panel.greeting.length > 0
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            style: Theme.text.headlineMedium
            // (A font member set here replaces the whole style font: give size and weight.)
            font.pixelSize: Theme.text.headlineMedium.font.pixelSize
            font.weight: Font.Normal
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
            text: panel.greeting
        }
        AppText {
            objectName: "illustrationTitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            style: Theme.text.displayMedium
            font.pixelSize: Theme.text.displayMedium.font.pixelSize
            font.weight: Font.Bold
            font.letterSpacing: -0.5
            color: Theme.ink.primary
            wrapMode: Text.WordWrap
            text: panel.title
        }
        AppText {
            objectName: "illustrationSubtitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 48
            style: Theme.text.bodyLarge
            color: Theme.colors.textSecondary
            lineHeight: 1.5
            wrapMode: Text.WordWrap
            text: panel.subtitle
        }
        ColumnLayout {
            id: featureColumn
            Layout.fillWidth: true
            spacing: 16
        }
    }
}
