#pragma once

#include "core/ClientServices.h"
#include "support/EngineTest.h"

namespace gc_test {

// A fresh, current set of client services for as long as it lives, for a fixture whose base is another fixture:
// every service and table a test sets on it ends with the test.
struct FreshClientServices {
    Game::ClientServices clientServices;

private:
    Game::ClientServices::Scope clientServicesScope_{clientServices};
};

// A fresh engine and a fresh, current set of client services for every test: a test installs the services (or
// fakes) it needs on `services`, and nothing it installs outlives it, so no fixture resets service state by hand.
class ClientTest : public EngineTest {
protected:
    Game::ClientServices services;

private:
    Game::ClientServices::Scope servicesScope_{services};
};

} // namespace gc_test
