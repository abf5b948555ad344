#include "app/HeadlessInstall.h"

#include "account/AccountInfoListPanel.h"
#include "account/ContractUIControl.h"
#include "account/PendrixLoginPanel.h"
#include "account/ServerSelectPanel.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"

namespace app {

void InstallHeadlessAnswers(Game::ClientServices& /*services*/, const AppOptions& options) {
    // A run starts with no answer given (an earlier client in this process gave its own).
    Game::HeadlessAnswers::Reset();
    Game::HeadlessAnswers::SetEnabled(true);
    Game::MessageBoxControl::AutoAnswer = options.answer == "no" ? Game::MessageBoxControl::AutoAnswerMode::No
                                                                 : Game::MessageBoxControl::AutoAnswerMode::Yes;
    Game::InputBox::AutoName = options.name;
    Game::ServerSelectPanel::AutoConfirm = true;
    Game::AccountInfoListPanel::AutoConfirm = true;
    // The login choice of a device without a saved account: play as a guest.
    Game::PendrixLoginPanel::AutoChoice = Game::PendrixLoginPanel::Choice::Guest;
    // The terms are accepted with --answer yes; refusing them quits, as a player's refusal does.
    Game::ContractUIControl::AutoAnswer = options.answer != "no";
}

} // namespace app
