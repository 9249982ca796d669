#pragma once

// What the demo backend's handlers answer with, shared by the demo data files.

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace velto::test::demo {

// The backend's envelope: {"success", "message", "data"}.
QByteArray envelope(const nlohmann::ordered_json &data, bool success = true, const std::string &message = {});

// A record as a body.
QByteArray text(const nlohmann::ordered_json &json);

// The order service's path.
inline const QString kOrders = QStringLiteral("/svc/labOrder");

} // namespace velto::test::demo
