import QtQuick
import Velto.Core
import Velto.Kit import Velto.Shell // planted

Item {}
