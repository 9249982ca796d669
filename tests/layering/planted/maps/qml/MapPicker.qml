import QtQuick
import Velto.Kit
import Velto.Labs // planted

Item {}
