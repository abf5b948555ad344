#pragma once

#include <string>
#include <vector>

namespace Game {

class AccountManager;

// The carnival event manager: the normal and the new-account quest lists, empty at creation. The least form the
// account root builds; its own subsystem fills it in.
class CarnivalManager {
public:
    explicit CarnivalManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    CarnivalManager(const CarnivalManager&) = delete;
    CarnivalManager& operator=(const CarnivalManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::string> QuestList;
    std::vector<std::string> NewAccountQuestList;

    // Drops the cached event table and record so that the next query asks the server (none is held yet; the quest
    // lists are kept).
    void ClearCache() {}
};

} // namespace Game
