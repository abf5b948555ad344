/*
 * Draws one invitation reward step and passes a claim on to the owner's onClick. The state is
 * worked out from the static row and the friend data the manager currently holds: received,
 * covered or open to claim. It is computed when the row is set, while a click reads the held data
 * again.
 */
#include "social/ui/GFInviteRewardObject.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/LocalizationText.h"
#include "items/data/ItemStaticData.h"
#include "social/FriendManager.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"

namespace Game {

namespace {
// A borrowed pointer, null without a manager or its data; it is fetched for each use and not kept
// in the row.
const NetGameFriendData* Held() {
    FriendManager* friends = FriendManager::Instance();
    return friends ? friends->GameFriendData.get() : nullptr;
}
} // namespace

ENG_RECORD_DEFINE(GFInviteRewardObject, ENG_LISTED_FIELDS(GC_GF_INVITE_REWARD_OBJECT_FIELDS))

void GFInviteRewardObject::OnAwake() {
    Listen(Button, &GFInviteRewardObject::OnClick);
}

// For a step of 5, an invite count of 3 covers the button and 7 leaves it open. If 5 is among the
// received steps, the button is uncovered and its caption says so. Missing friend data counts as 0
// invites, so such a step is covered.
void GFInviteRewardObject::SetStaticData(std::shared_ptr<GFInviteRewardStaticData> inRow) {
    _StaticData = std::move(inRow);
    if (!_StaticData) return;
    const NetGameFriendData* held = Held();
    bool received = false;
    bool covered = false;
    if (_StaticData->InviteCount != 0) {
        if (Title) Title->text = LocalizationText::GetFormat("UI_Friend_GFRewardTitle", _StaticData->InviteCount);
        received = held && std::find(held->InviteRewards.begin(), held->InviteRewards.end(),
                                     _StaticData->InviteCount) != held->InviteRewards.end();
        covered = !received && (held ? held->InviteCount : 0) < _StaticData->InviteCount;
    } else {
        // The reward for entering somebody else's code: received once a code is entered.
        if (Title) Title->text = LocalizationText::Get("UI_Friend_FindPlaceholder");
        received = held && !held->FriendCode.empty();
        covered = !received;
    }
    if (ButtonText) ButtonText->text = LocalizationText::Get(received ? "UI_Friend_Geted" : "UI_Friend_Get");
    if (Hide) Hide->SetActive(covered);
    if (Reward) {
        auto item = _StaticData->ItemStaticData();
        // Falls back to the item id when no item record is found; a count of 3 ends the text in
        // "X3".
        Reward->text = (item ? item->ItemName() : _StaticData->ItemID) + "X" + std::to_string(_StaticData->ItemCount);
    }
}

// The row of count 0 stops here, as do missing friend data and a step not yet reached.
void GFInviteRewardObject::OnClick() {
    const NetGameFriendData* held = Held();
    if (!_StaticData || _StaticData->InviteCount == 0 || !held || held->InviteCount < _StaticData->InviteCount) return;
    if (onClick) onClick(_StaticData);
}

} // namespace Game
