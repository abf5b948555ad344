/*
 * Loads the camera-show settings on first use and looks up battle-win templates in them, sharing
 * one instance through Loaded.
 */
#include "lobby/CameraShowSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
std::shared_ptr<CameraShowSettings>& Loaded() {
    static std::shared_ptr<CameraShowSettings> settings;
    return settings;
}
} // namespace

void CameraShowSettings::LoadSettings(
    const std::function<void(const std::shared_ptr<CameraShowSettings>&)>& inCallback) {
    // Only a non-null result is kept, so a load that gave null is tried again on the next call.
    if (!Loaded()) Loaded() = eng::Resources::LoadSettings<CameraShowSettings>(AssetName);
    if (inCallback) inCallback(Loaded());
}

std::shared_ptr<const eng::Template> CameraShowSettings::GetBattleWinPrefab(const std::string& inCharacterId) {
    LoadSettings(nullptr);
    const auto& prefabs = Loaded()->BattleWinPrefabs;
    auto it = prefabs.find(inCharacterId);
    // A missing entry or an empty path gives null silently; a path whose template does not load
    // also logs a warning.
    if (it == prefabs.end() || it->second.empty()) return nullptr;
    auto prefab = eng::Resources::LoadTemplate(it->second);
    if (!prefab) eng::log::Warning("camera show of {}: template \"{}\" not found", inCharacterId, it->second);
    return prefab;
}

} // namespace Game
