#pragma once

namespace velto::test {
class StubBackend;
class StompBrokerStub;

// Registers the demo dataset's routes on the backend.
void installDemoData(StubBackend &backend);
// Greets each user who subscribes to a personal topic with an in-app notification.
void installDemoStomp(StompBrokerStub &broker);
} // namespace velto::test
