#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

class RoleData;

// The role screen. So far its opening on the main canvas and the role it shows (its name); the tabs and modes
// land with the role screens.
class RoleUIControl final : public Panel<RoleUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleUIControl";

    // The tab a role is shown in.
    enum class eSelectMode { Role = 0 };

    // The role's localized name.
    eng::Ref<eng::ui::Text> RoleNameText;
    // The left-hand button column.
    eng::Ref<eng::GameObject> LeftButton;

    // Opens the screen; the callback (when given) gets it, or null when it cannot open (logged).
    static void ShowPanel(std::function<void(RoleUIControl*)> callback) {
        OpenOrNull(PanelCanvas::Main, std::move(callback));
    }

    // Shows the role in the tab.
    void SetRole(std::shared_ptr<RoleData> inRole, eSelectMode inMode);

    // Shows or hides the left-hand button column (the preview hides it for a role the player does not own).
    void PreviewShowHideLeftButton(bool isShow) {
        if (LeftButton) LeftButton->SetActive(isShow);
    }

    std::shared_ptr<RoleData> NowRole;
    eSelectMode NowSelectMode = eSelectMode::Role;
};
ENG_RECORD(RoleUIControl, ENG_FIELD(RoleNameText), ENG_FIELD(LeftButton))
ENG_REGISTER_COMPONENT(RoleUIControl)

} // namespace Game
