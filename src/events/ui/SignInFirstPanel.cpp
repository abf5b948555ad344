/*
 * Draws the first-week sign-in from the answer SignInManager holds and sends its two kinds of
 * claim. Each Refresh discards the day rows, copies new ones from the prefab, gives them their day
 * and then marks the claimable ones with an effect. The seventh-day row is a fixed object that is
 * redrawn in place. A successful daily claim runs Refresh again before the reward popup opens.
 */
#include "events/ui/SignInFirstPanel.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/SignInManager.h"
#include "events/ui/widgets/SignInRewardItem.h"
#include "items/data/CreateItemResult.h"
#include "items/data/Screens.h"
#include "quests/data/TeachingOverlay.h"

namespace Game {

namespace {

// Also passed directly as the reply callback of the final claim, so a null or empty reward has to
// be accepted here and opens nothing.
void ShowReward(const std::shared_ptr<CreateItemResult>& reward) {
    if (reward && !reward->Items.empty())
        OpenScreen(RewardPopupScreen,
                   {.title = UiText::Get("UI_MsgBox_GetItem"), .items = reward->Items, .merge = true});
}

} // namespace

bool SignInFirstPanel::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void SignInFirstPanel::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<SignInFirstPanel>(Name, [](SignInFirstPanel* panel) {
        if (panel) panel->Hide();
    });
}

void SignInFirstPanel::OnAwake() {
    Listen(ReceiveButton, &SignInFirstPanel::OnReceieve);
    Listen(FinalRewardButton, &SignInFirstPanel::OnReceiveFinalReward);
}

// The row references are dropped before their objects are destroyed. Everything under ItemAnchor
// goes, not just the rows in _SignInItems, so that object must hold nothing that has to survive a
// refresh.
void SignInFirstPanel::Init() {
    _SignInItems.clear();
    if (!ItemAnchor) return;
    for (eng::GameObject* child : ItemAnchor->Children())
        eng::Destroy(child);
}

// The old effect is removed before the claim check, so a row that is no longer claimable loses it
// and a claimable one never carries two. This matters for FinalRewardItem, which outlives each
// refresh.
void SignInFirstPanel::MarkClaimable(SignInRewardItem& row) {
    if (row.Effect) {
        eng::Destroy(row.Effect.Get());
        row.Effect = nullptr;
    }
    if (!row.CheckCanReceive() || !SignInEffectPrefab) return;
    eng::GameObject* effect = UiAssetLoader::CopyObject(*SignInEffectPrefab);
    if (!effect) return;
    effect->SetParent(&row.gameObject(), false);
    effect->SetActive(true);
    row.Effect.Reset(effect);
}

void SignInFirstPanel::Refresh() {
    const SignInManager* signIn = SignInManager::Current();
    if (!signIn || !signIn->SignInData) return;
    Init();
    const int entries = static_cast<int>(signIn->SignInData->SignInTable.Rewards.size());
    // Days count from 1 and the last entry is left out: seven entries give rows for days 1 to 6,
    // and FinalRewardItem draws day 7.
    for (int day = 1; day < entries; ++day) {
        if (!SignInRewardItemPrefab || !ItemAnchor) break;
        eng::GameObject* copy = UiAssetLoader::CopyObject(SignInRewardItemPrefab->gameObject());
        if (!copy) break;
        copy->SetParent(ItemAnchor.Get(), false);
        copy->SetActive(true);
        auto* row = copy->GetComponent<SignInRewardItem>();
        if (!row) continue;
        row->SetData(day);
        _SignInItems.emplace_back(row);
    }
    if (FinalRewardItem) FinalRewardItem->SetData(FinalDay);
    for (auto& row : _SignInItems)
        if (row) MarkClaimable(*row);
    if (FinalRewardItem) MarkClaimable(*FinalRewardItem);
    const auto& record = signIn->SignInData->SignInRecord;
    // Without a record the mark is hidden; with one it shows only when the last claim falls on the
    // current day.
    if (Rewarded)
        Rewarded->SetActive(record && SignInManager::IsTheSameDay(record->LastRewardTime, TimeHelper::NowTime()));
    AssetBundleControl::ResetFont(&gameObject());
}

void SignInFirstPanel::Update() {
    // Checked each frame, so the panel also closes when the overlay appears after it was opened.
    if (Need<TeachingOverlayView>().Shown()) Hide();
}

void SignInFirstPanel::OnReceieve() {
    SignInManager* signIn = SignInManager::Current();
    if (!signIn) return;
    signIn->ReciveReward(SignInManager::SevenDaySignIn::Activity,
                         [self = Self()](std::shared_ptr<CreateItemResult> reward) {
                             if (!reward) return;
                             // The panel may be gone when the reply arrives; the redraw is then
                             // skipped, but the reward is still shown.
                             if (SignInFirstPanel* panel = self.Get()) panel->Refresh();
                             ShowReward(reward);
                         });
}

void SignInFirstPanel::OnReceiveFinalReward() {
    SignInManager* signIn = SignInManager::Current();
    // FinalDay - 1 is 6, so five claims or seven claims both end here without a request.
    if (!signIn || !signIn->SignInData || !signIn->SignInData->SignInRecord ||
        signIn->SignInData->SignInRecord->RewardTimes != FinalDay - 1)
        return;
    signIn->ReciveReward(SignInManager::SevenDaySignIn::NewAccount, &ShowReward);
}

ENG_RECORD_DEFINE(SignInFirstPanel, ENG_LISTED_FIELDS(GC_SIGN_IN_FIRST_PANEL_FIELDS))

} // namespace Game
