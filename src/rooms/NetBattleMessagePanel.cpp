/*
 * Sends quick messages, keeps the latest one of each account and draws them as bubbles beside the
 * overlay's rows. A pick in the menu goes to the room and into NetIDMessageDataMap; a received one
 * goes into the same map through OnMessage. DisplayMessage matches the map to the rows by ScoreID,
 * and Update repeats it while NextUpdateTime has not passed. Start has to fill the two part lists
 * first, since drawing works on them.
 */
#include "rooms/NetBattleMessagePanel.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "engine/assets/RefFields.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

ENG_RECORD_DEFINE(NetBattleMessagePanel, ENG_FIELD(MessageList), ENG_FIELD(MessageSelect), ENG_FIELD(MessageTypeList),
                  ENG_FIELD(KingBattlePanel), ENG_FIELD(NextSendMessageTime), ENG_FIELD(NextUpdateTime),
                  ENG_FIELD(MessageSelectButton))

namespace {

float Now() {
    return static_cast<float>(eng::Time::time());
}

// The send time is a 32-bit float: a send a full interval later must not be refused by its rounding.
constexpr float kClockSlack = 1e-3f;

// This player's account id: the room link's account, else the client's.
std::string OwnAccountID() {
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    // A link with an account decides alone: if that account has no data the id is empty, and the
    // client's record is not tried.
    const AccountData* data =
        link && link->Account ? link->Account->AccountData.get() : NetBattleMessagePanel::AccountRecord();
    return data && data->Info ? data->Info->_id.value_or(std::string()) : std::string();
}

// Shows or hides one part of a bubble: its own object, or the component when the part sits on the bubble itself.
void ShowPart(eng::Component* inPart, const eng::GameObject* inBubble, bool inShow) {
    if (!inPart) return;
    // Switching off the object of a part that sits on the bubble itself would hide the whole
    // bubble, so there only the component is switched.
    if (&inPart->gameObject() == inBubble)
        inPart->SetEnabled(inShow);
    else
        inPart->gameObject().SetActive(inShow);
}

void SetActive(const eng::Ref<eng::GameObject>& inObject, bool inActive) {
    if (eng::GameObject* object = inObject.Get()) object->SetActive(inActive);
}

} // namespace

void NetBattleMessagePanel::Start() {
    MessageUIList.clear();
    // One entry is made for each listed object, so a position means the same bubble in both lists.
    for (const auto& bubble : MessageList)
        MessageUIList.emplace_back(bubble.Get());
    MessageTypeUIList.clear();
    for (const auto& entry : MessageTypeList)
        MessageTypeUIList.emplace_back(entry.Get());
    for (int i = 0; i < static_cast<int>(MessageTypeList.size()); ++i)
        eng::ui::Listen(MessageTypeList[static_cast<std::size_t>(i)], *this, &NetBattleMessagePanel::OnSendMessage, i);
    eng::ui::Listen(MessageSelectButton, *this, &NetBattleMessagePanel::OnOpenMessageSelect);
    SetActive(MessageSelect, false);
    for (const auto& bubble : MessageList)
        SetActive(bubble, false);
}

void NetBattleMessagePanel::Update() {
    // Each draw moves NextUpdateTime on by RedrawSeconds, so a draw at 10.0 lets frames up to 11.0
    // draw again and move it further.
    if (NextUpdateTime >= Now()) DisplayMessage();
}

void NetBattleMessagePanel::OnOpenMessageSelect() {
    SetActive(MessageSelect, true);
    RefreshOverlayTexts();
}

void NetBattleMessagePanel::OnSendMessage(int inIndex) {
    const float now = Now();
    if (NextSendMessageTime > now + kClockSlack) return;
    // The interval starts even when no room control is there to send: a pick at 50.0 blocks the
    // next until about 52.1.
    NextSendMessageTime = now + SendIntervalSeconds;
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (RoomControl* control = link ? link->RoomControl.Get() : nullptr) control->SendBattleMessage(inIndex);
    Store(OwnAccountID(), inIndex);
    SetActive(MessageSelect, false);
    DisplayMessage();
    RefreshOverlayTexts();
}

void NetBattleMessagePanel::OnMessage(const std::string& inSenderID, int inIndex) {
    if (inIndex < 0 || inIndex >= static_cast<int>(MessageTypeList.size())) {
        eng::log::Warning("room: quick message {} from {} is not one of the {} quick messages", inIndex, inSenderID,
                          MessageTypeList.size());
        return;
    }
    // Only stored here; the bubble changes at the next DisplayMessage.
    Store(inSenderID, inIndex);
    RefreshOverlayTexts();
}

void NetBattleMessagePanel::DisplayMessage() {
    Game::KingBattlePanel* overlay = KingBattlePanel.Get();
    if (!overlay || MessageUIList.empty()) return;
    const float now = Now();
    NextUpdateTime = now + RedrawSeconds;
    for (std::size_t i = 0; i < MessageUIList.size(); ++i) {
        MessageUI& bubble = MessageUIList[i];
        eng::GameObject* bubbleObject = bubble.UIObject.Get();
        if (!bubbleObject) continue;
        const NetMessageData* shown = nullptr;
        if (i < overlay->ScoreRecords.size()) {
            // The row's ScoreID has to equal the account id the message was stored under, or the
            // row shows nothing.
            const auto found = NetIDMessageDataMap.find(overlay->ScoreRecords[i].ScoreID);
            if (found != NetIDMessageDataMap.end() && found->second.IsShow(now)) shown = &found->second;
        }
        // A row without a message takes the list size as its index, so one check hides it together
        // with an index out of range: with 6 messages, 6 >= 6 hides the bubble.
        const auto index = shown ? static_cast<std::size_t>(shown->MessageIndex) : MessageTypeUIList.size();
        if (index >= MessageTypeUIList.size()) {
            bubbleObject->SetActive(false);
            continue;
        }
        bubbleObject->SetActive(true);
        const MessageUI& type = MessageTypeUIList[index];
        // A bubble serves both kinds of message, so each branch also hides the part the other one
        // shows.
        if (type.LocalizationText) {
            if (eng::ui::Text* text = bubble.Message.Get()) text->text = LocalizationText::Get(type.LocalizationKey());
            ShowPart(bubble.Message.Get(), bubbleObject, true);
            ShowPart(bubble.Icon.Get(), bubbleObject, false);
        } else {
            if (eng::ui::Image* icon = bubble.Icon.Get(); icon && type.Icon) icon->sprite = type.Icon->activeSprite();
            ShowPart(bubble.Icon.Get(), bubbleObject, true);
            ShowPart(bubble.Message.Get(), bubbleObject, false);
        }
    }
}

void NetBattleMessagePanel::Store(const std::string& inID, int inIndex) {
    // A new message replaces the account's earlier one and restarts its time.
    NetMessageData& data = NetIDMessageDataMap[inID];
    data.MessageIndex = inIndex;
    data.ShowTime = Now() + NetMessageData::ShowSeconds;
}

void NetBattleMessagePanel::RefreshOverlayTexts() {
    if (Game::KingBattlePanel* overlay = KingBattlePanel.Get()) overlay->StartDrawCallTextProcess();
}

} // namespace Game
