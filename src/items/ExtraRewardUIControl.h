#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The reward popup. So far only whether it is open and closing it; the name keeps its trailing underscore, the
// template path it is stored under.
class ExtraRewardUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Stage/ExtraRewardUIControl_";

    // Registered on the top canvas and its object active.
    static bool IsShow();
    // The close action: hides the popup and runs CallBack.
    void Close();
    // Closes an open popup through its close action; nothing when none is open.
    static void HidePanel();
    // Runs once when the popup is closed.
    std::function<void()> CallBack;

    std::string_view TypeName() const override { return "ExtraRewardUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(ExtraRewardUIControl)

} // namespace Game
