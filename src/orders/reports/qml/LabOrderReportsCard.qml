import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velto.Kit
import Velto.Orders

// The order page's reports: each report with its view and delete buttons, and the way to
// the report sheet.
//   order, orderData   the shown order (opaque) and, for display, as a map
//   updated(order)     after a deletion or a submitted report (undefined: load it again)
AppCard {
    id: card

    property var order
    property var orderData: ({})

    signal updated(var order)

    objectName: "LabOrderReportsCard"

    LabOrderReportsCardController {
        id: controller
        order: card.order
        onUpdated: order => card.updated(order)
        onViewRequested: (fileId, fileName) => {
            const page = viewerComponent.createObject(card.Overlay.overlay, { fileId: fileId, fileName: fileName })
            page.closed.connect(controller.viewClosed)
            page.open()
        }
    }
    Component {
        id: viewerComponent
        FileViewer {}
    }
    // The sheets are made by the widget host, outside this file's context (a bound component
    // cannot be made there: the sheet would open empty): they reach its ids the unbound way.
    // qmllint disable unqualified
    Component {
        id: sheetComponent
        GenerateReportBottomSheet {
            id: s
            order: card.order
            orderData: card.orderData
            onClose: SheetPresenter.close(s)
            onDone: order => { SheetPresenter.close(s); card.updated(order) }
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        SectionHeader {
            objectName: "reportsHeader"
            Layout.fillWidth: true
            icon: IconHelper.getLucideIcon("file-text")
            title: controller.title
            color: Theme.colors.primary
            trailing: [
                OrderMoneyShortcut {
                    objectName: "generateReportChip"
                    visible: controller.canGenerate
                    text: "Generate Report"
                    glyph: IconHelper.getLucideIcon("file-badge")
                    onClicked: cardSheets.present(sheetComponent, { heightFactor: 1 }, null)
                },
                OrderMoneyShortcut {
                    objectName: "partialReportChip"
                    visible: controller.canGeneratePartial
                    text: "Partial Report"
                    glyph: IconHelper.getLucideIcon("file-text")
                    onClicked: cardSheets.present(sheetComponent, { heightFactor: 1 }, null)
                }
            ]
        }

        ColumnLayout {
            objectName: "reportsEmpty"
            visible: controller.reports.length === 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 6
            AppIcon { Layout.alignment: Qt.AlignHCenter; glyph: IconHelper.getLucideIcon("file"); size: 32; color: Theme.colors.textMuted }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "No reports yet"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.colors.textSecondary
            }
            Text {
                objectName: "reportsHint"
                visible: controller.canGenerate || controller.canGeneratePartial
                Layout.alignment: Qt.AlignHCenter
                text: "Use the button above to generate a report."
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.colors.textSecondary
            }
        }

        Repeater {
            model: controller.reports
            delegate: ColumnLayout {
                id: row
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    visible: row.index > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.withOpacity(Theme.colors.border, 0.2)
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    TintedIconDisc {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: Theme.radiusSmall
                        tint: Theme.colors.primary
                        tintOpacity: 0.1
                        glyph: IconHelper.getLucideIcon(row.modelData.pdf ? "file-text" : "file")
                        iconSize: 18
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "reportTitle"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.modelData.title
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: Theme.colors.textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        RowLayout {
                            visible: row.modelData.dateText.length > 0
                            spacing: 4
                            AppIcon { glyph: IconHelper.getLucideIcon("calendar"); size: 12; color: Theme.colors.textSecondary }
                            Text {
                                textFormat: Text.PlainText
                                text: row.modelData.dateText
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                color: Theme.colors.textSecondary
                            }
                        }
                        Rectangle {
                            objectName: "partialBadge"
                            visible: row.modelData.partial
                            implicitWidth: badge.implicitWidth + 10
                            implicitHeight: badge.implicitHeight + 4
                            radius: 4
                            color: Theme.withOpacity(Theme.colors.info, 0.12)
                            Text {
                                id: badge
                                anchors.centerIn: parent
                                text: "PARTIAL"
                                font.family: Theme.fontFamily
                                font.pixelSize: 9
                                font.weight: Font.ExtraBold
                                color: Theme.ink.info
                            }
                        }
                    }
                    // The repeater makes its rows unbound to this file's context: they reach
                    // the controller the unbound way.
                    // qmllint disable unqualified
                    ReportRowButton {
                        objectName: "viewReport"
                        visible: controller.canView
                        busy: controller.viewingId === row.modelData.id
                        glyph: IconHelper.getLucideIcon("eye")
                        tone: Theme.colors.primary
                        label: "View report"
                        onClicked: controller.viewReport(row.modelData.id)
                    }
                    ReportRowButton {
                        objectName: "deleteReport"
                        visible: controller.canDelete
                        busy: controller.deletingId === row.modelData.id
                        glyph: IconHelper.getLucideIcon("trash-2")
                        tone: Theme.colors.error
                        label: "Delete report"
                        onClicked: controller.deleteReport(row.modelData.id)
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    // Sheets by the window's width, as tall as the window allows; a child of the card
    // itself, not of its content, which sizes itself by its one child.
    SheetLayer {
        id: cardSheets
        parent: card
        availableWidth: cardSheets.Window.width
    }
}
