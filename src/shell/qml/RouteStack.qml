import QtQuick
import QtQuick.Controls
import Velto.Kit
import Velto.Shell

// Shows one of the Router's page stacks. It follows the model's rows: pages whose key
// stays are kept with their state; the rest are replaced, popped or pushed.
StackView {
    id: stack

    property RouteStackModel model: null
    // The frames on the stack, bottom first (kept here to read their keys).
    property var frames: []

    function rowProperties(row) {
        return {
            key: row.key,
            screen: row.screen,
            location: row.location,
            arguments: row.arguments,
            query: row.query,
            pageUrl: row.pageUrl,
            placeholder: row.placeholder,
            pages: row.pages
        }
    }

    function sync() {
        const rows = stack.model ? stack.model.count : 0
        let common = 0
        while (common < stack.frames.length && common < rows
               && stack.frames[common].key === stack.model.get(common).key)
            ++common
        for (let i = 0; i < common; ++i) {
            const row = stack.model.get(i)
            stack.frames[i].location = row.location
            stack.frames[i].query = row.query
        }

        const animate = stack.depth > 0 ? StackView.Transition : StackView.Immediate
        if (rows === common) {
            if (stack.depth > common) {
                if (common === 0)
                    stack.clear(animate)
                else
                    stack.pop(stack.frames[common - 1], animate)
            }
        } else {
            // One page per call: pages pushed together all stay visible, the lower ones drawn
            // over the top one; a page pushed over another hides it. Only the top animates.
            const last = rows - 1
            for (let j = common; j < rows; ++j) {
                const properties = stack.rowProperties(stack.model.get(j))
                const operation = j === last ? animate : StackView.Immediate
                if (j === common && stack.depth > common)
                    stack.replace(stack.frames[common], frameComponent, properties, operation)
                else
                    stack.push(frameComponent, properties, operation)
            }
        }
        const frames = []
        for (let k = 0; k < stack.depth; ++k)
            frames.push(stack.get(k, StackView.ForceLoad))
        stack.frames = frames
    }

    onModelChanged: syncLater.restart()
    Component.onCompleted: stack.sync()

    // One sync after a burst of model changes (go() may remove and add rows).
    Timer {
        id: syncLater
        interval: 0
        onTriggered: stack.sync()
    }

    Connections {
        target: stack.model
        function onRowsInserted() { syncLater.restart() }
        function onRowsRemoved() { syncLater.restart() }
        function onDataChanged() { syncLater.restart() }
        function onModelReset() { syncLater.restart() }
    }

    Component {
        id: frameComponent
        RoutePageFrame {}
    }
}
