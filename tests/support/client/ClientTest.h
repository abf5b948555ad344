#pragma once

#include "core/ClientServices.h"
#include "support/EngineTest.h"

namespace gc_test {

// A fresh engine and a fresh, current set of client services for every test: a test installs the services (or
// fakes) it needs on `services`, and nothing it installs outlives it, so no fixture resets service state by hand.
class ClientTest : public EngineTest {
protected:
    Game::ClientServices services;

private:
    Game::ClientServices::Scope servicesScope_{services};
};

} // namespace gc_test
