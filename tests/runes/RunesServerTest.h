#pragma once

#include "support/client/AccountServerTest.h"

namespace gc_test {

// What the rune and gem request tests start from: the known account logged in over the demo tables.
class RunesServerTest : public RequestsServerTest {};

} // namespace gc_test
