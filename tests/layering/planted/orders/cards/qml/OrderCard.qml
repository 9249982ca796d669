import QtQuick
import Velto.Orders
import Velto.Maps // planted
import Velto.Ordres // planted

Item {}
