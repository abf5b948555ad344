#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Game {

// "UI_Friend_LastLogin", a blank and how long ago the login was on the game clock: a year for more than 365 days,
// else the whole days, else the whole hours, else the whole minutes, and one minute for anything under a minute old
// or in the future.
std::string LastLoginText(eng::DateTime lastLogin);

} // namespace Game
