#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game {

class AccountManager;
class ItemData;
class RoleData;
class SkillData;

// The skill manager: the "SkillHandler" requests, the affordability checks of a skill's next level and the cache of
// the owned skill materials. Shows no messages: the callbacks get a localized-text key or the empty text.
class SkillManager {
public:
    using MaterialMap = std::map<std::string, std::shared_ptr<ItemData>>;

    // Reason names (the server's error messages), shown as ErrMsgPrefix + name.
    static constexpr const char* RoleNotFoundError = "RoleNotFoundError";
    static constexpr const char* RoleLevelError = "RoleLevelError";
    static constexpr const char* SkillNotFoundError = "SkillNotFoundError";
    static constexpr const char* SkillMaxLevelError = "SkillMaxLevelError";
    static constexpr const char* MoneyError = "MoneyError";
    static constexpr const char* MaterialError = "MaterialError";
    static constexpr const char* ErrMsgPrefix = "UI_Skill_ErrMsg_";
    // Body keys of SkillUpgrade; RoleTypeKey is kept but not sent.
    static constexpr const char* CharGenreKey = "CharGenre";
    static constexpr const char* GenreKey = "Genre";
    static constexpr const char* RoleTypeKey = "Role";
    static constexpr const char* QuerySkillListRoute = "SkillHandler.QuerySkillList";
    static constexpr const char* SkillUpgradeRoute = "SkillHandler.SkillUpgrade";
    // The connecting overlay's flag while QuerySkillList is out.
    static constexpr const char* QuerySkillListFlag = "QuerySkillList";

    explicit SkillManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // "SkillHandler.QuerySkillList": a reply replaces AccountData.Skills; the callback runs on any reply.
    void QuerySkillList(std::function<void()> callback = {});
    // "SkillHandler.SkillUpgrade": on success reports the quest progress, spends the next level's cost locally,
    // raises the account's record of the skill and calls back with the empty text; on failure changes nothing and
    // calls back with ErrMsgPrefix + the error's message.
    void SkillUpgrade(const std::string& roleId, const std::shared_ptr<SkillData>& skill,
                      std::function<void(const std::string&)> callback);
    // The success half of SkillUpgrade.
    void ApplySkillUpgrade(const std::string& roleId, const SkillData& skill);

    // The empty text when the next level can be paid now (account money, owned items), else ErrMsgPrefix + the
    // first failing reason: no next level, role level, money, then materials in slot order.
    std::string CheckSkillUpgradeCost(const RoleData& role, const SkillData& skill) const;
    // The same question against the given money and owned items by item id; also false for a skill that is null,
    // has no skill row or is not learned (level 0).
    static bool CanUpgradeSkill(const RoleData* role, const SkillData* skill, int money, const MaterialMap& materials);

    // Rebuilds the material cache: the material ids of the upgrade table and the owned item of each.
    void InitMaterialItem();
    // Fills the cache first when empty; then keeps the item under its id when it is a material (never removes).
    void UpdateMaterialItem(const std::shared_ptr<ItemData>& item);
    // Spends the cost of the skill's next level: the money, and each counting material through the inventory (an
    // item spent to 0 leaves it, as every other spend does). Materials no longer owned are skipped.
    void ProcessSkillUpgradeCost(const SkillData& skill);

    AccountManager& Account;
    std::set<std::string> MaterialItemIDs;
    MaterialMap MaterialItemMap;
};

} // namespace Game
