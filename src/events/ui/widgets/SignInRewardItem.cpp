/*
 * Draws one sign-in day from the data held by SignInManager and sends the claim when the row is
 * pressed. SetData stores the data and the day and leads to Refresh, which fills the texts, icon
 * and claimed mark. The icon button runs OnReceived, which asks CheckCanReceive before it sends
 * anything, while the other button hands the press to the owning panel through onClick.
 */
#include "events/ui/widgets/SignInRewardItem.h"

#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"

namespace Game {

void SignInRewardItem::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(Button, *this, &SignInRewardItem::OnClick);
    eng::ui::Listen(IconButton, *this, &SignInRewardItem::OnReceived);
}

void SignInRewardItem::SetData(int day) {
    const SignInManager* signIn = SignInManager::Current();
    _SignInData = signIn ? signIn->SignInData : nullptr;
    _Days = day;
    Refresh();
}

void SignInRewardItem::Refresh() {
    // Cleared before the checks, so a row without data or with a day out of range doesn't keep the
    // reward of an earlier fill.
    NowSignRewardInfo.reset();
    if (!_SignInData) return;
    const auto& rewards = _SignInData->SignInTable.Rewards;
    if (_Days < 1 || _Days > static_cast<int>(rewards.size())) return;
    // Days count from 1 and the rewards from 0: day 7 reads index 6.
    const SignRewardInfo& info = rewards[static_cast<std::size_t>(_Days - 1)];
    NowSignRewardInfo = info;
    const auto drops = DropManagerStaticData::GetShowItemDrops(info.DropIDs, SignInManager::AccountSwitches());
    // The first drop's item row is the fallback caption, used when the reward has no name in the
    // current language.
    const auto firstRow = drops.empty() ? nullptr : ItemStaticData::GetStaticData(drops.front().first);
    if (!info.IconName.empty() && Icon) ItemIconControl::GetIconSrpite(info.IconFullName(), Icon.Get());
    if (Frame) ItemIconControl::GetIconBackgroundSprites(info.Color, Frame.Get());
    if (Count) {
        const std::string caption = info.ItemName_Lang.GetValue(LocalizationText::CurrentLanguage());
        if (!caption.empty())
            Count->text = caption;
        else if (firstRow)
            Count->text = firstRow->ItemName();
    }
    // Days are claimed in order, so a count is enough: with RewardTimes at 3, days 1 to 3 are
    // marked. No record counts as none claimed.
    const int claimed = _SignInData->SignInRecord ? _SignInData->SignInRecord->RewardTimes : 0;
    if (Mask) Mask->SetActive(claimed >= _Days);
    if (DayText) DayText->text = UiText::GetFormat("UI_SignInDay", _Days);
}

bool SignInRewardItem::CheckCanReceive() const {
    if (!_SignInData || !_SignInData->SignInRecord) return false;
    const SignInRecord& record = *_SignInData->SignInRecord;
    // With RewardTimes at 3 and nothing claimed today, day 4 alone passes.
    return !record.IsRewardedToday() && _Days == record.RewardTimes + 1;
}

void SignInRewardItem::OnReceived() {
    SignInManager* signIn = SignInManager::Current();
    // The mark is tested as well as the record, because the reply below turns it on without
    // refilling the row.
    if (!signIn || !CheckCanReceive() || (Mask && Mask->activeSelf())) return;
    if (Effect) {
        eng::Destroy(Effect.Get());
        // Cleared along with the destroyed object, so a later press doesn't destroy it again.
        Effect = nullptr;
    }
    // The row may be gone when the reply comes, so it is held as a Ref. The reminders and the
    // popup don't need the row and run either way.
    signIn->ReciveReward(SignInManager::NowSelectType(), [self = eng::Ref<SignInRewardItem>(this)](
                                                             std::shared_ptr<CreateItemResult> reward) {
        if (!reward) return;
        if (SignInRewardItem* row = self.Get(); row && row->Mask) row->Mask->SetActive(true);
        LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
        for (LobbyRedPoint point :
             {LobbyRedPoint::SignInReward, LobbyRedPoint::ActivitySignInReward, LobbyRedPoint::ReturnSignInReward})
            lobby.RefreshRedPoint(point);
        if (!reward->Items.empty())
            OpenScreen(RewardPopupScreen,
                       {.title = UiText::Get("UI_MsgBox_GetItem"), .items = reward->Items, .merge = true});
    });
}

void SignInRewardItem::OverrideClick(ItemIconControl*) {
    OnReceived();
}

void SignInRewardItem::OnShowItemInfo(ItemIconControl* icon) {
    if (icon && icon->ItemData()) ItemControl::ShowItemInfo(icon->ItemData());
}

void SignInRewardItem::OnClick() {
    // Calls a copy, so a handler that replaces onClick doesn't destroy the function while it runs.
    if (auto call = onClick) call(*this);
}

ENG_RECORD_DEFINE(SignInRewardItem, ENG_FIELD(_Days), ENG_LISTED_FIELDS(GC_SIGN_IN_REWARD_ITEM_FIELDS))

} // namespace Game
