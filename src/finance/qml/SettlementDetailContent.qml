pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velto.Kit
import Velto.Finance

// The cards of one settlement, 20 px apart (32 before the last): header, financial
// breakdown, payment, orders, documents, GST and metadata. Sections left out keep their
// gaps.
//   controller    the page's LabSettlementDetailScreenController
//   windowWidth   the window's width (the breakdown's and the header's forms)
//   paymentRequested()   "Enter payment details" was pressed
ColumnLayout {
    id: content

    property LabSettlementDetailScreenController controller
    property real windowWidth: 1024
    readonly property var view: content.controller ? content.controller.view : ({})
    readonly property bool wide: content.windowWidth > 900

    signal paymentRequested()

    spacing: 20

    function tone(role: string): color { return Theme.colors[role] ?? Theme.colors.textMuted }

    RefreshOverlay {
        Layout.fillWidth: true
        implicitHeight: sections.implicitHeight
        isRefreshing: content.controller ? content.controller.refreshing : false

        ColumnLayout {
            id: sections
            width: parent.width
            spacing: 20

            // Header.
            SettlementCard {
                objectName: "detailHeader"
                Layout.fillWidth: true
                showHeader: false
                padding: content.wide ? 24 : 20
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            objectName: "headerReference"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: content.view.reference ?? "-"
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: content.wide ? 22 : 18
                            font.weight: Font.Bold
                            color: Theme.colors.textPrimary
                        }
                        Text {
                            objectName: "headerLab"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: content.view.labName ?? "-"
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            color: Theme.colors.textSecondary
                        }
                        Text {
                            objectName: "headerPeriod"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: content.view.period ?? ""
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            color: Theme.colors.textMuted
                        }
                    }
                    ColumnLayout {
                        spacing: 6
                        StatusPill {
                            objectName: "headerStatus"
                            Layout.alignment: Qt.AlignRight
                            text: content.view.statusTitle ?? ""
                            tint: content.tone(content.view.statusColor ?? "")
                        }
                        StatusPill {
                            objectName: "headerDirection"
                            Layout.alignment: Qt.AlignRight
                            dot: true
                            text: content.view.directionTitle ?? ""
                            tint: content.tone(content.view.directionColor ?? "")
                        }
                    }
                }
            }

            SettlementBreakdown {
                Layout.fillWidth: true
                view: content.view
                boxes: content.windowWidth > 600
            }

            SettlementPaymentSection {
                Layout.fillWidth: true
                visible: content.view.showPayment === true
                view: content.view
                onPaymentRequested: content.paymentRequested()
                onLinkRequested: content.controller.openPaymentLink()
            }

            SettlementOrders {
                Layout.fillWidth: true
                view: content.view
            }

            SettlementDocuments {
                Layout.fillWidth: true
                documents: content.view.documents ?? []
                onOpened: index => content.controller.openDocument(index)
            }

            SettlementCard {
                objectName: "gstSection"
                Layout.fillWidth: true
                visible: content.view.showGst === true
                icon: IconHelper.getLucideIcon("percent")
                title: "GST Details"
                tint: Theme.colors.info
                Repeater {
                    model: content.view.gstRows ?? []
                    delegate: ValueRow {
                        required property var modelData
                        Layout.fillWidth: true
                        icon: IconHelper.getLucideIcon("hash")
                        label: modelData.label
                        value: modelData.value
                        valueName: "gst:" + modelData.label
                    }
                }
            }

            SettlementCard {
                objectName: "metadataSection"
                Layout.fillWidth: true
                Layout.topMargin: 12
                icon: IconHelper.getLucideIcon("info")
                title: "Metadata"
                tint: Theme.colors.textSecondary
                Repeater {
                    model: content.view.metadata ?? []
                    delegate: ValueRow {
                        required property var modelData
                        Layout.fillWidth: true
                        icon: IconHelper.getLucideIcon("file-text")
                        label: modelData.label
                        value: modelData.value
                        valueColor: content.tone(modelData.color)
                        valueName: "meta:" + modelData.label
                    }
                }
            }
        }
    }
}
