/*
 * Describes a scene load from either an engine scene name or a stage row id, and gathers the
 * team's bonuses for that stage.
 */
#include "progression/LoadLevelInfo.h"

#include "account/AccountData.h"
#include "character/RoleData.h"
#include "character/RoleDataAndPetData.h"
#include "core/GameControl.h"
#include "progression/SceneStaticData.h"
#include "roles/TeamAttributeInfo.h"

namespace Game {

LoadLevelInfo::LoadLevelInfo(const std::string& inValue, bool IsLevelName) {
    if (IsLevelName) {
        LevelName = inValue;
        return;
    }
    SceneStaticID = inValue;
    if (auto row = StaticData()) {
        LevelName = row->LevelName;
        LevelDesignName = row->LevelDesign;
        IsTeachingStage = row->IsFristScene;
    }
}

std::shared_ptr<SceneStaticData> LoadLevelInfo::StaticData() {
    // The flag marks the lookup as done even when it found null, so an unknown id is searched
    // once. The id constructor already triggers it; changing SceneStaticID afterwards does not
    // change the row.
    if (!staticDataLooked_) {
        staticDataLooked_ = true;
        staticData_ = SceneStaticData::GetStaticData(SceneStaticID);
    }
    return staticData_;
}

void LoadLevelInfo::InitTeamAttributes() {
    // Cleared before the account check, so bonuses of an earlier call do not survive a missing
    // account.
    TeamAttributeInfos.clear();
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    if (!account) return;
    const auto row = StaticData();
    for (const auto& entry : Roles)
        if (entry && entry->RoleData) entry->RoleData->GetRoleTeamAttribute(*account, TeamAttributeInfos, row.get());
}

} // namespace Game
