#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Game {

// The friend list's row. Its last-login text is the one every screen shows for another player.
class FriendObject {
public:
    // "UI_Friend_LastLogin", a blank and how long ago the login was on the game clock: a year for more than 365
    // days, else the whole days, else the whole hours, else the whole minutes, and one minute for anything under a
    // minute old or in the future.
    static std::string GetLastLoginString(eng::DateTime inLastLogin);
};

} // namespace Game
