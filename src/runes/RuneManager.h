#pragma once

#include <memory>
#include <vector>

namespace Game {

class AccountManager;
class AttributeStaticData;
class ItemData;

// The rune manager. The least form the account root builds; its own subsystem fills it in.
class RuneManager {
public:
    explicit RuneManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RuneManager(const RuneManager&) = delete;
    RuneManager& operator=(const RuneManager&) = delete;

    // A new row holding, at rate 1, the sum of each item's rune attributes; items without rune data add nothing.
    static std::shared_ptr<AttributeStaticData> AttributeData(const std::vector<std::shared_ptr<ItemData>>& items);

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
