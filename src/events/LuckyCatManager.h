#pragma once

#include "events/LuckyCatRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The lucky-cat draw: its steps and the player's last step drawn.
class LuckyCatManager : public EventTableAndRecord<LuckyCatTable, LuckyCatRecord> {
public:
    explicit LuckyCatManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "LuckyCatHandler") {}
};

} // namespace Game
