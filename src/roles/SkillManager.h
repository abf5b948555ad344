#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game {

class AccountManager;
class ItemData;

// The skill manager: the skill-upgrade material items. The least form the account root builds.
class SkillManager {
public:
    explicit SkillManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // When the item's id is a skill-upgrade material, keeps the item as that material's current entry.
    void UpdateMaterialItem(const std::shared_ptr<ItemData>& item);

    AccountManager& Account;
    std::set<std::string> MaterialItemIDs;
    std::map<std::string, std::shared_ptr<ItemData>> MaterialItemMap;
};

} // namespace Game
