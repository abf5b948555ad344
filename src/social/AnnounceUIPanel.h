#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The announcement web panel, outside the lobby's history. The least form the lobby opens; its page and not-today
// toggle land with the announcements.
class AnnounceUIPanel final : public Panel<AnnounceUIPanel> {
public:
    static constexpr const char* Name = "UI/Announce/AnnounceUIPanel";

    // Opens the panel; OnAnnounceUIClose runs when it closes.
    static void ShowPanel(std::function<void()> OnAnnounceUIClose);
    std::function<void()> CloseCallback;
};
ENG_RECORD(AnnounceUIPanel)
ENG_REGISTER_COMPONENT(AnnounceUIPanel)

} // namespace Game
