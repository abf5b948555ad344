#include "roles/RoleSelectItemInfo.h"

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/RoleData.h"

namespace Game {

RoleSelectItemInfo::RoleSelectItemInfo() : GameFriendFightData(std::make_shared<Game::GameFriendFightData>()) {}

RoleSelectItemInfo::RoleSelectItemInfo(const RoleSelectItemInfo& other)
    : GameFriendFightData(other.GameFriendFightData ? CopyOf(*other.GameFriendFightData) : nullptr),
      HPRate(other.HPRate), IsSelect(other.IsSelect), IsRemove(other.IsRemove), IsFriend(other.IsFriend),
      IsLeader(other.IsLeader), IsLock(other.IsLock), IsTeamSelect(other.IsTeamSelect),
      TeamSelectNumber(other.TeamSelectNumber) {}

RoleSelectItemInfo& RoleSelectItemInfo::operator=(const RoleSelectItemInfo& other) {
    if (this != &other) *this = RoleSelectItemInfo(other);
    return *this;
}

RoleSelectItemInfo::~RoleSelectItemInfo() = default;

std::shared_ptr<RoleData> RoleSelectItemInfo::Role() const {
    if (!GameFriendFightData) return nullptr;
    if (GameFriendFightData->Role) return GameFriendFightData->Role;
    const auto& account = GameFriendFightData->FightAccountData;
    if (account && !account->RoleMap.empty()) return account->RoleMap.begin()->second;
    return nullptr;
}

void RoleSelectItemInfo::SetRole(const RoleData& role) {
    if (!GameFriendFightData) GameFriendFightData = std::make_shared<Game::GameFriendFightData>();
    auto& record = *GameFriendFightData;
    if (!record.FightAccountData) record.FightAccountData = std::make_shared<AccountData>();
    if (!record.FightAccountData->Info) record.FightAccountData->Info = std::make_shared<AccountInfo>();
    record.Role = std::make_shared<RoleData>(role);
    record.FightAccountData->RoleMap.clear();
    if (!role.StaticID.empty()) record.FightAccountData->RoleMap[role.StaticID] = record.Role;
}

std::shared_ptr<GameFriendFightData> RoleSelectItemInfo::CopyOf(const Game::GameFriendFightData& record) {
    auto copy = std::make_shared<Game::GameFriendFightData>();
    copy->isFriend = record.isFriend;
    copy->FightAccountData = std::make_shared<AccountData>();
    const auto& source = record.FightAccountData;
    copy->FightAccountData->Info =
        source && source->Info ? std::make_shared<AccountInfo>(*source->Info) : std::make_shared<AccountInfo>();
    if (source)
        for (const auto& [id, role] : source->RoleMap)
            if (role) copy->FightAccountData->RoleMap[id] = std::make_shared<RoleData>(*role);
    if (record.Role) {
        const auto same = copy->FightAccountData->RoleMap.find(record.Role->StaticID);
        copy->Role =
            same != copy->FightAccountData->RoleMap.end() ? same->second : std::make_shared<RoleData>(*record.Role);
    }
    return copy;
}

} // namespace Game
