#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;

// The player's abyss record; so far the damage its roles carry (damage rates keyed by character id, as the
// expedition keeps them).
class AbyssPlayerData {
public:
    std::string _id;
    std::map<std::string, int> PlayerHpMap;
};
ENG_RECORD(AbyssPlayerData, ENG_FIELD(_id), ENG_FIELD(PlayerHpMap))

// The abyss manager. The least form the account root builds; its own subsystem fills it in.
class AbyssManager {
public:
    explicit AbyssManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AbyssManager(const AbyssManager&) = delete;
    AbyssManager& operator=(const AbyssManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
    // The player's own abyss record; none before it is known.
    std::shared_ptr<AbyssPlayerData> MyPlayerData;
};

} // namespace Game
