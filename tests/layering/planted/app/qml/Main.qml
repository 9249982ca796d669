import QtQuick
import Velto.Core
import Velto.Shell
import Velto.Orders
import Velto.Maps
import Velto.Labs

Item {}
