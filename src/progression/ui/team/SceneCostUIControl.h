#pragma once

#include <memory>
#include <string_view>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class SceneStaticData;

// What entering a scene costs: the energy and entry item of the next entry today, the scene's activity plays
// left ("n/Count", or the unlimited text) and, once the plays are used up and the record allows one, the gold price
// of a play-count reset. Every reference may be absent; an absent one is skipped.
class SceneCostUIControl final : public eng::Component, public ModelAccess<SceneCostUIControl> {
public:
    static constexpr const char* UnLimitKey = "UI_Adventure_UnLimit";

    eng::Ref<eng::ui::Text> EnergyCountText;
    eng::Ref<eng::ui::Image> EnergyImage;
    eng::Ref<eng::ui::Text> ItemCountText;
    eng::Ref<eng::ui::Image> ItemImage;
    eng::Ref<eng::ui::Text> ItemNameText;
    eng::Ref<eng::ui::Text> ActivityCountText;
    eng::Ref<eng::ui::Text> ResetGoldText;

    std::string_view TypeName() const override { return "SceneCostUIControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    const std::shared_ptr<Game::SceneStaticData>& SceneStaticData() const { return _SceneStaticData; }
    // Keeps the scene and shows its costs (none: the texts emptied and the reset price hidden).
    void SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> value);

private:
    std::shared_ptr<Game::SceneStaticData> _SceneStaticData;
};
ENG_RECORD_DECLARE(SceneCostUIControl)
ENG_REGISTER_COMPONENT(SceneCostUIControl)

} // namespace Game
