#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// The one-against-one fight's start banner ("UI/PVP1V1/PVP1V1StartPanel"): loaded when the fight's rules are
// made, shown at the game start, closing (its animation's "Close" trigger) at the fight start and hidden after.
// It shows both players' names and role pictures: the player's team of the current load, and the other member's
// roles.
class PVP1V1StartPanel final : public Panel<PVP1V1StartPanel> {
public:
    static constexpr const char* Name = "UI/PVP1V1/PVP1V1StartPanel";
    static constexpr const char* CloseTrigger = "Close";

#define GC_PVP1V1_START_PANEL_FIELDS(F) F(eng::Ref<eng::ui::Text>, MyName, EnemyName)
    ENG_DECLARE_FIELDS(GC_PVP1V1_START_PANEL_FIELDS)
    std::vector<eng::Ref<eng::ui::Image>> MyRoles;
    std::vector<eng::Ref<eng::ui::Image>> EnemyRoles;
    // The closing animation was asked for.
    bool IsClosing = false;

    // Opens the panel (loading it when needed) and passes it on; null when it cannot open.
    static void ShowPanel(std::function<void(PVP1V1StartPanel*)> inCallback);
    // Hides the panel when it is shown.
    static void HidePanel();
    static bool IsShow();
    // Plays the closing animation.
    void Close();
    // Image k shows the picture of role id k (hidden without a character row or a picture); images beyond the
    // ids are hidden.
    static void ShowRoles(const std::vector<eng::Ref<eng::ui::Image>>& inImages, const std::vector<std::string>& inIDs);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PVP1V1StartPanel)
ENG_REGISTER_COMPONENT(PVP1V1StartPanel)

} // namespace Game
