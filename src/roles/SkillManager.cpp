/*
 * Sends the skill requests and keeps the account's skills, money and materials in step with the
 * replies. A successful upgrade goes through ApplySkillUpgrade, which reports quest progress,
 * spends the cost and then raises the level, without asking the server for the list again.
 * Affordability can be asked in two ways: CheckSkillUpgradeCost reads the live account and names
 * the first failing reason, while CanUpgradeSkill judges only the values handed to it. The
 * material cache is separate state, refreshed by InitMaterialItem and UpdateMaterialItem.
 */
#include "roles/SkillManager.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "quests/data/QuestLinks.h"
#include "roles/data/SkillUpgradeStaticData.h"

namespace Game {

namespace {
// A missing link anywhere, from the account data to the id itself, gives the empty text, so the
// request body still carries its id key.
std::string AccountIdOf(const AccountManager& account) {
    return account.AccountData && account.AccountData->Info ? account.AccountData->Info->_id.value_or("") : "";
}

// The role id as a decimal 32-bit number, when it is one.
std::optional<int> RoleNumber(const std::string& roleId) {
    int value = 0;
    const char* end = roleId.data() + roleId.size();
    const auto [ptr, ec] = std::from_chars(roleId.data(), end, value);
    // The whole text must be consumed: "12" gives 12, while "12a", "" and "2147483648" (out of
    // range) give no number.
    if (roleId.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
} // namespace

void SkillManager::QuerySkillList(std::function<void()> callback) {
    ConnectionUI::Show(QuerySkillListFlag);
    Account.Request(
        QuerySkillListRoute, nlohmann::ordered_json{{AccountManager::IDKey, AccountIdOf(Account)}},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<nlohmann::ordered_json> data) {
            ConnectionUI::Hide(QuerySkillListFlag);
            if (!error && data && Account.AccountData) {
                // Read into a fresh list and swapped in only when it parses, so a bad reply cannot
                // leave the account with half-filled skills.
                auto skills = std::make_shared<SkillDataList>();
                if (JsonSerializer::DeserializeToObject(eng::reflect::TypeOf<SkillDataList>(), *data, skills.get()))
                    Account.AccountData->Skills = std::move(skills);
                else
                    eng::log::Error("{}: the reply is not a skill list; the skills stay", QuerySkillListRoute);
            }
            if (callback) callback();
        });
}

void SkillManager::SkillUpgrade(const std::string& roleId, const std::shared_ptr<SkillData>& skill,
                                std::function<void(const std::string&)> callback) {
    // A null skill is sent with an empty genre and applied as a default SkillData.
    const std::string genre = skill ? skill->Genre : std::string();
    // The cost is read from the level the skill had when it was sent.
    const SkillData sent = skill ? *skill : SkillData{};
    Account.Request(SkillUpgradeRoute,
                    nlohmann::ordered_json{
                        {AccountManager::IDKey, AccountIdOf(Account)}, {CharGenreKey, roleId}, {GenreKey, genre}},
                    [this, roleId, sent, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                         std::shared_ptr<nlohmann::ordered_json>) {
                        if (error) {
                            if (callback) callback(std::string(ErrMsgPrefix) + error->Message);
                            return;
                        }
                        ApplySkillUpgrade(roleId, sent);
                        if (callback) callback(std::string());
                    });
}

void SkillManager::ApplySkillUpgrade(const std::string& roleId, const SkillData& skill) {
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::SkillUpgradeCount, 1, 0);
    // A role id that is not a number drops only this per-role progress; the general count above
    // and the cost still go through.
    if (const auto number = RoleNumber(roleId))
        ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::SkillUpgradeCount_Role, *number, 1);
    // Spent before the level is raised: if `skill` is the account's own record, raising it first
    // would move the cost lookup on to another step.
    ProcessSkillUpgradeCost(skill);
    if (!Account.AccountData || !Account.AccountData->Skills) return;
    // Looked up in the account's list because `skill` may be a detached copy, as it is when
    // SkillUpgrade calls this.
    if (const auto owned = Account.AccountData->Skills->GetSkillData(roleId, skill.Genre)) ++owned->Level;
}

std::string SkillManager::CheckSkillUpgradeCost(const RoleData& role, const SkillData& skill) const {
    const auto fail = [](const char* reason) { return std::string(ErrMsgPrefix) + reason; };
    const auto row = skill.UpgradeStaticData();
    if (!row) return fail(SkillMaxLevelError);
    if (role.Level < row->RoleLevel) return fail(RoleLevelError);
    const int money = Account.AccountData && Account.AccountData->Info ? Account.AccountData->Info->Money : 0;
    // The shortfall tests are strict, so the exact amount is enough: 500 money against a cost of
    // 500 goes on to the materials. Without account info the money counts as 0.
    if (money < row->CostMoney) return fail(MoneyError);
    for (const auto& material : row->CountingMaterials()) {
        const auto owned = Account.ItemManager->GetItemByID(material.ItemID);
        if (!owned || owned->Count < material.Count) return fail(MaterialError);
    }
    return {};
}

// Reads no account state. A material absent from `materials`, or mapped to null, counts as not
// owned, so an unfilled map fails any skill whose step needs materials.
bool SkillManager::CanUpgradeSkill(const RoleData* role, const SkillData* skill, int money,
                                   const MaterialMap& materials) {
    if (!role || !skill || !skill->StaticData() || skill->Level == 0) return false;
    const auto row = skill->UpgradeStaticData();
    if (!row || role->Level < row->RoleLevel || money < row->CostMoney) return false;
    for (const auto& material : row->CountingMaterials()) {
        const auto it = materials.find(material.ItemID);
        if (it == materials.end() || !it->second || it->second->Count < material.Count) return false;
    }
    return true;
}

void SkillManager::InitMaterialItem() {
    MaterialItemMap.clear();
    MaterialItemIDs = SkillUpgradeStaticData::GetAllMaterialItemIDs();
    // Only owned items get a map entry. The other ids stay in MaterialItemIDs, so
    // UpdateMaterialItem still recognises such a material once it is obtained.
    for (const auto& id : MaterialItemIDs)
        if (auto item = Account.ItemManager->GetItemByID(id)) MaterialItemMap[id] = std::move(item);
}

void SkillManager::UpdateMaterialItem(const std::shared_ptr<ItemData>& item) {
    // With an empty id set the test below would reject every item, so the ids are loaded first.
    if (MaterialItemIDs.empty()) InitMaterialItem();
    if (item && MaterialItemIDs.count(item->StaticID())) MaterialItemMap[item->StaticID()] = item;
}

void SkillManager::ProcessSkillUpgradeCost(const SkillData& skill) {
    const auto row = skill.UpgradeStaticData();
    if (!row) return;
    if (row->CostMoney > 0 && Account.AccountData && Account.AccountData->Info)
        Account.AccountData->Info->Money -= row->CostMoney;
    // The row names a material by its item id, but CostItem takes the UID of the owned item, hence
    // the lookup.
    for (const auto& material : row->CountingMaterials())
        if (const auto owned = Account.ItemManager->GetItemByID(material.ItemID))
            Account.ItemManager->CostItem(owned->UID(), material.Count);
}

} // namespace Game
