#pragma once

namespace Game {

// The logout: the login screen's re-entry asked for (LoginReturn), the SDK change of account marked on the client
// object, the saved account id emptied, every sign-in signed out (a failing sign-out never stops it), then back to
// the login scene (LoginReturn). The settings' logout panel and the end of the account withdrawal run it. Main
// thread only.
void LogOutAccount();

} // namespace Game
