#pragma once

namespace velto::test {
class StubBackend;

// Registers the demo dataset's routes on the backend.
void installDemoData(StubBackend &backend);
} // namespace velto::test
