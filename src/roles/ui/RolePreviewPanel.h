#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "roles/ui/RolePreviewUI.h"

namespace Game {

class RoleData;

// The role screen's preview mode: any role of the character table, independent of what the player made of it, and
// arrows that step through the client's role order (owned or not), wrapping at both ends. The role shown is always
// a new record of the character row (level 1, its initial class), never the owned one.
class RolePreviewPanel final : public Panel<RolePreviewPanel> {
public:
    static constexpr const char* Name = "UI/Role/RolePreViewPanel";

#define GC_ROLE_PREVIEW_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<Game::RolePreviewUI>, RolePreviewUI)                                                                    \
    F(eng::Ref<eng::ui::Button>, LeftButton, RightButton, Role2DPreviewButton)
    ENG_DECLARE_FIELDS(GC_ROLE_PREVIEW_PANEL_FIELDS)

    // Set by the role screen to its role-change handler; told the preview role on every SetData.
    std::function<void(std::shared_ptr<Game::RoleData>)> onChangeRole;

    // Shows the role and tells onChangeRole; an id the character table lacks is logged and changes nothing.
    void SetData(const std::string& inRoleID);
    void OnChangeRole(const std::string& inRoleID) {
        SetData(inRoleID);
    }
    // Steps to the next (right) or previous role of the role order, then shows the role screen's left-hand buttons
    // only for a role the account owns.
    void ChangeRole(bool isRight);
    // Opens the role's full-screen picture on the top canvas.
    void OnRole2DPreview();
    void RefreshUI();

    const std::string& RoleID() const {
        return _RoleID;
    }
    const std::shared_ptr<Game::RoleData>& PreviewRole() const {
        return _RoleData;
    }

protected:
    void OnAwake() override;

private:
    void OnLeft() {
        ChangeRole(false);
    }
    void OnRight() {
        ChangeRole(true);
    }

    std::string _RoleID;
    std::vector<std::shared_ptr<Game::RoleData>> _SortRoleDatat;
    std::shared_ptr<Game::RoleData> _RoleData;
};
ENG_RECORD_DECLARE(RolePreviewPanel)
ENG_REGISTER_COMPONENT(RolePreviewPanel)

} // namespace Game
