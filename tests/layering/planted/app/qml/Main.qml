import QtQuick
import Velto.Core
import Velto.Kit
import Velto.Orders
import Velto.Maps
import Velto.Labs

Item {}
