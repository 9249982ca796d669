import QtQuick
  import Velto.Orders // planted

Item {}
