/*
 * Passes a panel's title and helper text id to the top bar when it is shown, and the same pair
 * again when it is disabled. Without a live bar both do nothing.
 */
#include "lobby/LobbyToolBarTitleControl.h"

#include "content/LocalizationText.h"
#include "lobby/DescriptionPanel.h"
#include "lobby/LobbyToolBar.h"

namespace Game {

void LobbyToolBarTitleControl::OnShow() {
    if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->SetTitleHelper(LocalizationText::Get(TitleID), HelperID);
}

void LobbyToolBarTitleControl::OnDisable() {
    if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->ResetTitleHelper(LocalizationText::Get(TitleID), HelperID);
}

// The bar receives the raw HelperID, while here it is resolved to text first.
void LobbyToolBarTitleControl::OnShowDescription() {
    DescriptionPanel::ShowPanel(LocalizationText::Get(HelperID));
}

ENG_RECORD_DEFINE(LobbyToolBarTitleControl, ENG_FIELD(TitleID), ENG_FIELD(HelperID))

} // namespace Game
