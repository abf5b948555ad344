/*
 * Loads the lobby camera settings asynchronously, keeps one shared copy and answers lookups by
 * mode, role and pet. The first LoadSettings call starts the load, and callers arriving meanwhile
 * wait in a list that the completion handler empties. Held and GetBattleWinPrefab never start a
 * load, so they yield null until one has finished.
 */
#include "lobby/data/CameraShowSettings.h"

#include <utility>

#include "core/ClientServices.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
// The run's copy of the asset and the callers waiting for its load. Shared, so that a load finishing after the
// run's services have ended touches nothing that is gone.
struct SettingsState {
    // Null until the load completes, then non-null even if the asset was missing, since a default
    // object takes its place.
    std::shared_ptr<CameraShowSettings> instance;
    bool loading = false;
    std::vector<CameraShowSettings::Callback> waiting;
};
struct SettingsStore {
    std::shared_ptr<SettingsState> state = std::make_shared<SettingsState>();
};

std::shared_ptr<SettingsState> SharedState() {
    return ClientServices::Current().Own<SettingsStore>([] { return SettingsStore{}; }).state;
}
} // namespace

void CameraShowSettings::LoadSettings(Callback inCallback) {
    const std::shared_ptr<SettingsState> state = SharedState();
    if (state->instance) {
        // Runs before LoadSettings returns, so callers must be ready for their callback both at
        // once and later.
        if (inCallback) inCallback(state->instance);
        return;
    }
    // Queued before the loading test, so a caller arriving during a load is still answered.
    // Without a callback the call just starts the load.
    if (inCallback) state->waiting.push_back(std::move(inCallback));
    if (state->loading) return;
    state->loading = true;
    const auto request = eng::Resources::LoadSettingsAsync<CameraShowSettings>(Name);
    const std::weak_ptr<SettingsState> weak = state;
    // Held weakly because the request keeps this handler; a strong pointer in it would make the
    // request own itself.
    const std::weak_ptr<eng::ResourceRequest> asked = request;
    request->OnCompleted([weak, asked] {
        const std::shared_ptr<SettingsState> held = weak.lock();
        const std::shared_ptr<eng::ResourceRequest> done = asked.lock();
        if (!held || !done) return;
        held->loading = false;
        held->instance = done->Settings<CameraShowSettings>();
        if (!held->instance) {
            eng::log::Warning("{} not found: the lobby camera frames every mode with the default setting", Name);
            held->instance = std::make_shared<CameraShowSettings>();
        }
        // Moved to a local list because a callback may call LoadSettings again. With instance
        // already set, that call is answered at once and cannot disturb this loop.
        auto waiting = std::move(held->waiting);
        held->waiting.clear();
        for (auto& callback : waiting)
            callback(held->instance);
    });
}

std::shared_ptr<CameraShowSettings> CameraShowSettings::Held() {
    return SharedState()->instance;
}

// The pointer leads into this object, so the caller must keep the settings alive while using it.
// None and BattleWin have no setting here and give null.
const LobbyCameraSetting* CameraShowSettings::SettingOf(LobbyCameraMode inMode) const {
    switch (inMode) {
    case LobbyCameraMode::RoleSelect:
        return &RoleSelectSetting;
    case LobbyCameraMode::RoleSelectSkillPreview:
        return &RoleSelectPreviewSkillSetting;
    case LobbyCameraMode::Equip:
        return &EquipSetting;
    case LobbyCameraMode::Skill:
        return &SkillSetting;
    case LobbyCameraMode::Pet:
        return &PetSetting;
    case LobbyCameraMode::Store:
        return &StoreSetting;
    case LobbyCameraMode::StoreSkillPreview:
        return &StorePreviewSkillSetting;
    case LobbyCameraMode::StorePet:
        return &StorePetSetting;
    case LobbyCameraMode::StoreEquip:
        return &StoreEquipSetting;
    case LobbyCameraMode::None:
    case LobbyCameraMode::BattleWin:
        break;
    }
    return nullptr;
}

// The first entry in list order wins, and a match on either id is enough: an entry with role A and
// pet B fits a query for role A with pet C. Empty query ids are not compared, otherwise an entry
// with a blank PetID would match every query without a pet.
const LobbyCameraSettingSpecial* CameraShowSettings::FindSpecial(LobbyCameraMode inMode, const std::string& inRoleID,
                                                                 const std::string& inPetID) const {
    if (inRoleID.empty() && inPetID.empty()) return nullptr;
    for (const auto& special : SpecialList) {
        if (special.CameraMode != inMode) continue;
        if ((!inRoleID.empty() && special.RoleID == inRoleID) || (!inPetID.empty() && special.PetID == inPetID))
            return &special;
    }
    return nullptr;
}

// Entries without a prefab path are skipped, so a role with only such entries gets the common
// path, which may itself be empty. The returned reference lives as long as this object.
const std::string& CameraShowSettings::BattleWinPrefabPath(const std::string& inRoleID) const {
    if (!inRoleID.empty()) {
        for (const auto& special : SpecialList)
            if (special.CameraMode == LobbyCameraMode::BattleWin && !special.BattleWinPrefab.empty() &&
                special.RoleID == inRoleID)
                return special.BattleWinPrefab;
    }
    return BattleWinPrefab;
}

// Null has three causes: settings not loaded yet, no path configured, or template not found; only
// the last is logged. The local shared pointer keeps the path reference valid during the template
// load.
std::shared_ptr<const eng::Template> CameraShowSettings::GetBattleWinPrefab(const std::string& inRoleID) {
    const std::shared_ptr<CameraShowSettings> settings = Held();
    if (!settings) return nullptr;
    const std::string& path = settings->BattleWinPrefabPath(inRoleID);
    if (path.empty()) return nullptr;
    auto prefab = eng::Resources::LoadTemplate(path);
    if (!prefab) eng::log::Warning("battle-win camera of {}: template \"{}\" not found", inRoleID, path);
    return prefab;
}

ENG_RECORD_DEFINE(CameraShowSettings, ENG_FIELD(RoleSelectSetting), ENG_FIELD(RoleSelectPreviewSkillSetting),
                  ENG_FIELD(EquipSetting), ENG_FIELD(SkillSetting), ENG_FIELD(PetSetting), ENG_FIELD(StoreSetting),
                  ENG_FIELD(StorePreviewSkillSetting), ENG_FIELD(StorePetSetting), ENG_FIELD(StoreEquipSetting),
                  ENG_FIELD(BattleWinPrefab), ENG_FIELD(SpecialList))

} // namespace Game
