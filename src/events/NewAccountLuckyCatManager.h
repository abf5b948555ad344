#pragma once

#include "events/LuckyCatRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The lucky-cat draw of new accounts: its steps and the player's last step drawn.
class NewAccountLuckyCatManager : public EventTableAndRecord<LuckyCatTable, LuckyCatRecord> {
public:
    explicit NewAccountLuckyCatManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "NewAccountLuckyCatHandler") {}
};

} // namespace Game
