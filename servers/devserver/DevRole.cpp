/*
 * Tracks which roles an account owns and keeps a JSON record for those that have been written.
 * Ownership lives in the account's role list and the records in a separate map, so Grant adds no
 * record and Read builds a fresh role until Write stores one. Json relies on Read for stored
 * records.
 */
#include "devserver/DevRole.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

bool DevRole::IsOwned(const DevAccount& account, const std::string& roleId) {
    return !roleId.empty() && std::find(account.roles.begin(), account.roles.end(), roleId) != account.roles.end();
}

bool DevRole::Grant(DevAccount& account, const std::string& roleId) {
    // Refusing an owned role also keeps its skills from being appended twice.
    if (roleId.empty() || IsOwned(account, roleId)) return false;
    account.roles.push_back(roleId);
    // The row's list is split here rather than read through its lazily filled cache: logins of different accounts
    // run on several threads at once.
    if (const auto row = Game::CharacterStaticData::GetStaticData(roleId))
        for (const auto& genre : Game::DataTable::SplitList(row->Skills))
            account.skills[roleId].push_back({genre, 1});
    return true;
}

Game::RoleData DevRole::Read(const DevAccount& account, const std::string& roleId) {
    Game::RoleData role;
    const auto stored = account.roleRecords.find(roleId);
    if (stored != account.roleRecords.end()) {
        const auto json = nlohmann::ordered_json::parse(stored->second, nullptr, false);
        if (json.is_object() && Game::JsonSerializer::Deserialize(json, role)) return role;
    }
    // Starts over, since a failed Deserialize may have left some fields filled.
    role = Game::RoleData();
    if (const auto row = Game::CharacterStaticData::GetStaticData(roleId)) role.Class = row->InitialClass;
    role._id = "role-" + roleId;
    role.StaticID = roleId;
    return role;
}

void DevRole::Write(DevAccount& account, const Game::RoleData& role) {
    // The key is the role's own StaticID, which must be the id that Read is later asked for.
    account.roleRecords[role.StaticID] = Game::JsonSerializer::SerializeToJson(role).dump();
}

nlohmann::ordered_json DevRole::Json(const DevAccount& account, const std::string& roleId) {
    // A role without a record is sent with its two ids alone; a stored text that does not read
    // still goes out as the full fresh role from Read.
    if (!account.roleRecords.contains(roleId)) return {{"_id", "role-" + roleId}, {"StaticID", roleId}};
    return Game::JsonSerializer::SerializeToJson(Read(account, roleId));
}

} // namespace devserver
