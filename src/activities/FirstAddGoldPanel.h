#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The first top-up reward panel. The least form the lobby opens and fills; its reward lands with the top-up events.
class FirstAddGoldPanel final : public Panel<FirstAddGoldPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/FirstAddGold/FirstAddGoldPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(FirstAddGoldPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Runs when the panel closes.
    std::function<void()> CloseCallback;
    // Fills the panel.
    void SetData() { ++SetDataCount; }
    int SetDataCount = 0;
};
ENG_RECORD_DECLARE(FirstAddGoldPanel)
ENG_REGISTER_COMPONENT(FirstAddGoldPanel)

} // namespace Game
