/*
 * Connects the battle code to the challenge screens through an interface, so that a battle can
 * show its result or start panel without naming a panel class. Each override passes its arguments
 * on to a panel's static functions; the abyss one also updates the account first. Install puts the
 * one implementation into the client services, which has to happen before a battle asks for it.
 */
#include "challenges/ChallengeBattleLinks.h"

#include <memory>
#include <utility>

#include "account/model/AccountManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/KingResultPanel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVP1V1StartPanel.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "rooms/PVEResult.h"

namespace Game {

namespace {

// The challenge modes' battles with the challenge screens: the one-against-one start panel and the result screens.
class ChallengeBattleScreens final : public ChallengeBattleLinks {
public:
    void ShowCoopResult(BattleStageControl* battle, const PVEBattlePolicy& policy,
                        std::function<void()> onClose) override {
        CoGameResultPanel::ShowPanel(policy, battle, std::move(onClose));
    }
    void ShowAbyssResult(BattleStageControl* battle, AccountManager* account, const std::shared_ptr<PVEResult>& result,
                         std::function<void()> back) override {
        // The reply's record replaces the account's own before the panel opens, so both show the
        // same state; a reply without one leaves the account as it was. The result must not be
        // null, as it is read without a check.
        if (account && account->AbyssManager && result->Abyss) account->AbyssManager->MyPlayerData = result->Abyss;
        AbyssResultPanel::ShowPanel(result->Abyss, result, battle, std::move(back));
    }
    void OnKingResult(const std::shared_ptr<KingResult>& result) override {
        KingResultPanel::ProcessKingResult(result);
    }
    void OnScoresChanged() override { KingResultPanel::OnScoreUpdate(); }
    void ShowKingResult(const PVPBattlePolicy& policy, std::function<void()> onClose) override {
        KingResultPanel::ShowPanel(policy, std::move(onClose));
    }
    void ShowOneOnOneResult(const std::shared_ptr<PVP1V1Result>& result, std::function<void()> onClose) override {
        PVP1V1ResultPanel::ShowPanel(result, std::move(onClose));
    }
    void SetOneOnOneStart(OneOnOneStart step) override {
        switch (step) {
        case OneOnOneStart::Load:
            // Opens the panel and switches its object off at once, so that it is loaded but unseen
            // until the Show step.
            PVP1V1StartPanel::ShowPanel([](PVP1V1StartPanel* panel) {
                if (panel) panel->gameObject().SetActive(false);
            });
            break;
        case OneOnOneStart::Show:
            PVP1V1StartPanel::ShowPanel({});
            break;
        case OneOnOneStart::Close:
            // Reaches the panel through ShowPanel and runs its own Close, whereas the Hide step
            // below goes straight to HidePanel.
            PVP1V1StartPanel::ShowPanel([](PVP1V1StartPanel* panel) {
                if (panel) panel->Close();
            });
            break;
        case OneOnOneStart::Hide:
            PVP1V1StartPanel::HidePanel();
            break;
        }
    }
};

} // namespace

void ChallengeBattleLinks::Install(ClientServices& services) {
    // Stored under the ChallengeLinks type, which is therefore the type to ask the services for.
    services.Set<ChallengeLinks>(std::make_shared<ChallengeBattleScreens>());
}

} // namespace Game
