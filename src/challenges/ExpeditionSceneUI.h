#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class SceneStaticData;

// The expedition's enemy team on the team-selection screen. So far the scene, enemy and level it was given; the
// enemy's roles land with the expedition.
class ExpeditionSceneUI final : public Panel<ExpeditionSceneUI> {
public:
    static constexpr const char* Name = "UI/Expedition/ExpeditionSceneUI";

    void SetSceneInfo(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<AccountData> inEnemy, int inLevel) {
        Scene = std::move(inScene);
        Enemy = std::move(inEnemy);
        Level = inLevel;
    }

    std::shared_ptr<SceneStaticData> Scene;
    std::shared_ptr<AccountData> Enemy;
    int Level = 0;
};
ENG_RECORD(ExpeditionSceneUI)
ENG_REGISTER_HEADER_COMPONENT(ExpeditionSceneUI)

} // namespace Game
