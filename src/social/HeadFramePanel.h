#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The head-frame screen. The least form the quest rows' go buttons open; its pages land with their subsystem.
class HeadFramePanel final : public Panel<HeadFramePanel> {
public:
    static constexpr const char* Name = "UI/HeadPic/HeadFramePanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(HeadFramePanel*)> inCallback);
};
ENG_RECORD_DECLARE(HeadFramePanel)
ENG_REGISTER_COMPONENT(HeadFramePanel)

} // namespace Game
