#pragma once

#include <string>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"

namespace Game {

// A role's full-screen picture over everything, on a background of its element's colour with the element's icon.
class RoleImagePreviewPanel final : public Panel<RoleImagePreviewPanel> {
public:
    static constexpr const char* Name = "UI/Role/RoleImagePreViewPanel";

#define GC_ROLE_IMAGE_PREVIEW_PANEL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Image>, theRoleFullScreenImage, theRoleFullScreenImageBG, theRoleElementImage)                 \
    F(eng::Ref<eng::ui::Text>, theRoleName)                                                                            \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ROLE_IMAGE_PREVIEW_PANEL_FIELDS)
    // The last background colour parsed.
    eng::Color color{1, 1, 1, 1};

    // Nothing for a role the character table lacks.
    void SetData(const std::string& inRoleID);
    // Light, dark, fire, water and wind set the background colour and the element icon; any other element (thunder
    // included) leaves both as they are.
    void SetBGColor(int theCharacterElement);
    void OnColse() {
        Hide();
    }

protected:
    void OnAwake() override {
        Listen(CloseButton, &RoleImagePreviewPanel::OnColse);
    }
};
ENG_RECORD_DECLARE(RoleImagePreviewPanel)
ENG_REGISTER_COMPONENT(RoleImagePreviewPanel)

} // namespace Game
