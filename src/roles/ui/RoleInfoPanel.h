#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class RoleData;

// A two-column attribute list of a role's battle data (25 lines: names in Attribute, values in Value), opened by
// name by a screen that needs it and closed through the lobby history.
class RoleInfoPanel final : public Panel<RoleInfoPanel> {
public:
    static constexpr const char* Name = "UI/Role/RoleInfoPanel";

#define GC_ROLE_INFO_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Attribute, Value)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ROLE_INFO_PANEL_FIELDS)

    const std::shared_ptr<Game::RoleData>& RoleData() const {
        return _RoleData;
    }
    // Fills both columns from the role's battle data with the account model (nothing more for no role).
    void SetRoleData(std::shared_ptr<Game::RoleData> inRoleData);
    void OnClose();

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Game::RoleData> _RoleData;
};
ENG_RECORD_DECLARE(RoleInfoPanel)
ENG_REGISTER_COMPONENT(RoleInfoPanel)

} // namespace Game
