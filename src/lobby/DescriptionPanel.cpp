#include "lobby/DescriptionPanel.h"

namespace Game {

void DescriptionPanel::ShowPanel(const std::string& inDescription) {
    Open(PanelCanvas::Top, [inDescription](DescriptionPanel& panel) {
        panel.HideObjects();
        panel.Description = inDescription;
    });
}

void DescriptionPanel::HideObjects() {
    for (auto& object : HideListOnDescription) {
        if (object && object->activeSelf()) object->SetActive(false);
    }
}

} // namespace Game
