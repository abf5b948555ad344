/*
 * Shows one chat channel at a time from _Lines, a copy taken from ChatManager, and sends typed
 * lines into it. Query replies, tab changes, the language picker and blocking a player all end in
 * RefershMsg, which rebuilds the copy and the list's count. DisplayItem reads rows from that copy
 * by index, so the two must change together. A coroutine repeats the query while the panel is
 * enabled.
 */
#include "social/ui/ChatPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Time.h"
#include "net/http/WWWError.h"
#include "social/data/ChatData.h"
#include "social/ui/ChatLanguageSelectPanel.h"
#include "social/ui/widgets/ChatItem.h"
#include "social/ui/widgets/ChatItemGroup.h"

namespace Game {

ENG_RECORD_DEFINE(ChatPanel, ENG_LISTED_FIELDS(GC_CHAT_PANEL_FIELDS))

void ChatPanel::ShowPanel(std::function<void(ChatPanel&)> then) {
    Open(PanelCanvas::Top, std::move(then));
}

void ChatPanel::OnAwake() {
    ListCells(ChatLoopScrollRect.Get(), ChatItemGroup.Get(), &ChatPanel::DisplayItem);
    Listen(Send, &ChatPanel::OnSend);
    Listen(Tab_Complex, &ChatPanel::OnTab_Complex);
    Listen(Tab_Guild, &ChatPanel::OnTab_Guild);
    Listen(Tab_System, &ChatPanel::OnTab_System);
    Listen(Tab_Room, &ChatPanel::OnTab_Room);
    Listen(ToButtom, &ChatPanel::OnToButtom);
    Listen(ChangeLanguageBtn, &ChatPanel::OnChangeLanguage);
    Query(true);
}

void ChatPanel::OnEnable() {
    HighLightButtonByChannel();
    // Opening with the guild tab already selected counts as reading it, just as tapping the tab
    // does.
    if (_NowChannel == Game::ChatManager::Channel::Guild) SeeGuildChannel();
    if (gameObject().activeInHierarchy()) refresh_ = StartCoroutine(RefreshRoutine());
}

void ChatPanel::OnDisable() {
    StopCoroutine(refresh_);
}

void ChatPanel::Update() {
    if (ToButtom && ChatLoopScrollRect) ToButtom->gameObject().SetActive(!ChatLoopScrollRect->IsAtEnd());
}

eng::Routine ChatPanel::RefreshRoutine() {
    while (true) {
        const double now = eng::Time::realtimeSinceStartup();
        // Checked about once a second in real time, so a changed time scale has no effect.
        // _RefreshTime outlives a disable, so closing and reopening quickly does not trigger an
        // extra periodic query.
        if (now - _RefreshTime >= Game::ChatManager::RefreshTime_Fast) {
            _RefreshTime = now;
            // Passing false leaves a player who has scrolled up to older lines where they are.
            Query(false);
        }
        co_yield eng::WaitRealSeconds{1.0f};
    }
}

void ChatPanel::Query(bool isToButtom) {
    if (Game::ChatManager* chat = Manager<Game::ChatManager>())
        chat->QueryMsg(Bind(&ChatPanel::RefershMsg, isToButtom));
}

void ChatPanel::RefershMsg(bool isToButtom) {
    ClientServices::Current().Get<LobbyLinks>().RefreshChatLine();
    Game::ChatManager* chat = Manager<Game::ChatManager>();
    _Lines.clear();
    if (chat) {
        // The language choice matters only in the Complex channel; the other channels ignore
        // NowLanguage.
        const bool languageView =
            _NowChannel == Game::ChatManager::Channel::Complex && NowLanguage != Languages::COMPLEX;
        if (auto* held = languageView ? nullptr : chat->ChannelLines(_NowChannel)) {
            // Held lines are filtered in place before the copy, so blocked players leave the
            // manager's list as well. In the other branch only the panel's copy is filtered.
            Game::ChatManager::DropBlocked(*held);
            _Lines = *held;
        } else {
            _Lines = chat->ChatDatas(_NowChannel);
            Game::ChatManager::DropBlocked(_Lines);
        }
    }
    if (!ChatLoopScrollRect) return;
    // Has to be read before the count changes, because new lines move the end and a player who was
    // following it would no longer seem to be there.
    const bool atEnd = ChatLoopScrollRect->IsAtEnd();
    ChatLoopScrollRect->SetTotalCount(static_cast<int>(_Lines.size()));
    if (_Lines.empty()) {
        ChatLoopScrollRect->RefillCells(0);
        return;
    }
    if (atEnd || isToButtom) OnToButtom();
}

void ChatPanel::OnToButtom() {
    if (!ChatLoopScrollRect) return;
    // Starts the fill so that the last lines are in view. If LinesShownAtTheEnd were 6, 20 lines
    // would start at 14, while 4 lines would give -2 and are held at 0.
    ChatLoopScrollRect->RefillCells(std::max(0, static_cast<int>(_Lines.size()) - LinesShownAtTheEnd));
}

void ChatPanel::HighLightButtonByChannel() {
    using Channel = Game::ChatManager::Channel;
    const std::pair<eng::GameObject*, Channel> marks[] = {{Select_Complex.Get(), Channel::Complex},
                                                          {Select_Guild.Get(), Channel::Guild},
                                                          {Select_System.Get(), Channel::System},
                                                          {Select_Room.Get(), Channel::Room}};
    for (const auto& [mark, channel] : marks)
        if (mark) mark->SetActive(channel == _NowChannel);
}

void ChatPanel::SetChannel(Game::ChatManager::Channel inChannel) {
    // Set first, since both calls below read _NowChannel.
    _NowChannel = inChannel;
    HighLightButtonByChannel();
    RefershMsg(true);
}

void ChatPanel::SeeGuildChannel() {
    // Noting the newest guild line as seen goes together with clearing the lobby's reminder.
    if (Game::ChatManager* chat = Manager<Game::ChatManager>()) chat->LastGuildMsg = chat->GetLastGuildChatData();
    ClientServices::Current().Get<LobbyLinks>().ClearChatReminder();
}

void ChatPanel::OnTab_Complex() {
    SetChannel(Game::ChatManager::Channel::Complex);
}

void ChatPanel::OnTab_System() {
    SetChannel(Game::ChatManager::Channel::System);
}

void ChatPanel::OnTab_Room() {
    SetChannel(Game::ChatManager::Channel::Room);
}

void ChatPanel::OnTab_Guild() {
    const AccountData* data = AccountRecord();
    // Without a guild the message is shown and the current channel stays selected.
    if (!data || !data->Info || data->Info->Guild.empty()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_NoGuild"));
        return;
    }
    SeeGuildChannel();
    SetChannel(Game::ChatManager::Channel::Guild);
}

void ChatPanel::OnChangeLanguage() {
    if (ChangeLanguage) {
        ChangeLanguage->SetActive(true);
        return;
    }
    ChatLanguageSelectPanel::ShowPanel();
}

void ChatPanel::OnSend() {
    using Channel = Game::ChatManager::Channel;
    // These two channels are read-only for the player.
    if (_NowChannel == Channel::System || _NowChannel == Channel::Room) return;
    if (!Input || Input->text().empty()) return;
    // The filtered text goes back into the input before the cool-down check, so the player sees
    // what will be sent, and a line refused by the cool-down remains there in its filtered form.
    Input->SetText(FilterStaticData::FilterChange(Input->text()));
    if (eng::Time::realtimeSinceStartup() - _SendTime < Game::ChatManager::SendMsgLimitTime) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_ChatSendLimit"));
        return;
    }
    // COMPLEX stands for all languages and cannot label a single line, so the interface language
    // is sent instead.
    const Languages language = NowLanguage == Languages::COMPLEX ? LocalizationText::CurrentLanguage() : NowLanguage;
    if (Game::ChatManager* chat = Manager<Game::ChatManager>())
        chat->SendMsg(Input->text(), _NowChannel, language, Bind(&ChatPanel::OnSendAnswer), false);
}

