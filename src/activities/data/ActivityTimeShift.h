#pragma once

namespace Game {

// Hours added to both times when play records compare days (ActivityManager::TimeShift); the sign-in days count
// on the same boundary.
inline int ActivityTimeShift = 0;

} // namespace Game
