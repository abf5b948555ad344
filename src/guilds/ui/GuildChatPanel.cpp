/*
 * Draws the guild channel from the chat manager's GuildChatDatas and sends the player's own lines
 * to it. Waking and enabling both ask for messages; the answer comes back to RefershMsg, which
 * drops blocked senders, sets the list's count and may scroll, and DisplayItem then fills the
 * cells by index. OnSend and OnSendAnswer share _SendTime as the cool-down clock. The panel keeps
 * no lines itself, so its methods look up the manager afresh and return when there is none.
 */
#include "guilds/ui/GuildChatPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "guilds/data/GuildData.h"
#include "net/http/WWWError.h"
#include "social/ChatManager.h"
#include "social/data/ChatData.h"
#include "social/ui/widgets/ChatItem.h"
#include "social/ui/widgets/ChatItemGroup.h"
#include "social/ui/widgets/MarqueeUIBottom.h"

namespace Game {

ENG_RECORD_DEFINE(GuildChatPanel, ENG_LISTED_FIELDS(GC_GUILD_CHAT_PANEL_FIELDS))

void GuildChatPanel::OnAwake() {
    ListCells(ChatLoopScrollRect.Get(), ChatItemGroup.Get(), &GuildChatPanel::DisplayItem);
    Listen(Send, &GuildChatPanel::OnSend);
    const AccountData* data = AccountRecord();
    if (data && data->Guild) EngineHelper::SetTextValue(Announce.Get(), data->Guild->Announce);
    Query();
}

void GuildChatPanel::OnEnable() {
    Query();
}

void GuildChatPanel::Query() {
    // The bound true is toBottom, so the answer to a query scrolls to the newest line even when
    // the player had scrolled up.
    if (Game::ChatManager* chat = Manager<Game::ChatManager>()) chat->QueryMsg(Bind(&GuildChatPanel::RefershMsg, true));
}

void GuildChatPanel::DisplayItem(eng::GameObject& cell, int index) {
    Game::ChatManager* chat = Manager<Game::ChatManager>();
    // The count was given to the list at the last RefershMsg, while the lines belong to the chat
    // manager and may have changed since; an index out of range leaves the cell as it is.
    if (!chat || index < 0 || index >= static_cast<int>(chat->GuildChatDatas.size())) return;
    auto* group = cell.GetComponent<Game::ChatItemGroup>();
    if (!group) return;
    ChatItem* row =
        group->SetData(chat->GuildChatDatas[static_cast<std::size_t>(index)], Game::ChatManager::Channel::Guild);
    if (!row) return;
    // A row may come back here with its handlers already set, so they are bound only when empty.
    // One binding is enough, because the name or line concerned arrives as an argument.
    if (!row->onBanAccount) row->onBanAccount = Bind(&GuildChatPanel::OnBanAccount);
    if (!row->onHeadClick) row->onHeadClick = Bind(&GuildChatPanel::OnChatItemClick);
}

void GuildChatPanel::RefershMsg(bool toBottom) {
    Game::ChatManager* chat = Manager<Game::ChatManager>();
    if (!chat) return;
    auto& lines = chat->GuildChatDatas;
    Game::ChatManager::DropBlocked(lines);
    if (!ChatLoopScrollRect) return;
    // Read before the count changes, so that it tells where the player stood before the new lines
    // came in.
    const bool atEnd = ChatLoopScrollRect->IsAtEnd();
    ChatLoopScrollRect->SetTotalCount(static_cast<int>(lines.size()));
    if (lines.empty()) {
        ChatLoopScrollRect->RefillCells(0);
        return;
    }
    if (atEnd || toBottom) OnToButtom();
}

void GuildChatPanel::OnToButtom() {
    Game::ChatManager* chat = Manager<Game::ChatManager>();
    if (!chat || !ChatLoopScrollRect) return;
    // The refill is given the line count, one past the last index: with 12 lines it gets 12.
    ChatLoopScrollRect->RefillCells(std::max(0, static_cast<int>(chat->GuildChatDatas.size())));
}

void GuildChatPanel::OnSend() {
    if (!Input || Input->text().empty()) return;
    // The filtered text goes back into the box before the cool-down test, so the player sees
    // exactly what will be sent, and a refused line stays there already filtered.
    Input->SetText(FilterStaticData::FilterChange(Input->text()));
    // The wait counts from the answer to the last send, not from the tap: with a limit of 5 and an
    // answer at 100 s, a send at 104 s is refused and one at 105 s goes through.
    if (eng::Time::realtimeSinceStartup() - _SendTime < Game::ChatManager::SendMsgLimitTime) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_ChatSendLimit"));
        return;
    }
    Game::ChatManager* chat = Manager<Game::ChatManager>();
    if (!chat) return;
    chat->SendMsg(Input->text(), Game::ChatManager::Channel::Guild, Languages::COMPLEX,
                  Bind(&GuildChatPanel::OnSendAnswer), false);
}

// A refused or failed send keeps the typed line so that it is not lost; a sent one empties the box. Either way
// (but the cool-down refusal) the list is redrawn and the send time taken.
void GuildChatPanel::OnSendAnswer(std::shared_ptr<WWWError> error) {
    if (error && error->ID == Game::ChatManager::Error_SendTimeCDTime) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ChatMsg_ErrCDTime"), true, 0.0f);
        return;
    }
    // False is enough here, since OnToButtom below scrolls in any case; this call is needed to
    // drop blocked lines and set the new count first.
    RefershMsg(false);
    _SendTime = eng::Time::realtimeSinceStartup();
    if (!error && Input) Input->SetText("");
    OnToButtom();
}

void GuildChatPanel::OnChatItemClick(std::shared_ptr<ChatData>) {
    if (!ChatLoopScrollRect) return;
    for (ChatItem* row : ChatLoopScrollRect->gameObject().GetComponentsInChildren<ChatItem>(true))
        row->OnCancelFunctions();
}

void GuildChatPanel::OnBanAccount(const std::string& inName) {
    if (auto* bottom = eng::Engine::Current().FindObjectOfType<MarqueeUIBottom>()) bottom->ClearMessage();
    auto& blocked = Game::ChatManager::Blacklist();
    // Keeps one entry per name. A name already blocked ends here without a redraw, though the
    // marquee has been cleared by then.
    if (std::find(blocked.begin(), blocked.end(), inName) != blocked.end()) return;
    blocked.push_back(inName);
    RefershMsg(true);
}

} // namespace Game
