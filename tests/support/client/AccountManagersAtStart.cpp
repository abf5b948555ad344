// Compiled into every client test executable (not into the support library, whose unreferenced objects the linker
// may leave out): the account model's managers are registered before the first test runs.
#include "support/client/AccountManagers.h"

namespace {

[[maybe_unused]] const bool kAccountManagersRegistered = (gc_test::RegisterAccountManagers(), true);

} // namespace
