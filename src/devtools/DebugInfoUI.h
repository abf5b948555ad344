#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The frame-rate and memory overlay. Show and Hide do nothing while no overlay exists.
class DebugInfoUI : public eng::Component {
public:
    static constexpr const char* Name = "UI/DebugInfoUI";

    // The overlay, or null.
    static DebugInfoUI* Existing();
    // Shows the overlay and brings it to the front.
    static void Show();
    static void Hide();

    std::string_view TypeName() const override { return "DebugInfoUI"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(DebugInfoUI)

} // namespace Game
