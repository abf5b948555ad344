#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The developer screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallDevtools.

// The frame-rate and memory overlay, shown or hidden.
struct DebugInfoArgs {
    bool shown = false;
};
inline constexpr ScreenKey<DebugInfoArgs> DebugInfoScreen{"devtools.DebugInfo"};

// The on-screen log, shown (made when there is none) or hidden (when there is one).
struct PrintLogArgs {
    bool shown = false;
};
inline constexpr ScreenKey<PrintLogArgs> PrintLogScreen{"devtools.PrintLog"};

// The game master's command panel.
inline constexpr ScreenKey<NoScreenArgs> GmCmdScreen{"devtools.GmCmd"};

} // namespace Game
