/*
 * Draws one step of the online-time rewards and lets the player claim it. SetData fills in the
 * reward and compares the row's index with the record's RewardTimes, the number of steps already
 * collected, to choose how the row looks. For the current step DrawCurrent shows the countdown or
 * the claim state, and Update repeats it each frame while the timer is visible. OnReceive checks
 * the conditions again, asks the manager for the reward and redraws on success. Table and record
 * are looked up anew each time, not kept in the row.
 */
#include "events/ui/OnlineRewardItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Listen.h"
#include "events/ui/OnlineRewardUI.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "presentation/EffectControl.h"

namespace Game {

void OnlineRewardItem::Awake() {
    eng::BindByPath(*this);
    // Comes after the binding, which fills the object listened to.
    eng::ui::Listen(CanReceieveObject, *this, &OnlineRewardItem::OnReceive);
}

// Whole minutes rounded down, but at least 1: 150 s gives 2, and 30 s gives 1 instead of 0 while
// the wait still runs.
int OnlineRewardItem::MinutesLeft(double inSeconds) {
    return std::max(1, static_cast<int>(std::floor(inSeconds / 60.0)));
}

void OnlineRewardItem::SetData(OnlineRewardManager::eLoginRewardType inType, const OnlineReward& inReward,
                               int inIndex) {
    eType = inType;
    _OnlineReward = inReward;
    const RewardItem& reward = inReward.RewardItem;
    if (Time) Time->text = UiText::GetFormat("UI_OnlineRewardTimeOnline", inReward.WaitTime);
    if (ItemIcon) {
        auto item = std::make_shared<ItemData>();
        item->_StaticID = reward.ID;
        // The icon's item carries no count; the amount goes to the separate Count text.
        item->Count = 0;
        ItemIcon->SetItemData(std::move(item));
        // Requested after SetItemData, so that a reward's own icon replaces the one from the item.
        if (!reward.Icon.empty()) ItemIconControl::GetIconSrpite(reward.IconFullName(), ItemIcon->Icon.Get());
    }
    if (Name) Name->text = reward.ShownName();
    if (Count) {
        const auto row = ItemStaticData::GetStaticData(reward.ID);
        // Treasure boxes show no amount.
        Count->text = row && row->IsTreasureBox() ? std::string() : "X" + std::to_string(reward.Count);
        if (eng::GameObject* parent = Count->gameObject().parent()) parent->SetActive(true);
    }

    OnlineRewardManager* manager = AccountRecord() ? Manager<OnlineRewardManager>() : nullptr;
    const auto table = manager ? manager->TableOf(eType) : nullptr;
    const auto record = table ? manager->RecordOf(table->_id) : nullptr;
    // Without a record the reward's own texts and icon are drawn, but the row's index and state
    // stay as they were.
    if (!record) return;
    _index = inIndex;
    // With RewardTimes at 2, rows 0 and 1 are collected and hidden, row 2 is the current one and
    // row 3 still has to wait.
    if (_index < record->RewardTimes) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // All state objects go off first, so nothing remains from the state the row showed before.
    for (const auto* object :
         {&RewardedObject, &RewardedIconObject, &CanReceieveObject, &CantReceieveObject, &TimerObject})
        Show(*object, false);
    if (_index == record->RewardTimes)
        DrawCurrent(*record);
    else
        Show(CantReceieveObject, true);
}

bool OnlineRewardItem::DrawCurrent(const OnlineRewardRecord& inRecord) {
    const double left = (inRecord.StepEndTime - TimeHelper::NowTime()).TotalSeconds();
    const bool claimable = left <= 0;
    Show(TimerObject, !claimable);
    if (claimable) {
        if (TimeCount) TimeCount->text = "0";
        if (TimeBar) TimeBar->SetFillAmount(1.0f);
    } else {
        if (TimeCount) TimeCount->text = UiText::GetFormat("UI_OnlineRewardTimeCountdown", MinutesLeft(left));
        const int wait = _OnlineReward ? _OnlineReward->WaitTime : 0;
        // The bar shows the share of the wait still left, with WaitTime in minutes: 150 s of a 10
        // minute wait gives 0.25. A wait of 0 gives a full bar instead of a division by zero.
        if (TimeBar) TimeBar->SetFillAmount(wait == 0 ? 1.0f : static_cast<float>(left / 60.0 / wait));
    }
    ShowEffect(claimable);
    Show(CanReceieveObject, claimable);
    return claimable;
}

void OnlineRewardItem::Update() {
    // DrawCurrent hides the timer once the reward can be claimed, which also ends this polling.
    if (!TimerObject || !TimerObject->activeSelf()) return;
    // Asked each frame: after a logout (no account record) the row asks for no manager.
    OnlineRewardManager* manager = AccountRecord() ? Manager<OnlineRewardManager>() : nullptr;
    const auto table = manager ? manager->TableOf(eType) : nullptr;
    const auto record = table ? manager->RecordOf(table->_id) : nullptr;
    if (record && _index == record->RewardTimes) DrawCurrent(*record);
}

void OnlineRewardItem::ShowEffect(bool inShow) {
    // The effect is made once, when first needed, and from then on only switched on and off.
    if (inShow && !_Effect && EffectPrefab) {
        eng::GameObject* parent = ItemIcon ? &ItemIcon->gameObject() : &gameObject();
        _Effect.Reset(EffectControl::CreateEffectByPrefab(EffectPrefab.Get(), {}, eng::Quaternion::identity, parent));
    }
    if (_Effect) _Effect->gameObject().SetActive(inShow);
}

void OnlineRewardItem::OnReceive() {
    OnlineRewardManager* manager = AccountRecord() ? Manager<OnlineRewardManager>() : nullptr;
    const auto table = manager ? manager->TableOf(eType) : nullptr;
    const auto record = table ? manager->RecordOf(table->_id) : nullptr;
    if (!record || !table->CheckTime()) return;
    if (record->RewardTimes >= static_cast<int>(table->LoginRewards.size())) return;
    // The row's look can be older than the record, so the time is checked again at the press.
    if (TimeHelper::NowTime() < record->StepEndTime) return;
    // Copied so that the reply can still pick the right red point when the row is gone.
    const auto type = eType;
    manager->ReceiveReward(type, table->_id, [self = eng::Ref<OnlineRewardItem>(this), type](auto items) {
        if (!items) return;
        OpenScreen(RewardPopupScreen, {.title = UiText::Get("UI_MsgBox_GetItem"), .items = *items});
        OnlineRewardUI::ShowPanel([](OnlineRewardUI* page) {
            if (page) page->Refresh();
        });
        if (OnlineRewardItem* row = self.Get()) {
            // If the record has moved past this step, SetData hides the row.
            if (row->_OnlineReward) row->SetData(row->eType, *row->_OnlineReward, row->_index);
            // SetData returns early for a collected row without touching the effect, so it is
            // switched off here.
            row->ShowEffect(false);
        }
        ClientServices::Current().Get<LobbyLinks>().ClearRedPoint(
            type == OnlineRewardManager::eLoginRewardType::OnlineReward ? LobbyRedPoint::OnlineReward
                                                                        : LobbyRedPoint::OnlineRewardNewAccount);
    });
}

ENG_RECORD_DEFINE(OnlineRewardItem, ENG_LISTED_FIELDS(GC_ONLINE_REWARD_ITEM_FIELDS))

} // namespace Game
