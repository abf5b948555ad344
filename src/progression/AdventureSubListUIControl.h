#pragma once

#include <functional>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class SceneStaticData;

// The stage list panel of the adventure map. The least form the item sources open; its lists land with stage
// progression.
class AdventureSubListUIControl final : public eng::Component {
public:
    static constexpr const char* Name = "UI/Adventure/AdventureSubListUIControl";

    std::string_view TypeName() const override { return "AdventureSubListUIControl"; }
    bool WantsUpdate() const override { return false; }

    // Opens the panel on the main canvas at the scene and calls back with it (null when it could not be shown).
    static void ShowPanel(const std::shared_ptr<SceneStaticData>& scene,
                          std::function<void(AdventureSubListUIControl*)> callback);
    const std::shared_ptr<SceneStaticData>& Scene() const { return scene_; }

private:
    std::shared_ptr<SceneStaticData> scene_;
};
ENG_REGISTER_COMPONENT(AdventureSubListUIControl)

} // namespace Game
