/*
 * Runs a page of tabs in which Buttons and Panels are paired by position: OnAwake ties each toggle
 * to its index, OnTab turns the index into a panel, and OnShow switches the panels and stores the
 * index for the next time the page awakes.
 */
#include "activities/ui/FestivalPanel.h"

#include <utility>

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"

namespace Game {

ENG_RECORD_DEFINE(FestivalPanel, ENG_FIELD(Buttons), ENG_FIELD(Panels))

void FestivalPanel::ShowPanel(std::function<void(FestivalPanel*)> inCallback) {
    LobbyPanelOpener::Open<FestivalPanel>(std::move(inCallback), nullptr);
}

void FestivalPanel::OnAwake() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Activity_Title"));
    for (int k = 0; k < static_cast<int>(Buttons.size()); ++k)
        if (Buttons[static_cast<std::size_t>(k)])
            Listen(Buttons[static_cast<std::size_t>(k)], &FestivalPanel::OnTab, k);
    if (LastSelectPanelIndex >= 0 && LastSelectPanelIndex < static_cast<int>(Buttons.size()))
        if (eng::ui::Toggle* last = Buttons[static_cast<std::size_t>(LastSelectPanelIndex)].Get()) {
            // A toggle that is already on would report no change, so its tab is shown directly;
            // otherwise switching it on reaches OnTab through the listener attached above.
            if (last->isOn())
                OnTab(LastSelectPanelIndex, true);
            else
                last->SetIsOn(true);
        }
}

void FestivalPanel::OnTab(int index, bool on) {
    if (on && index >= 0 && index < static_cast<int>(Panels.size()))
        if (eng::GameObject* panel = Panels[static_cast<std::size_t>(index)].Get()) OnShow(*panel);
}

void FestivalPanel::OnShow(eng::GameObject& inPanel) {
    for (std::size_t k = 0; k < Panels.size(); ++k) {
        eng::GameObject* panel = Panels[k].Get();
        if (!panel) continue;
        // A panel that is not in Panels hides them all and leaves the remembered index alone.
        panel->SetActive(panel == &inPanel);
        if (panel == &inPanel) LastSelectPanelIndex = static_cast<int>(k);
    }
}

} // namespace Game
