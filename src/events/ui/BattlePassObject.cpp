/*
 * Draws one battle-pass row from the account's current pass data and sends the claim when one of
 * its two buttons is pressed. The owner must set the two rewards and NextValue before it calls
 * SetData, because the row's score comes from the member reward. Two pure functions turn the claim
 * records and points into one state per reward, and SetData switches the covers and the button
 * from that state. After a successful claim the row calls its owner back and then redraws itself.
 */
#include "events/ui/BattlePassObject.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "events/data/BattlePassBuyRecord.h"
#include "events/ui/BattlePassUIControl.h"
#include "items/ItemIconControl.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"

namespace Game {

namespace {

void ShowPassObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.Get()) target->SetActive(shown);
}

void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* target = button.Get()) target->gameObject().SetActive(shown);
}

// The records list claimed steps by their score, not by their row index.
bool Contains(const std::vector<int>& claimed, int score) {
    return std::find(claimed.begin(), claimed.end(), score) != claimed.end();
}

// The reward's item with its count on the icon, the count always shown.
void ShowItem(ItemIconControl* icon, const BattlePassItem& reward) {
    // A reward whose ID has no static row leaves the icon as it was.
    if (!icon) return;
    const auto row = ItemStaticData::GetStaticData(reward.ID);
    if (!row) return;
    // Set before the item data, so that the setting is in place when the icon takes the item.
    icon->IsAlwaysShowCount = true;
    icon->SetItemData(std::make_shared<ItemData>(row, reward.Count, 0));
}

// Null when the client, the account manager or the quest manager is missing, so callers test the
// result.
QuestManager* Quests() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->QuestManager.get() : nullptr;
}

} // namespace

// The order decides: a non-member sees the non-member cover even for a step already claimed, and a
// claimed step shows as claimed whether or not the points still reach it.
BattlePassObject::MemberState BattlePassObject::MemberStateFor(bool member, bool claimed, bool reached) {
    if (!member) return MemberState::NotMember;
    if (claimed) return MemberState::Claimed;
    return reached ? MemberState::Claimable : MemberState::NotReached;
}

BattlePassObject::NormalState BattlePassObject::NormalStateFor(bool claimed, bool reached) {
    if (claimed) return NormalState::Claimed;
    return reached ? NormalState::Claimable : NormalState::NotReached;
}

void BattlePassObject::Awake() {
    eng::BindByPath(*this);
    // Both buttons share one handler; the bound flag tells it which reward to claim.
    eng::ui::Listen(MemberRewardButton, *this, &BattlePassObject::OnGetReward, true);
    eng::ui::Listen(NormalRewardButton, *this, &BattlePassObject::OnGetReward, false);
}

void BattlePassObject::SetData() {
    const QuestManager* quests = Quests();
    // An empty pass stands in when no data is held, so the row can still be drawn, with no claims
    // recorded.
    static const BattlePassData none;
    const BattlePassData& data = quests && quests->BattlePassData ? *quests->BattlePassData : none;
    const bool member = quests && quests->BattlePassBuyRecord && quests->BattlePassBuyRecord->IsMemberEnable();
    const int score = Value();

    if (Score) Score->text = std::to_string(score);
    // The left half lights when this step is reached and the right half when the next one is. With
    // steps 100 and 200 and 150 points, the row of 100 shows just its left half.
    ShowPassObject(ProgressLeftBar, data.Value >= score);
    ShowPassObject(ProgressRightBar, NextValue > 0 && data.Value >= NextValue);
    LimitPoint = BattlePassUIControl::LimitPointNow();
    // Takes LimitPoint from the line above. With 450 points and a cap of 300, a non-member gets
    // 300 and a member 450.
    CanGetValue = BattlePassUIControl::CountedPoints(data.Value, LimitPoint, member);

    ShowPassObject(MemberRewardItemObject, MemberRewardItem.has_value());
    if (MemberRewardItem) {
        ShowPassObject(MemberTag, MemberRewardItem->IsTag);
        // Reached is measured by the full points here; the cap matters just for non-members, who
        // get the non-member cover anyway.
        const MemberState state = MemberStateFor(member, Contains(data.MemberRewardRecord, score), data.Value >= score);
        ShowPassObject(NotMemberBlock, state == MemberState::NotMember);
        ShowPassObject(MemberAlreadyRewardBlock, state == MemberState::Claimed);
        ShowPassObject(MemberCanNotRewardBlock, state == MemberState::NotReached);
        ShowButton(MemberRewardButton, state == MemberState::Claimable);
        ShowItem(MemberItemIcon.Get(), MemberRewardItem->RewardItem);
    }
    ShowPassObject(NormalRewardItemObject, NormalRewardItem.has_value());
    if (NormalRewardItem) {
        ShowPassObject(NormalTag, NormalRewardItem->IsTag);
        // Measured by the counted points: with 450 points and a cap of 300, a non-member's step at
        // 400 shows the not-reached cover although the progress line has passed it.
        const NormalState state = NormalStateFor(Contains(data.NormalRewardRecord, score), CanGetValue >= score);
        ShowPassObject(NormalAlreadyRewardBlock, state == NormalState::Claimed);
        ShowButton(NormalRewardButton, state == NormalState::Claimable);
        ShowPassObject(NormalCanNotRewardBlock, state == NormalState::NotReached);
        ShowItem(NormalItemIcon.Get(), NormalRewardItem->RewardItem);
    }
}

void BattlePassObject::OnGetReward(bool isMember) {
    QuestManager* quests = Quests();
    if (!quests) return;
    // The row may be gone when the reply comes, so the callback holds a reference that it tests
    // first.
    eng::Ref<BattlePassObject> self(this);
    quests->GetBattlePassReward(
        Value(), isMember ? QuestManager::BattlePassMemberReward : QuestManager::BattlePassNormalReward,
        [self](std::shared_ptr<CreateItemResult> items) {
            BattlePassObject* row = self.Get();
            if (!items || !row) return;
            // The callback may be unset, as the row can be used without an owner that listens.
            if (row->onRefresh) row->onRefresh();
            OpenScreen(RewardPopupScreen, {.title = UiText::Get("UI_MsgBox_GetItem"), .items = items->Items});
            row->SetData();
        });
}

ENG_RECORD_DEFINE(BattlePassObject, ENG_FIELD(NextValue), ENG_LISTED_FIELDS(GC_BATTLE_PASS_OBJECT_FIELDS))

} // namespace Game
