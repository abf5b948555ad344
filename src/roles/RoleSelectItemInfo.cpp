/*
 * Keeps each picker row independent of the others by deep-copying its fight record. The copy
 * constructor goes through CopyOf, and copy assignment reuses that constructor. SetRole completes
 * a partly empty record before storing a role in it, while Role only reads and yields null when
 * the row has no record.
 */
#include "roles/RoleSelectItemInfo.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/data/GameFriendFightData.h"
#include "character/data/RoleData.h"

namespace Game {

RoleSelectItemInfo::RoleSelectItemInfo() : GameFriendFightData(std::make_shared<Game::GameFriendFightData>()) {}

RoleSelectItemInfo::RoleSelectItemInfo(const RoleSelectItemInfo& other)
    : GameFriendFightData(other.GameFriendFightData ? CopyOf(*other.GameFriendFightData) : nullptr),
      HPRate(other.HPRate), IsSelect(other.IsSelect), IsRemove(other.IsRemove), IsFriend(other.IsFriend),
      IsLeader(other.IsLeader), IsLock(other.IsLock), IsTeamSelect(other.IsTeamSelect),
      TeamSelectNumber(other.TeamSelectNumber) {}

// Builds the full copy first and then moves it in: the temporary selects the move assignment, so
// this does not recurse, and a copy that throws leaves the target as it was.
RoleSelectItemInfo& RoleSelectItemInfo::operator=(const RoleSelectItemInfo& other) {
    if (this != &other) *this = RoleSelectItemInfo(other);
    return *this;
}

RoleSelectItemInfo::~RoleSelectItemInfo() = default;

std::shared_ptr<RoleData> RoleSelectItemInfo::Role() const {
    return GameFriendFightData ? GameFriendFightData->Role() : nullptr;
}

void RoleSelectItemInfo::SetRole(const RoleData& role) {
    if (!GameFriendFightData) GameFriendFightData = std::make_shared<Game::GameFriendFightData>();
    auto& record = *GameFriendFightData;
    if (!record.FightAccountData) record.FightAccountData = std::make_shared<AccountData>();
    // Only absent links are created, so account details already in the record survive a change of
    // role.
    if (!record.FightAccountData->Info) record.FightAccountData->Info = std::make_shared<AccountInfo>();
    record.SetRole(role);
}

std::shared_ptr<GameFriendFightData> RoleSelectItemInfo::CopyOf(const Game::GameFriendFightData& record) {
    auto copy = std::make_shared<Game::GameFriendFightData>();
    copy->isFriend = record.isFriend;
    copy->FightAccountData = std::make_shared<AccountData>();
    const auto& source = record.FightAccountData;
    copy->FightAccountData->Info =
        source && source->Info ? std::make_shared<AccountInfo>(*source->Info) : std::make_shared<AccountInfo>();
    // Null entries of the role map are dropped; a record without an account still gets an empty
    // account and Info.
    if (source)
        for (const auto& [id, role] : source->RoleMap)
            if (role) copy->FightAccountData->RoleMap[id] = std::make_shared<RoleData>(*role);
    return copy;
}

} // namespace Game
