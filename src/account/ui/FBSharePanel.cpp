/*
 * Chooses which share button shows from the manager's share record, and claims the reward for a
 * share. Enabling the panel runs SetData, which requests what is missing and draws the buttons
 * from the record already held. The manager answers through callbacks that may outlive the panel,
 * so they hold a reference and look the panel up again before they touch it. After a claim the
 * reply handler switches the buttons itself and does not go through SetData.
 */
#include "account/ui/FBSharePanel.h"

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/FBShareData.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "roles/data/Screens.h"

namespace Game {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

} // namespace

// Both comparisons are strict, so a now equal to NextTime still counts as the running period. With
// NextTime 100: ShareTime 90 at now 120 gives go share, 110 at 120 gives get reward, 90 at 95
// gives blocked. ShareTime 110 at now 105 matches none, and all three buttons are off.
FBSharePanel::ButtonState FBSharePanel::ButtonStates(const FBShareData& record, eng::DateTime now) {
    const bool sharedSince = record.ShareTime > record.NextTime;
    const bool periodOver = now > record.NextTime;
    return {!sharedSince && periodOver, sharedSince && periodOver, !sharedSince && !periodOver};
}

void FBSharePanel::OnAwake() {
    Listen(GoShareButton, &FBSharePanel::OnGoShare);
    Listen(GetRewardButton, &FBSharePanel::OnGetReward);
}

void FBSharePanel::OnEnable() {
    SetData();
}

void FBSharePanel::SetData() {
    Game::FBManager* manager = Game::FBManager::Current();
    if (!manager) return;
    if (!manager->FBShareData) manager->QueryFBShareData({});
    manager->GetFBShareRewardData(
        [self = Self()](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reward) {
            FBSharePanel* panel = self.Get();
            if (error || !reward || !panel || reward->Items.empty()) return;
            if (auto* icon = panel->ItmeIconSimple.Get()) icon->SetItemData(reward->Items.front());
        });
    // The query may still be under way here; without a record the buttons keep their state until
    // SetData runs again.
    if (!manager->FBShareData) return;
    const ButtonState state = ButtonStates(*manager->FBShareData, TimeHelper::NowTime());
    SetActive(GoShareButton, state.goShare);
    SetActive(GetRewardButton, state.getReward);
    SetActive(RewardButtonBlock, state.rewardBlock);
}

void FBSharePanel::OnGoShare() {
    OpenScreen(RoleListScreen);
    if (onGoShare) onGoShare();
}

void FBSharePanel::OnGetReward() {
    Game::FBManager* manager = Game::FBManager::Current();
    if (!manager) return;
    manager->GetFBShareReward(
        [self = Self()](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reward) {
            Game::FBManager* current = Game::FBManager::Current();
            if (error || !reward || !current) return;
            // Only the premium currency is granted locally; the other lines are shown, and the server holds them.
            const auto& data = current->Account.AccountData;
            // Gold is read anew for each line, so several lines add up: 100 with lines of 10 and 5
            // ends at 115. This comes before the panel lookup, so a closed panel does not stop it.
            if (data && data->Info) {
                for (const auto& item : reward->Items)
                    if (item && item->StaticID() == ItemStaticData::GoldItemID)
                        data->Info->SetGold(data->Info->Gold() + item->Count);
            }
            if (FBSharePanel* panel = self.Get()) {
                SetActive(panel->GetRewardButton, false);
                SetActive(panel->RewardButtonBlock, true);
            }
            OpenScreen(RewardPopupScreen, {.title = "", .items = reward->Items});
            ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::FBShare);
        });
}

ENG_RECORD_DEFINE(FBSharePanel, ENG_LISTED_FIELDS(GC_FB_SHARE_PANEL_FIELDS))

} // namespace Game
