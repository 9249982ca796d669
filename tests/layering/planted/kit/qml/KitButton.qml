import QtQuick
import Velto.Core
import Velto.Shell // planted

Item {}
