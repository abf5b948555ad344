#pragma once

#include "core/LoginServices.h"

namespace Game {

class AccountInfo;

// The summary of an account record that the login driver and the account choice carry: its id, database id, name,
// level, head picture, head frame and last login.
LoginAccount::AccountSummary AccountSummaryOf(const AccountInfo& info);

} // namespace Game
