#pragma once

#include "events/LuckyCatEvent.h"

namespace Game {

// The general lucky-cat draw ("LuckyCatHandler"); the lobby's day change clears it.
class LuckyCatManager : public LuckyCatEvent {
public:
    explicit LuckyCatManager(AccountManager& inAccountManager) : LuckyCatEvent(inAccountManager, "LuckyCatHandler") {}
};

} // namespace Game
