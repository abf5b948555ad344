#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The developer command panel. The least form the settings panel opens; the commands land with the developer
// tools.
class GmCmdUIControl final : public Panel<GmCmdUIControl> {
public:
    static constexpr const char* Name = "UI/GM/GmCmdUIControl";

    // Opens the panel on the main canvas.
    static void ShowPanel();
};
ENG_RECORD_DECLARE(GmCmdUIControl)
ENG_REGISTER_COMPONENT(GmCmdUIControl)

} // namespace Game
