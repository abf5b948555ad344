#include "app/HeadlessInstall.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/ServerSelectPanel.h"
#include "core/ClientServices.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "presentation/BattleHUDControl.h"
#include "stage/ShowPanel.h"

namespace app {

namespace {

// The answers of the command line, fixed for the run.
class CommandLineAnswers final : public Game::HeadlessConfirm {
public:
    explicit CommandLineAnswers(const AppOptions& options) {
        const std::string yesNo = options.answer == "no" ? "no" : "yes";
        answers_[std::string(Game::MessageBoxControl::PanelName)] = yesNo;
        answers_[std::string(Game::InputBox::PanelName)] = options.name;
        answers_[std::string(Game::ServerSelectPanel::PanelName)] = "yes";
        answers_[std::string(Game::AccountInfoListPanel::PanelName)] = "yes";
        // The login choice of a device without a saved account: play as a guest.
        answers_[std::string(Game::PendrixLoginPanel::PanelName)] = "guest";
        // The terms are accepted with --answer yes; refusing them quits, as a player's refusal does.
        answers_[std::string(Game::ContractUIControl::PanelName)] = yesNo;
        // Story shows are read through, row by row.
        answers_[std::string(Game::ShowPanel::PanelName)] = "next";
        // A run that fights taps through a stage's tap-to-start prompt and fights automatically.
        if (options.autoFight) {
            answers_[Game::NewLoadingPanel::TapAnswerName] = Game::NewLoadingPanel::TapAnswer;
            answers_[Game::BattleHUDControl::AutoFightAnswer] = "yes";
        }
    }

    std::optional<std::string> Confirm(std::string_view panelName) const override {
        auto it = answers_.find(panelName);
        if (it == answers_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::string, std::less<>> answers_;
};

} // namespace

std::shared_ptr<Game::HeadlessConfirm> InstallHeadlessAnswers(Game::ClientServices& services,
                                                              const AppOptions& options) {
    // The run's own set starts with no answer given.
    Game::HeadlessAnswers::SetEnabled(true);
    auto answers = std::make_shared<CommandLineAnswers>(options);
    services.Set<Game::HeadlessConfirm>(answers);
    return answers;
}

} // namespace app
