#pragma once

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The help popup on the top canvas. The thin form: it opens with a help id, hides the listed objects and keeps the
// id; the localized help picture lands with the panel's own issue.
class DescriptionPanel final : public Panel<DescriptionPanel> {
public:
    static constexpr const char* Name = "UI/Description/Description";

    // Objects of the template hidden while a help picture shows.
    std::vector<eng::Ref<eng::GameObject>> HideListOnDescription;
    // The help id shown last.
    std::string Description;

    // Opens the panel on the top canvas with the help id.
    static void ShowPanel(const std::string& inDescription);
    // Deactivates every object of HideListOnDescription.
    void HideObjects();
    void OnClickOK() { Hide(); }
    void OnCancel() { Hide(); }
};
ENG_RECORD(DescriptionPanel, ENG_FIELD(HideListOnDescription))
ENG_REGISTER_COMPONENT(DescriptionPanel)

} // namespace Game