// The server's cool-down refusal is a toast. Any other failure keeps the typed line and the cool-down as they
// were (the request layer has shown its own error), so that the player's text is not lost.
void ChatPanel::OnSendAnswer(std::shared_ptr<WWWError> error) {
    if (error) {
        if (error->ID == Game::ChatManager::Error_SendTimeCDTime)
            FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ChatMsg_ErrCDTime"), true, 0.0f);
        return;
    }
    RefershMsg(false);
    // The cool-down starts only when a send has succeeded, so a failed line can be tried again at
    // once.
    _SendTime = eng::Time::realtimeSinceStartup();
    if (Input) Input->SetText("");
    // Needed after the refresh above, which does not scroll a player reading older lines; this
    // brings the end of the chat into view after a send.
    OnToButtom();
}

void ChatPanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_Lines.size())) return;
    auto* group = cell.GetComponent<Game::ChatItemGroup>();
    if (!group) return;
    ChatItem* row = group->SetData(_Lines[static_cast<std::size_t>(index)], _NowChannel);
    if (!row) return;
    // Rows are recycled, so each handler is bound only while empty and survives later fills.
    // Neither depends on the line shown, as the row passes that in.
    if (!row->onBanAccount) row->onBanAccount = Bind(&ChatPanel::OnBanAccount);
    if (!row->onHeadClick) row->onHeadClick = Bind(&ChatPanel::OnChatItemClick);
}

void ChatPanel::OnCancelFunctions() {
    if (!ChatLoopScrollRect) return;
    for (ChatItem* row : ChatLoopScrollRect->gameObject().GetComponentsInChildren<ChatItem>(true))
        row->OnCancelFunctions();
}

void ChatPanel::OnChatItemClick(std::shared_ptr<ChatData>) {
    OnCancelFunctions();
}

void ChatPanel::OnBanAccount(const std::string& inName) {
    // The lobby's chat line is cleared as well, since it may be showing the player being blocked.
    ClientServices::Current().Get<LobbyLinks>().ClearChatLine();
    auto& blocked = Game::ChatManager::Blacklist();
    // A name already listed is not added twice, and nothing is redrawn for it.
    if (std::find(blocked.begin(), blocked.end(), inName) != blocked.end()) return;
    // Must come before the refresh, whose DropBlocked call then takes this player's lines out.
    blocked.push_back(inName);
    RefershMsg(true);
}

} // namespace Game
