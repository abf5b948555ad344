/*
 * Opens the help popup and, in the callback given to Open, hides the listed objects and stores the
 * help id, captured by value.
 */
#include "lobby/DescriptionPanel.h"

#include "core/EngineHelper.h"

namespace Game {

void DescriptionPanel::ShowPanel(const std::string& inDescription) {
    Open(PanelCanvas::Top, [inDescription](DescriptionPanel& panel) {
        panel.HideObjects();
        panel.Description = inDescription;
    });
}

void DescriptionPanel::HideObjects() {
    for (const auto& object : HideListOnDescription)
        EngineHelper::SetActivity(object.Get(), false);
}

} // namespace Game
