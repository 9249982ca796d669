#include "demo_data.h"

#include "stub_backend.h"

namespace velto::test {

void installDemoData(StubBackend &backend)
{
    backend.serveAppConfig();
}

} // namespace velto::test
