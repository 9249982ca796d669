import QtQuick
import Velto.Kit
import Velto.Core
import Velto.Orders // planted

Item {}
