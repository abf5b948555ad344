#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The guild panel. The least form the lobby's guild button opens; the guild's pages land with the guilds.
class GuildPanel final : public Panel<GuildPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowGuildPanel(std::function<void(GuildPanel*)> inCallback);
};
ENG_RECORD_DECLARE(GuildPanel)
ENG_REGISTER_COMPONENT(GuildPanel)

} // namespace Game
