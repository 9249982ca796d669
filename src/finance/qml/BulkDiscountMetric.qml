import QtQuick
import QtQuick.Layouts
import Velto.Kit

// A figure: the value in bold over its label in small type, centred in its width.
//   value, label
ColumnLayout {
    id: metric

    property string value
    property string label

    objectName: "metric:" + metric.label
    spacing: 2

    AppText {
        objectName: "metricValue"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        style: Theme.text.titleMedium
        font.weight: Font.Bold
        text: metric.value
    }
    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        style: Theme.text.bodySmall
        color: Theme.colors.textSecondary
        text: metric.label
    }
}
