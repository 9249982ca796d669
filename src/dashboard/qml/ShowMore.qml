import QtQuick
import Velto.Kit
import Velto.Shell
import Velto.Dashboard

// Under a block that draws only its first items: "Show <n> more", which pushes the
// block's page; a block without a page only says how many are left out ("+<n> more").
LinkText {
    id: more

    property int count: 0
    property string link

    objectName: "showMore"
    visible: more.count > 0
    enabled: more.link.length > 0
    // A count that leads nowhere is no stop on the Tab path.
    activeFocusOnTab: more.enabled
    text: more.enabled ? "Show " + more.count + " more" : "+" + more.count + " more"
    color: more.enabled ? Theme.colors.primary : Theme.colors.textMuted
    cursorShape: more.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onActivated: Router.push(more.link)
}
