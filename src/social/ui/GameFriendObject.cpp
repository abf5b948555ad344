/*
 * Shows one player in a row shared by four lists and forwards its buttons to callbacks the owner
 * sets. SetFriendData stores the record and fills the texts, then SetLayout picks the buttons for
 * the list. The handlers send either the whole record or just its id, and the row itself changes
 * no friend data.
 */
#include "social/ui/GameFriendObject.h"

#include <string>
#include <utility>

#include "account/data/AccountSubInfo.h"
#include "social/AccountSubInfoUI.h"
#include "social/FriendManager.h"
#include "social/data/GameFriendData.h"
#include "social/ui/FriendObject.h"
#include "social/ui/PlayerCardPanel.h"

namespace Game {

namespace {
void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
// A button and its caption are shown and hidden together.
void ShowButton(const eng::Ref<eng::ui::Button>& button, const eng::Ref<eng::ui::Text>& caption, bool on) {
    if (button) button->gameObject().SetActive(on);
    if (caption) caption->gameObject().SetActive(on);
}
} // namespace

ENG_RECORD_DEFINE(GameFriendObject, ENG_LISTED_FIELDS(GC_GAME_FRIEND_OBJECT_FIELDS))

void GameFriendObject::OnAwake() {
    Listen(DeleteButton, &GameFriendObject::OnDeleteFriend);
    Listen(RejectButton, &GameFriendObject::OnRejectAsk);
    Listen(AgreeButton, &GameFriendObject::OnAgreeAsk);
    Listen(GiftButton, &GameFriendObject::OnSendGift);
    Listen(RemoveButton, &GameFriendObject::OnRemoveBlack);
    Listen(AddButton, &GameFriendObject::OnAddFriend);
    Listen(RowButton, &GameFriendObject::OnClick);
}

// The record is replaced even when its Info is missing; in that case the earlier texts remain and
// a tap opens no card.
void GameFriendObject::SetFriendData(std::shared_ptr<Game::GameFriendData> inData) {
    _FriendData = std::move(inData);
    if (!_FriendData || !_FriendData->Info) return;
    const AccountSubInfo& info = *_FriendData->Info;
    SetText(Name, info.Name);
    SetText(GuildName, info.GName);
    // The row shows the level in its fight-value text.
    SetText(FightValue, std::to_string(info.Level));
    SetText(LastLogin, FriendObject::GetLastLoginString(info.LastLogin));
    AccountSubInfoUI::SetHeadIcon(info.HeadPic, info.HeadFrame, HeadPic.Get(), HeadFrame.Get());
}

// Call this after SetFriendData, since the gift cover is read from the stored record. Every button
// is set on each call, so a recycled row keeps none from its former layout: AskList leaves just
// reject and agree.
void GameFriendObject::SetLayout(ELayout inLayout) {
    ShowButton(DeleteButton, DeleteButtonText, inLayout == ELayout::FriendList);
    ShowButton(GiftButton, GiftButtonText, inLayout == ELayout::FriendList);
    ShowButton(RejectButton, RejectButtonText, inLayout == ELayout::AskList);
    ShowButton(AgreeButton, AgreeButtonText, inLayout == ELayout::AskList);
    ShowButton(RemoveButton, RemoveButtonText, inLayout == ELayout::BlackList);
    ShowButton(AddButton, AddButtonText, inLayout == ELayout::AddFriendList);
    // Only the friend list touches the cover; in the other layouts it stays as it was. A row
    // without a record shows no cover.
    if (inLayout == ELayout::FriendList && GiftHide)
        GiftHide->SetActive(_FriendData && FriendManager::IsGiftedToday(_FriendData->LastGift));
}

// An unset callback or an empty row makes the button do nothing, so an owner sets only the
// callbacks its list needs.
void GameFriendObject::PassData(const DataCallback& callback) const {
    if (_FriendData && callback) callback(_FriendData);
}

// The same guard as PassData, for requests that need only the player's id.
void GameFriendObject::PassId(const IdCallback& callback) const {
    if (_FriendData && callback) callback(_FriendData->AID());
}

void GameFriendObject::OnDeleteFriend() {
    PassData(onDeleteFriend);
}
void GameFriendObject::OnAddFriend() {
    PassData(onAddFriend);
}
void GameFriendObject::OnSendGift() {
    PassId(onSendGift);
}
void GameFriendObject::OnAgreeAsk() {
    PassId(onAgreeAsk);
}
void GameFriendObject::OnRejectAsk() {
    PassId(onRejectAsk);
}
void GameFriendObject::OnRemoveBlack() {
    PassId(onRemoveBlack);
}

// The card is looked up by the player's name, not by the id, so Info has to be present.
void GameFriendObject::OnClick() {
    if (!_FriendData || !_FriendData->Info) return;
    PlayerCardPanel::ShowPanel(_FriendData->Info->Name, nullptr);
}

} // namespace Game
