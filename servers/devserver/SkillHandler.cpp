#include "devserver/SkillHandler.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "roles/SkillManager.h"
#include "roles/data/SkillUpgradeStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// The error id of a refused level-up; the message is the reason's name, which the client shows as a text key.
constexpr const char* kSkillUpgradeError = "SkillUpgradeError";

DevReply Refuse(const char* reason) {
    return DevReply::Error(kSkillUpgradeError, reason);
}

// "SkillHandler.QuerySkillList": the account's skills.
DevReply QuerySkillList(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(SkillHandler::SkillListOf(account));
}

// "SkillHandler.SkillUpgrade": "CharGenre" (role id), "Genre". Checks in the client's order (the role's level is
// the client's to check: role records are not kept here), then spends the next level's money and counting
// materials and raises the skill. A refusal changes nothing.
DevReply SkillUpgrade(const DevReader& request, DevAccount& account, DevStore&) {
    using Game::SkillManager;
    auto role = account.skills.find(request.Text(SkillManager::CharGenreKey));
    if (role == account.skills.end()) return Refuse(SkillManager::RoleNotFoundError);
    const std::string genre = request.Text(SkillManager::GenreKey);
    auto skill = std::find_if(role->second.begin(), role->second.end(),
                              [&genre](const DevSkill& each) { return each.genre == genre; });
    if (skill == role->second.end()) return Refuse(SkillManager::SkillNotFoundError);
    const auto row = Game::SkillUpgradeStaticData::GetStaticData(genre, skill->level + 1);
    if (!row) return Refuse(SkillManager::SkillMaxLevelError);
    if (account.money < row->CostMoney) return Refuse(SkillManager::MoneyError);
    DevInventory inventory(account);
    const auto materials = row->CountingMaterials();
    for (const auto& material : materials) {
        const int index = inventory.FindById(material.ItemID);
        if (index < 0 || DevInventory::CountOf(inventory.Read(index)) < material.Count)
            return Refuse(SkillManager::MaterialError);
    }
    account.money -= std::max(row->CostMoney, 0);
    for (const auto& material : materials)
        inventory.Take(inventory.FindById(material.ItemID), material.Count);
    ++skill->level;
    return DevReply::Object({{"Genre", skill->genre}, {"Level", skill->level}});
}

} // namespace

ordered_json SkillHandler::SkillListOf(const DevAccount& account) {
    ordered_json map = ordered_json::object();
    for (const auto& [role, skills] : account.skills) {
        ordered_json list = ordered_json::array();
        for (const auto& skill : skills)
            list.push_back({{"Genre", skill.genre}, {"Level", skill.level}});
        map[role] = list;
    }
    return {{"SkillMap", map}};
}

void SkillHandler::Register(DevRouteTable& table) {
    table.Add(Game::SkillManager::QuerySkillListRoute, WithAccount(&QuerySkillList), DevLock::Account);
    table.Add(Game::SkillManager::SkillUpgradeRoute, WithAccount(&SkillUpgrade), DevLock::Account);
}

} // namespace devserver
