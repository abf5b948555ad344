/*
 * Opens the treasure box panel on the top canvas and fills it with a drop id and a title. ShowBox
 * does both, filling the panel from ShowPanel's callback once it is there.
 */
#include "shops/TreasureBoxPanel.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"

namespace Game {

void TreasureBoxPanel::ShowPanel(std::function<void(TreasureBoxPanel*)> callback) {
    OpenOrNull(PanelCanvas::Top, std::move(callback));
}

void TreasureBoxPanel::SetData(const std::string& dropId, const std::string& title) {
    dropId_ = dropId;
    if (TitleText) TitleText->text = title;
    if (BuyButton) BuyButton->SetActive(false);
    if (FreeButton) FreeButton->SetActive(false);
}

void TreasureBoxPanel::ShowBox(const std::string& dropId, const std::string& title) {
    // Both strings are captured by value, so the callback does not depend on the caller's
    // arguments still existing when it runs.
    ShowPanel([dropId, title](TreasureBoxPanel* panel) {
        if (panel) panel->SetData(dropId, title);
    });
}

void TreasureBoxPanel::Register() {
    eng::ComponentRegistry::Instance().Register<TreasureBoxPanel>();
}

ENG_RECORD_DEFINE(TreasureBoxPanel, ENG_LISTED_FIELDS(GC_TREASURE_BOX_PANEL_FIELDS))

} // namespace Game
