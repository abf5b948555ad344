#pragma once

#include "events/LuckyCatEvent.h"

namespace Game {

// The lucky-cat draw of young accounts ("NewAccountLuckyCatHandler"); its caches live as long as the account model.
class NewAccountLuckyCatManager : public LuckyCatEvent {
public:
    explicit NewAccountLuckyCatManager(AccountManager& inAccountManager)
        : LuckyCatEvent(inAccountManager, "NewAccountLuckyCatHandler") {}
};

} // namespace Game
