/*
 * Draws one day cell of the monthly sign-in and handles a press on it. SetData keeps the day's
 * info, fills the texts and icon, and sets the overlays that MasksFor works out from the held
 * record and today's date. OnReceive reads the select overlay back to choose between claiming and
 * showing the item. After a claim the cell, the month panel and the lobby mark are refreshed.
 */
#include "events/ui/SignInRewardItem_Month.h"

#include <memory>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "events/SignIn_MonthManager.h"
#include "events/ui/SignInMonthPanel.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"

namespace Game {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

// Works from plain numbers, without touching the cell. With four claims, today unclaimed, on the
// 10th: days 1 to 4 are complate and lock, day 5 is select, days 6 to 10 have neither, and days
// from 11 on are lock. Once today is claimed, no day is select.
SignInRewardItem_Month::Masks SignInRewardItem_Month::MasksFor(int day, int rewardTimes, bool claimedToday,
                                                               int dayOfMonth) {
    Masks masks{};
    masks.flash = (rewardTimes < day && day == 14) || day == 28;
    masks.complate = rewardTimes >= day;
    masks.lock = day > dayOfMonth || masks.complate;
    masks.select = day == rewardTimes + 1 && !claimedToday;
    return masks;
}

void SignInRewardItem_Month::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(Button, *this, &SignInRewardItem_Month::OnReceive);
}

// Also called again with the cell's own Info to redraw it after a claim.
void SignInRewardItem_Month::SetData(const SignRewardInfo& info) {
    Info = info;
    if (DayText) DayText->text = std::to_string(info.Day);
    const auto row = ItemStaticData::GetStaticData(info.ItemID);
    if (Icon) {
        // An icon named by the reward takes precedence over the item's own; with neither, the
        // image is left untouched.
        if (!info.IconName.empty())
            ItemIconControl::GetIconSrpite(info.IconFullName(), Icon.Get());
        else if (row)
            ItemIconControl::GetItemIcon(row, Icon.Get());
    }
    if (CountText) {
        const std::string caption = info.ItemName_Lang.GetValue(LocalizationText::CurrentLanguage());
        // A caption replaces the count and takes the item's colour; the plain count is written
        // only when the item is known.
        if (!caption.empty()) {
            CountText->text = caption;
            const auto& colours = MiscSetting::Instance().ItemColor;
            // The colour index comes from item data, so it is checked against the palette before
            // use.
            if (row && row->Color >= 0 && row->Color < static_cast<int>(colours.size()))
                CountText->color = colours[static_cast<std::size_t>(row->Color)];
        } else if (row) {
            CountText->text = std::to_string(info.Count);
        }
    }
    const SignIn_MonthManager* month = SignIn_MonthManager::Current();
    const auto record = month ? month->Record.Held : nullptr;
    // Without a record this counts as zero claims and today unclaimed, which makes day 1 the
    // selected one.
    const Masks masks = MasksFor(info.Day, record ? record->RewardTimes : 0, record && record->IsRewardedToday(),
                                 TimeHelper::NowTime().Day());
    SetActive(FlashMask, masks.flash);
    SetActive(ComplateMask, masks.complate);
    SetActive(LockMask, masks.lock);
    SetActive(SelectMask, masks.select);
}

void SignInRewardItem_Month::OnReceive() {
    SignIn_MonthManager* month = SignIn_MonthManager::Current();
    if (!month || !Info) return;
    // The overlay itself is the condition for claiming, so a change to how SelectMask is set also
    // changes which cells send a claim. Other days show only the first of their drops, or nothing
    // when there are none.
    if (!SelectMask || !SelectMask->activeSelf()) {
        const auto drops = DropManagerStaticData::GetShowItemDrops(Info->DropIDs, SignInManager::AccountSwitches());
        if (drops.empty()) return;
        auto item = std::make_shared<ItemData>();
        item->_StaticID = drops.front().first;
        item->Count = drops.front().second;
        OpenScreen(ItemInfoScreen, {.item = item});
        return;
    }
    month->ReciveReward([self = eng::Ref<SignInRewardItem_Month>(this)](
                            std::shared_ptr<SignInRecord_Month_ReceiveResult> result) {
        if (!result) return;
        const std::string title = UiText::Get("UI_MsgBox_GetItem");
        // Copied so that the onClose handler below owns its list; it runs after this reply has
        // returned.
        auto drops = result->DropItems;
        // The two popups are chained: the continuous-days reward shows first, and closing it opens
        // the day's drops. Without such a reward the drops open at once.
        if (!result->ContinueReward.empty())
            OpenScreen(
                RewardPopupScreen,
                {.title = title,
                 .items = result->ContinueReward,
                 .onClose = [title,
                             drops] { OpenScreen(RewardPopupScreen, {.title = title, .items = drops, .merge = true}); },
                 .merge = true});
        else
            OpenScreen(RewardPopupScreen, {.title = title, .items = drops, .merge = true});
        // The cell may be gone by now, so it is looked up again; the panel and lobby updates below
        // do not depend on it.
        if (SignInRewardItem_Month* cell = self.Get(); cell && cell->Info) cell->SetData(*cell->Info);
        if (CanvasControl* canvas = CanvasControl::Instance())
            canvas->GetPanelAsync<SignInMonthPanel>(SignInMonthPanel::Name, [](SignInMonthPanel* panel) {
                // Goes through the panel's queries again, so the other cells and the effect move
                // on to the next day's state.
                if (panel) panel->SetData();
            });
        ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::SignInRewardMonth);
    });
}

ENG_RECORD_DEFINE(SignInRewardItem_Month, ENG_LISTED_FIELDS(GC_SIGN_IN_REWARD_ITEM_MONTH_FIELDS))

} // namespace Game
