#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "lobby/data/LobbyCameraSetting.h"

namespace eng {
class Template;
}

namespace Game {

// The settings asset "Camera/CameraShowSettings": the lobby camera's framing per mode, the per-role and per-pet
// overrides, and the battle-win camera animations the victory show of a battle plays. Loaded once for the run
// (kept with the current client services) and never released; a missing asset gives a blank one with the
// defaults, so every mode then frames with the default setting.
class CameraShowSettings {
public:
    static constexpr const char* Name = "Camera/CameraShowSettings";
    using Callback = std::function<void(const std::shared_ptr<CameraShowSettings>&)>;

    LobbyCameraSetting RoleSelectSetting;
    LobbyCameraSetting RoleSelectPreviewSkillSetting;
    LobbyCameraSetting EquipSetting;
    LobbyCameraSetting SkillSetting;
    LobbyCameraSetting PetSetting;
    LobbyCameraSetting StoreSetting;
    LobbyCameraSetting StorePreviewSkillSetting;
    LobbyCameraSetting StorePetSetting;
    LobbyCameraSetting StoreEquipSetting;
    // Asset path of the default battle-win camera animation (a CameraAnimatorControl template).
    std::string BattleWinPrefab;
    // Per-role or per-pet overrides, searched in list order.
    std::vector<LobbyCameraSettingSpecial> SpecialList;

    // Calls back with the asset: at once when it is held, else once it has loaded (asynchronously). Callers that
    // ask while it loads are all called back, in the order they asked.
    static void LoadSettings(Callback inCallback);
    // The held asset, or none before the first load has finished.
    static std::shared_ptr<CameraShowSettings> Held();

    // The framing of a mode; none for None and BattleWin (they keep the current framing).
    const LobbyCameraSetting* SettingOf(LobbyCameraMode inMode) const;
    // The first special entry of the mode for the role (when inRoleID is not empty) or the pet (when inPetID is
    // not empty), or none.
    const LobbyCameraSettingSpecial* FindSpecial(LobbyCameraMode inMode, const std::string& inRoleID,
                                                 const std::string& inPetID) const;
    // The battle-win animation path for a role: the first BattleWin entry with a path whose RoleID equals a
    // non-empty inRoleID, else the asset's own BattleWinPrefab.
    const std::string& BattleWinPrefabPath(const std::string& inRoleID) const;
    // The battle-win animation template for a role from the held asset (BattleWinPrefabPath); none while the asset
    // is not held, for an empty path, or when the template is missing (logged).
    static std::shared_ptr<const eng::Template> GetBattleWinPrefab(const std::string& inRoleID);
};
ENG_RECORD_DECLARE(CameraShowSettings)

} // namespace Game
