/*
 * Fills one row of the social friend list and sends that friend's daily gift. SetData keeps the
 * shared record and writes it to the widgets, and the click handler and ShowUsed later read that
 * same record. The gift answer comes back to ShowUsed, so the mark follows the record's LastGift
 * and not the answer's flag.
 */
#include "social/ui/FriendObject.h"

#include <utility>

#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/UiText.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Transform.h"
#include "social/AccountSubInfoUI.h"
#include "social/FriendManager.h"
#include "social/data/FriendData.h"
#include "social/data/LastLoginText.h"

namespace Game {

ENG_RECORD_DEFINE(FriendObject, ENG_LISTED_FIELDS(GC_FRIEND_OBJECT_FIELDS))

namespace {
// A friend without a game account is recognised by a reserved name, so both the texts and the gift
// check depend on this comparison.
bool HasAccount(const FriendData& data) {
    return data.Name != FriendManager::NoAccountName;
}
} // namespace

void FriendObject::OnAwake() {
    Listen(GiftButton, &FriendObject::OnSendEnergy);
}

// A null record is stored but leaves the old texts standing; OnSendEnergy then does nothing.
void FriendObject::SetData(std::shared_ptr<Game::FriendData> inData) {
    _FriendData = std::move(inData);
    if (!_FriendData) return;
    const Game::FriendData& data = *_FriendData;
    const std::string socialName = data.FriendInfo ? data.FriendInfo->FBName : std::string();
    const bool account = HasAccount(data);
    if (Name)
        Name->text = (account ? data.Name : LocalizationText::Get("UI_Friend_NoAccount")) + " ( " + socialName + " )";
    if (FightValue)
        FightValue->text = account ? LocalizationText::GetFormat("UI_EnterScene_MaxFightValue", data.FightValue)
                                   : LocalizationText::GetFormat("UI_EnterScene_MaxFightValue", "???");
    if (LastLogin)
        LastLogin->text =
            account ? GetLastLoginString(data.LastLogin) : LocalizationText::Get("UI_Friend_LastLogin") + " ???";
    AccountSubInfoUI::SetHeadIcon(data.HeadPic, data.HeadFrame, HeadPic.Get(), HeadFrame.Get());
    ShowUsed();
    // The parent of the mark is switched, not the mark itself, so ShowUsed can set the mark
    // independently.
    if (Used && Used->transform().parent()) Used->transform().parent()->gameObject().SetActive(account);
}

void FriendObject::ShowUsed() {
    if (Used)
        Used->SetActive(_FriendData && _FriendData->FriendInfo &&
                        FriendManager::IsGiftedToday(_FriendData->FriendInfo->LastGift));
}

void FriendObject::OnSendEnergy() {
    FriendManager* friends = FriendManager::Instance();
    if (!friends || !_FriendData || !_FriendData->FriendInfo || !HasAccount(*_FriendData) ||
        FriendManager::IsGiftedToday(_FriendData->FriendInfo->LastGift))
        return;
    // The row may hold another friend by the time the answer arrives; ShowUsed reads the current
    // record, so the mark fits whoever is shown.
    friends->SendGift(_FriendData->FriendInfo->FBID, Bind([](FriendObject& row, bool) { row.ShowUsed(); }));
}

} // namespace Game
