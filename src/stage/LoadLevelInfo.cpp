/*
 * Gathers what a stage is entered with: its row, the team with its pets, and the team's bonuses.
 * The constructor takes the scene and level design names from the row; AddRole and AddHelper then
 * fill the two lists through Append. InitTeamAttributes works from those lists, so it belongs
 * after the last member is added. Player data comes from the existing GameControl, and without an
 * account no role is added by id and no bonus is computed.
 */
#include "stage/LoadLevelInfo.h"

#include <fmt/format.h>

#include "account/data/AccountData.h"
#include "character/data/BattleBuff.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "pets/data/PetStaticData.h"
#include "presentation/HelpersControl.h"
#include "progression/data/SceneStaticData.h"
#include "roles/data/TeamAttributeInfo.h"
#include "stage/BattleItems.h"

namespace Game {

namespace {
std::shared_ptr<AccountData> ClientAccount() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}
} // namespace

LoadLevelInfo::LoadLevelInfo() : BattleBuff(std::make_shared<Game::BattleBuff>()) {}

// Delegates to the default constructor, so BattleBuff exists on both roads.
LoadLevelInfo::LoadLevelInfo(const std::string& inValue, bool IsLevelName) : LoadLevelInfo() {
    if (IsLevelName) {
        LevelName = inValue;
        return;
    }
    SceneStaticID = inValue;
    // This lookup fixes the row for good: changing SceneStaticID afterwards has no effect. A load
    // made from a level name has not looked yet, so an id set before its first StaticData call
    // still counts.
    if (auto row = StaticData()) {
        LevelName = row->LevelName;
        LevelDesignName = row->LevelDesign;
    }
}

LoadLevelInfo::~LoadLevelInfo() = default;

std::shared_ptr<SceneStaticData> LoadLevelInfo::StaticData() {
    // Called for its effect: it fills staticData_ on first use.
    StaticRow();
    return staticData_;
}

const SceneStaticData* LoadLevelInfo::StaticRow() {
    // The flag is separate from the pointer so that an id without a row is remembered as well;
    // testing the pointer alone would repeat the failed lookup on every call.
    if (!staticDataLooked_) {
        staticDataLooked_ = true;
        staticData_ = SceneStaticData::GetStaticData(SceneStaticID);
    }
    return staticData_.get();
}

bool LoadLevelInfo::IsTeachingStage() {
    const auto row = StaticData();
    return row && row->IsFristScene();
}

void LoadLevelInfo::Append(std::vector<std::shared_ptr<RoleDataAndPetData>>& list,
                           const std::shared_ptr<RoleData>& role, const AccountData& account,
                           const std::string& inPetID) {
    // The role must not be null, which the callers check. The attributes are recomputed on the
    // role object passed in, against the account that owns it.
    role->ResetAttribute(account);
    auto entry = std::make_shared<RoleDataAndPetData>();
    entry->RoleData = role;
    // May be null: a role without a usable pet is still added.
    entry->PetData = GetPetData(inPetID);
    list.push_back(std::move(entry));
}

void LoadLevelInfo::AddRole(const std::string& inCharacterGenre, const std::string& inPetID) {
    const auto account = ClientAccount();
    if (!account) {
        eng::log::Error("ADD ROLE without an account: {} not added", inCharacterGenre);
        return;
    }
    auto role = account->GetRoleDataByID(inCharacterGenre);
    if (!role) {
        eng::log::Error("ADD ROLE NULL!!!!! {}--> {}", account->RoleMap.size(), inCharacterGenre);
        if (account->RoleMap.empty()) return;
        role = account->RoleMap.begin()->second;
        if (!role) return;
    }
    Append(Roles, role, *account, inPetID);
}

// Unlike AddRole there is no substitute: a role the account does not own comes back null, and the
// overload below ignores it.
void LoadLevelInfo::AddHelper(const std::string& inCharacterGenre, const std::string& inPetID) {
    if (inCharacterGenre.empty()) return;
    const auto account = ClientAccount();
    if (!account) return;
    AddHelper(account->GetRoleDataByID(inCharacterGenre), *account, inPetID);
}

void LoadLevelInfo::AddHelper(const std::shared_ptr<RoleData>& inRoleData, const AccountData& inAccountData,
                              const std::string& inPetID) {
    if (!inRoleData || inRoleData->StaticID.empty()) return;
    Append(Helpers, inRoleData, inAccountData, inPetID);
}

std::shared_ptr<ItemData> LoadLevelInfo::GetPetData(const std::string& inPetID) {
    // Empty and unknown ids are turned away before the account manager is needed.
    if (inPetID.empty() || !PetStaticData::GetPetStaticData(inPetID)) return nullptr;
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager) return nullptr;
    return ClientServices::Current().Get<BattleItems>().PetOf(*control->AccountManager, inPetID);
}

void LoadLevelInfo::InitTeamAttributes() {
    // Cleared before anything else, so a repeated call does not count bonuses twice, and a call
    // without an account leaves the list empty.
    TeamAttributeInfos.clear();
    const auto account = ClientAccount();
    if (!account) return;
    const auto row = StaticData();
    for (const auto& entry : Roles)
        if (entry && entry->RoleData) entry->RoleData->GetRoleTeamAttribute(*account, TeamAttributeInfos, row.get());
    for (const auto& entry : Helpers) {
        if (!entry || !entry->RoleData) continue;
        // A helper may be borrowed from another account; when no owner is found, the player's
        // account is used instead.
        const auto owner = HelpersControl::GetCurrentAccountByRole(*entry->RoleData);
        entry->RoleData->GetRoleTeamAttribute(owner ? *owner : *account, TeamAttributeInfos, row.get());
    }
}

// Name "a", idx 2 and the values 0.5, 0.5, 0.25, 0.25 give "a,2,0.5,0.5,0.25,0.25". A comma inside
// the name is not escaped.
std::string LightmapInfo::ToString() const {
    return fmt::format("{},{},{},{},{},{}", name, idx, x, y, z, w);
}

ENG_RECORD_DEFINE(LightmapInfo, ENG_FIELD(name), ENG_FIELD(idx), ENG_FIELD(x), ENG_FIELD(y), ENG_FIELD(z), ENG_FIELD(w))

} // namespace Game
