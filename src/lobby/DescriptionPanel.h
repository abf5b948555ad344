#pragma once

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

// The help-picture popup on the top canvas. The thin form: it opens, hides its listed objects, names the help id
// it shows and closes; the localized pictures land with the level-up notice and description panel.
class DescriptionPanel final : public Panel<DescriptionPanel> {
public:
    static constexpr const char* Name = "UI/Description/Description";

    eng::Ref<eng::ui::Image> DescriptionImage;
    std::vector<eng::Ref<eng::GameObject>> HideListOnDescription;
    eng::Ref<eng::ui::Button> OK;
    // The help id on show.
    std::string Description;

    // Opens the panel on the top canvas; once it is up hides the listed objects and shows the help id.
    static void ShowPanel(const std::string& inDescription);
    void HideObjects();
    void OnClickOK() { Hide(); }
    void OnCancel() { Hide(); }

protected:
    void OnAwake() override { Listen(OK, &DescriptionPanel::OnClickOK); }
};
ENG_RECORD(DescriptionPanel, ENG_FIELD(DescriptionImage), ENG_FIELD(HideListOnDescription), ENG_FIELD(OK))
ENG_REGISTER_COMPONENT(DescriptionPanel)

} // namespace Game
