// The order UI configuration of the demo: colours and icons of order stages, statuses,
// departments and service types.
#include "demo_data.h"

#include "stub_backend.h"

#include <QFile>

namespace velto::test {

void installDemoUiConfig(StubBackend &backend)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/lab_order_ui_config.json"));
    const QByteArray config = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("null");
    backend.on("GET", QStringLiteral("/order/ui-config/v1/LAB_ORDER"), StubReply::envelope(config));
}

} // namespace velto::test
