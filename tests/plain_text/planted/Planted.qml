import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Each line marked "planted" lets server text reach a label that reads markup; every
// other binding here is safe and must not be reported.
Item {
    id: root

    property string name: "<img src=\"http://127.0.0.1:1/x\">"
    property var names: [name]

    component Tab: TabButton {
        font.bold: true
    }
    component PlainTab: TabButton {
        contentItem: Text {
            textFormat: Text.PlainText
            text: parent ? parent.text : ""
        }
    }

    ColumnLayout {
        Text { text: root.name } // planted
        Text {
            text: root.name // planted
            font.pixelSize: 12
        }
        Text {
            text: root.name
            textFormat: Text.PlainText
        }
        Label {
            textFormat: Text.StyledText
            text: "<b>" + root.name + "</b>" // planted
        }
        Text {
            text: root.name.length > 3 // planted
                  ? root.name
                  : "short"
        }
        Text { text: "<b>literal</b>" }
        Text { text: qsTr("Literal") }
        Text { text: qsTr("Hello %1").arg(root.name) } // planted
        Text { text: `hello ${root.name}` } // planted
        Text { text: `template without data` }
        Button { text: root.name } // planted
        Button { text: root.name; contentItem: Item {} }
        Button { text: "Save" }
        Button {
            text: root.name
            contentItem: Text {
                textFormat: Text.PlainText
                text: root.name
            }
        }
        ToolButton { text: qsTr("Close") }
        RoundButton { text: root.name } // planted
        CheckBox { text: root.name } // planted
        RadioButton { text: root.name } // planted
        Switch { text: root.name } // planted
        ItemDelegate { text: root.name } // planted
        DelayButton { text: root.name } // planted
        Item {
            ToolTip.text: root.name // planted
            ToolTip.visible: true
        }
        Item { ToolTip.text: "Literal tip" }
        TabBar {
            Tab { text: root.name } // planted
            PlainTab { text: root.name }
            Repeater {
                model: root.names
                delegate: TabButton { text: modelData } // planted
            }
        }
        ComboBox { model: root.names } // planted
        ComboBox { // planted
            model: root.names
            delegate: ItemDelegate {
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
        SafeButton { text: root.name }
        LeakyButton { text: root.name } // planted
        LeakyButton { caption: root.name }
        LeakyLabel { text: root.name }
        Dialog { title: root.name } // planted
        GroupBox { title: root.name } // planted
        Text {
            text: root.name // plain-text exempt: the fixture shows an exemption with its reason
        }
        Text {
            text: root.name // planted, as an exemption needs its reason: plain-text exempt:
        }
    }
    Menu {
        title: root.name // planted
        MenuItem { text: root.name } // planted
        Action { text: root.name } // planted
    }
    property list<Item> extra: [
        Text { text: root.name }, // planted
        Text { text: "fine" }
    ]
}
