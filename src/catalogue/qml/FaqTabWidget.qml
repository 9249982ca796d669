pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Catalogue

// The FAQs tab: one collapsed entry per question; a press shows its answer.
//   faqs   [{question, answer}]
Item {
    id: tab

    property var faqs: []

    implicitHeight: tab.faqs.length > 0 ? card.implicitHeight + 32 : 200

    Text {
        objectName: "noFaqs"
        visible: tab.faqs.length === 0
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: "No FAQs available"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.colors.textSecondary
    }

    SectionCard {
        id: card
        visible: tab.faqs.length > 0
        x: 16
        y: 16
        width: tab.width - 32
        title: "Frequently Asked Questions"
        icon: IconHelper.getLucideIcon("help-circle")
        color: Theme.colors.primary

        Repeater {
            model: tab.faqs
            delegate: Column {
                id: faq
                required property var modelData
                required property int index
                property bool expanded: false
                objectName: "faq:" + faq.index
                width: parent ? parent.width : 0
                spacing: 8
                Rectangle { visible: faq.index > 0; width: faq.width; height: 1; color: Theme.colors.divider }
                AbstractButton {
                    id: question
                    width: faq.width
                    implicitHeight: question.implicitContentHeight + 8
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: faq.modelData.question
                    onClicked: faq.expanded = !faq.expanded
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    contentItem: RowLayout {
                        spacing: 8
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: faq.modelData.question
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                        }
                        AppIcon {
                            glyph: IconHelper.getLucideIcon(faq.expanded ? "chevron-up" : "chevron-down")
                            size: 18
                            color: Theme.colors.textSecondary
                        }
                    }
                    background: Rectangle {
                        color: "transparent"
                        radius: Theme.radiusSmall
                        border.width: question.visualFocus ? 2 : 0
                        border.color: Theme.colors.borderFocus
                    }
                }
                Text {
                    objectName: "faqAnswer"
                    visible: faq.expanded
                    width: faq.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: faq.modelData.answer
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    lineHeight: 1.6
                    color: Theme.colors.textSecondary
                }
            }
        }
    }
}
