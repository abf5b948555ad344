#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The developer command panel, opened from the settings panel. Its commands land with the developer tools; so far
// the first-defeat reward's restart.
class GmCmdUIControl final : public Panel<GmCmdUIControl> {
public:
    static constexpr const char* Name = "UI/GM/GmCmdUIControl";

#define GC_GM_CMD_UI_CONTROL_FIELDS(F) F(eng::Ref<eng::ui::Button>, OnRestartFirstFailGameButton)
    ENG_DECLARE_FIELDS(GC_GM_CMD_UI_CONTROL_FIELDS)

    // Opens the panel on the main canvas.
    static void ShowPanel();

    // Makes the first-defeat reward available again (the account's record restarted); shows nothing.
    void OnRestartFirstFailGame();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GmCmdUIControl)
ENG_REGISTER_COMPONENT(GmCmdUIControl)

} // namespace Game
