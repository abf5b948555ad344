#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace eng {
class Template;
}

namespace Game {

// The camera-show settings asset "CameraShowSettings": per character id the template of the camera animation
// played around a role (so far the battle-win one). Loaded once for the process; a missing asset reads as empty.
class CameraShowSettings {
public:
    static constexpr const char* AssetName = "CameraShowSettings";

    // Character id to the asset path of its battle-win camera animation.
    std::map<std::string, std::string> BattleWinPrefabs;

    // Loads the asset the first time and calls back with it (at once).
    static void LoadSettings(const std::function<void(const std::shared_ptr<CameraShowSettings>&)>& inCallback);
    // The battle-win camera animation of the character, or none (no entry, or its template is missing).
    static std::shared_ptr<const eng::Template> GetBattleWinPrefab(const std::string& inCharacterId);
};
ENG_RECORD(CameraShowSettings, ENG_FIELD(BattleWinPrefabs))

} // namespace Game
