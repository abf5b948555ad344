/*
 * Fills one row of the invitation rewards and passes a click on to the row's owner. SetStaticData
 * compares the step with the player's record in FBManager to choose the texts and the cover, and
 * OnClick checks the invitation count again before it calls onClick.
 */
#include "account/ui/FBInviteRewardObject.h"

#include <algorithm>
#include <string>

#include "account/FBManager.h"
#include "account/data/FBInviteData.h"
#include "content/LocalizationText.h"
#include "engine/ui/Listen.h"
#include "items/data/ItemStaticData.h"
#include "social/data/FBInviteRewardStaticData.h"

namespace Game {

namespace {

// No manager or no record counts as zero invitations, so no step is reached yet.
int RecordInviteCount() {
    Game::FBManager* manager = FBInviteRewardObject::FBManager();
    return manager && manager->FBInviteData ? manager->FBInviteData->InviteCount : 0;
}

// `step` is a step's InviteCount, not its position in the list; GetedList is searched for that
// number.
bool IsReceived(int step) {
    Game::FBManager* manager = FBInviteRewardObject::FBManager();
    if (!manager || !manager->FBInviteData) return false;
    const auto& got = manager->FBInviteData->GetedList;
    return std::find(got.begin(), got.end(), step) != got.end();
}

} // namespace

Game::FBManager* FBInviteRewardObject::FBManager() {
    return Game::FBManager::Current();
}

void FBInviteRewardObject::OnAwake() {
    Listen(Button, &FBInviteRewardObject::OnClick);
}

void FBInviteRewardObject::SetStaticData(std::shared_ptr<FBInviteRewardStaticData> step) {
    staticData_ = std::move(step);
    if (!staticData_) return;
    // A step with count 0 has no goal: just the reward text is written, and the title, cover and
    // button text stay as they were.
    if (staticData_->InviteCount != 0) {
        if (auto* text = Title.Get())
            text->text = LocalizationText::GetFormat("UI_Friend_GFRewardTitle", staticData_->InviteCount);
        const bool received = IsReceived(staticData_->InviteCount);
        // For a step of 5 invitations the cover shows at 3 and goes away at 5. A received step is
        // not covered, whatever the count.
        if (auto* hide = Hide.Get()) hide->SetActive(!received && RecordInviteCount() < staticData_->InviteCount);
        if (auto* text = ButtonText.Get())
            text->text = LocalizationText::Get(received ? "UI_Friend_Geted" : "UI_Friend_Get");
    }
    if (auto* text = Reward.Get()) {
        auto item = staticData_->ItemStaticData();
        // Falls back to the item's id when no item data is found. An item named "Coin" with count
        // 5 reads "CoinX5".
        text->text = (item ? item->ItemName() : staticData_->ItemID) + "X" + std::to_string(staticData_->ItemCount);
    }
}

void FBInviteRewardObject::OnClick() {
    // Reads the record at the moment of the click, so a count that has grown since the row was
    // filled is already honoured.
    if (!staticData_ || staticData_->InviteCount == 0 || staticData_->InviteCount > RecordInviteCount()) return;
    if (onClick) onClick(staticData_);
}

ENG_RECORD_DEFINE(FBInviteRewardObject, ENG_LISTED_FIELDS(GC_FB_INVITE_REWARD_OBJECT_FIELDS))

} // namespace Game
