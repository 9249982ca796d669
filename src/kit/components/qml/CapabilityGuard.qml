import QtQuick
import Velto.Core
import Velto.Kit

// Shows a page only to a user holding `capability`; anyone else sees the denial page
// (AccessDeniedScaffold without a drawer). It decides again whenever the capabilities
// change (loaded or cleared), without navigation.
//   capability                 a capability string, e.g. "LAB_ORDR:VIEW"
//   child                      the page (a Component), made only while granted
//   title, heading, message    texts of the denial page
Item {
    id: guard

    property string capability
    property Component child
    property string title
    property string heading
    property string message
    readonly property bool granted: CapabilityService.authorizer.hasCapability(guard.capability)

    objectName: "capabilityGuard"

    Loader {
        objectName: "capabilityGuardContent"
        anchors.fill: parent
        active: guard.granted
        sourceComponent: guard.child
    }

    // Made only while denied: a granted page's first frame does not build it.
    Loader {
        anchors.fill: parent
        active: !guard.granted
        // The loader makes the page in a context of its own: it reaches the guard's id
        // the unbound way.
        // qmllint disable unqualified
        sourceComponent: AccessDeniedScaffold {
            title: guard.title
            heading: guard.heading
            message: guard.message
        }
        // qmllint enable unqualified
    }
}
