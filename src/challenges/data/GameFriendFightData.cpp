/*
 * Wraps one offered role in an account whose role map carries it. SetRole rebuilds that map around
 * a single copy, and Role reads back the first entry that is not null.
 */
#include "challenges/data/GameFriendFightData.h"

#include "account/data/AccountData.h"
#include "character/data/RoleData.h"
#include "net/json/JsonSerializer.h"

namespace Game {

ENG_RECORD_DEFINE(GameFriendFightData, ENG_FIELD(isFriend), ENG_FIELD(FightAccountData))

GameFriendFightData::GameFriendFightData() : FightAccountData(std::make_shared<Game::AccountData>()) {}

std::shared_ptr<RoleData> GameFriendFightData::Role() const {
    if (FightAccountData)
        for (const auto& [id, role] : FightAccountData->RoleMap)
            if (role) return role;
    // Changes made to this fallback object are lost, as it never enters the map.
    return std::make_shared<RoleData>();
}

void GameFriendFightData::SetRole(const RoleData& inRole) {
    // The account pointer is public and may have been emptied since construction.
    if (!FightAccountData) FightAccountData = std::make_shared<Game::AccountData>();
    FightAccountData->RoleMap.clear();
    if (inRole.StaticID.empty()) return;
    // A copy through the JSON mapper: the described fields only, as the server would send them.
    auto copy = std::static_pointer_cast<RoleData>(
        JsonSerializer::DeepCloneRecord(eng::reflect::RecordOf<RoleData>(), &inRole));
    // If the clone yields nothing, a plain copy construction takes its place, so the entry is not
    // null.
    FightAccountData->RoleMap[inRole.StaticID] = copy ? copy : std::make_shared<RoleData>(inRole);
}
ENG_RECORD_DEFINE(GameFriendFightDataList, ENG_FIELD(List))

} // namespace Game
