/*
 * Ties a panel's title and help id to the lobby bar: OnShow puts them up, and OnDisable passes the
 * same pair so that the bar can tell whether they are still current.
 */
#include "core/ui/LobbyToolBarTitleControl.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"

namespace Game {

void LobbyToolBarTitleControl::OnShow() {
    ClientServices::Current().Get<LobbyLinks>().ShowTitle(TitleID, HelperID);
}

void LobbyToolBarTitleControl::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().TakeBackTitle(TitleID, HelperID);
}

void LobbyToolBarTitleControl::OnShowDescription() {
    ClientServices::Current().Get<LobbyLinks>().ShowHelp(HelperID);
}

ENG_RECORD_DEFINE(LobbyToolBarTitleControl, ENG_FIELD(TitleID), ENG_FIELD(HelperID))

} // namespace Game
