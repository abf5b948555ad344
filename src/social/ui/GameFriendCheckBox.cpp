/*
 * Shows the summary of one found player and hands that player to the owner's onAddFriend when the
 * add button is pressed. SetFriendData must come first, because the button passes on the record it
 * stored.
 */
#include "social/ui/GameFriendCheckBox.h"

#include <string>
#include <utility>

#include "account/data/AccountSubInfo.h"
#include "social/AccountSubInfoUI.h"
#include "social/data/GameFriendData.h"
#include "social/ui/FriendObject.h"

namespace Game {

ENG_RECORD_DEFINE(GameFriendCheckBox, ENG_LISTED_FIELDS(GC_GAME_FRIEND_CHECK_BOX_FIELDS))

void GameFriendCheckBox::OnAwake() {
    Listen(AddButton, &GameFriendCheckBox::OnAddFriend);
    Listen(CloseButton, &GameFriendCheckBox::Hide);
}

// Without a record or its Info the old texts and picture stay, though the stored record is already
// replaced.
void GameFriendCheckBox::SetFriendData(std::shared_ptr<Game::GameFriendData> inData) {
    _FriendData = std::move(inData);
    if (!_FriendData || !_FriendData->Info) return;
    const AccountSubInfo& info = *_FriendData->Info;
    if (Name) Name->text = info.Name;
    if (GuildName) GuildName->text = info.GName;
    if (FightValue) FightValue->text = std::to_string(info.FightValue);
    if (LastLogin) LastLogin->text = FriendObject::GetLastLoginString(info.LastLogin);
    AccountSubInfoUI::SetHeadIcon(info.HeadPic, info.HeadFrame, HeadPic.Get(), HeadFrame.Get());
}

void GameFriendCheckBox::OnAddFriend() {
    if (_FriendData && onAddFriend) onAddFriend(_FriendData);
}

} // namespace Game
