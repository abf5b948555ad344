#pragma once

namespace gc_test {

// Registers every folder's account-model managers and the account model's feature links, as the shipped client's
// installs do (once per process; later calls do nothing). Every client test process calls it before its first test
// (AccountManagersAtStart.cpp), so an account model made by any fixture has all its managers.
void RegisterAccountManagers();

} // namespace gc_test
