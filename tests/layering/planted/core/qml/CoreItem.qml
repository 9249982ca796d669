import QtQuick
import Velto.Kit // planted

Item {}
