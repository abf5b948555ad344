#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Game {

// "Last login" and how long ago by the game clock: one year for anything over 365 days, else the whole days, else
// the whole hours, else the whole minutes, and one minute for anything under a minute old or in the future
// (FriendObject::GetLastLoginString).
std::string LastLoginText(eng::DateTime lastLogin);

} // namespace Game
