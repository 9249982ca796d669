import QtQuick
import Velto.Kit

// The gradient behind the sign-in, sign-up and password screens, running from the top-left
// corner to the bottom-right one over the screen background.
DiagonalGradient {
    color: Theme.colors.scaffoldBackground
    startColor: Theme.dark ? Theme.scheme.surface : Theme.withOpacity(Theme.colors.backgroundSoft, 0.3)
    middleColor: Theme.dark ? Theme.scheme.surface : Theme.withOpacity(Theme.colors.primary, 0.1)
    endColor: Theme.dark ? "#0F1F3D" : "white"
}
