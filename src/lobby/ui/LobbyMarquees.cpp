// The lobby main screen's two marquees: the scrolling system marquee (server texts and the item and rune lines of
// the chat's system lines) and the bottom chat line.
#include <algorithm>

#include "account/model/AccountManager.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "social/ChatManager.h"
#include "social/ui/widgets/PlayerText.h"

namespace Game {

namespace {

// Where the system marquee's first line must have run to before another system line joins a full bar.
constexpr float kRoomEdge = -300.0f;
// A bar holding more lines than this waits for room.
constexpr std::size_t kRoomLines = 3;
// The system lines the marquee starts again with.
constexpr int kRestartLines = 5;
// The bottom chat line looks at this many newest world lines.
constexpr int kBottomLines = 4;

const eng::Color kServerTextColor = eng::Color::Opaque(1, 235.0f / 255.0f, 4.0f / 255.0f);
const eng::Color kPlayerNameColor = eng::Color::Opaque(0, 0.8f, 0);
const eng::Color kLineColor = eng::Color::Opaque(1, 1, 1);

Game::ChatManager* ChatModel() {
    GameControl* control = GameControl::Existing();
    return control && control->AccountManager ? control->AccountManager->ChatManager.get() : nullptr;
}

std::string TaggedPlayerName(std::string_view name) {
    return EngineHelper::AddColorTag(PlayerText(name), kPlayerNameColor);
}

bool IsItemOrRuneLine(const ChatData& line) {
    const auto& sender = line.ChatMsg.SenderAccountID;
    return sender == ChatManager::GetItemSender || sender == ChatManager::RuneMaxSender;
}

} // namespace

std::optional<std::string> LobbyMainUIControl::SystemLineText(const ChatData& inLine) {
    const auto parts = DataTable::SplitList(inLine.ChatMsg.Content);
    const auto& sender = inLine.ChatMsg.SenderAccountID;
    if (sender == ChatManager::GetItemSender) {
        if (parts.size() < 2) return std::nullopt;
        const auto shop = NewStoreStaticData::GetStaticData(parts[1]);
        const std::string label = shop ? shop->Name() : LocalizationText::Get(parts[1]);
        return EngineHelper::AddColorTag(
                   LocalizationText::GetFormat("UI_Chat_GetItemMsg", TaggedPlayerName(parts[0]), label), kLineColor) +
               ChatManager::ItemGetChar(inLine.GetItemIDs()) + " ";
    }
    if (sender == ChatManager::RuneMaxSender) {
        if (parts.size() < 3 || !ItemStaticData::GetStaticData(parts[1])) return std::nullopt;
        return EngineHelper::AddColorTag(LocalizationText::GetFormat("UI_Chat_RuneMaxMsg", TaggedPlayerName(parts[0]),
                                                                     ChatManager::ItemGetChar({parts[1]}), parts[2]),
                                         kLineColor);
    }
    return std::nullopt;
}

void LobbyMainUIControl::ProcessMarqueeBar() {
    Game::ChatManager* chat = ChatModel();
    Game::MarqueeUIControl* bar = MarqueeUIControl_System.Get();
    if (!chat || !bar) return;
    const float now = static_cast<float>(eng::Time::time());
    // 1. Server texts whose interval has passed; records with one text share one time.
    for (const auto& record : chat->MarqueeMessageList) {
        if (!record) continue;
        const auto cd = _MarqueeMessageCD.find(record->MarqueeMsg);
        if (cd != _MarqueeMessageCD.end() && cd->second > now) continue;
        bar->AddMarqueeMessage(EngineHelper::AddColorTag(record->MarqueeMsg, kServerTextColor), true);
        _MarqueeMessageCD[record->MarqueeMsg] = now + static_cast<float>(record->Interval);
    }
    // 2. Room: a full bar whose first line is still in view takes no system line.
    std::erase_if(bar->MarqueeMessages, [](const eng::Ref<eng::ui::Text>& line) { return !line; });
    const auto& lines = bar->MarqueeMessages;
    if (!lines.empty()) {
        const eng::ui::Text* first = lines.front().Get();
        const float x = eng::ui::RectTransform::Of(first->gameObject()).anchoredPosition.x;
        if (x > kRoomEdge - first->preferredWidth() && lines.size() > kRoomLines) return;
    }
    // 3. Position: past the end (or at the very start) the marquee starts again with the last five lines.
    const int count = static_cast<int>(chat->SystemDatas.size());
    if (marqueeLastIndex < 1 || marqueeLastIndex > count - 1) {
        marqueeLastIndex = count - kRestartLines;
        if (marqueeLastIndex < 0) return;
    }
    // 4. The line is used up whether it shows or not.
    const auto line = chat->SystemDatas[static_cast<std::size_t>(marqueeLastIndex)];
    ++marqueeLastIndex;
    if (!line) return;
    // 5, 6.
    if (auto text = SystemLineText(*line)) bar->AddMarqueeMessage(*text, false);
}

void LobbyMainUIControl::ProcessMarqueeMessage() {
    GameControl* control = GameControl::Existing();
    Game::ChatManager* chat = ChatModel();
    if (!control || !control->GameReady || !control->IsShowMarquee || !chat || chat->NormalChatDatas.empty()) return;
    auto showAtBottom = [this](const std::string& text) {
        if (eng::Animator* background = animator.Get()) background->gameObject().SetActive(true);
        if (Game::MarqueeUIBottom* bottom = MarqueeUIBottom.Get()) {
            bottom->ClearMessage();
            bottom->AddMarqueeMessage(text, false);
        }
    };
    const auto& lines = chat->NormalChatDatas;
    const int count = static_cast<int>(lines.size());
    for (int index = std::max(0, count - kBottomLines); index < count; ++index) {
        const auto& line = lines[static_cast<std::size_t>(index)];
        if (!line) continue;
        if (IsItemOrRuneLine(*line)) {
            const auto text = SystemLineText(*line);
            if (!text) continue;
            showAtBottom(*text);
            if (Game::MarqueeUIControl* bar = MarqueeUIControl_System.Get()) bar->AddMarqueeMessage(*text, false);
            continue;
        }
        const auto& msg = line->ChatMsg;
        if (ChatManager::IsBlockedSender(*line)) continue;
        showAtBottom(PlayerText(msg.SenderName) + ":" + PlayerText(msg.Content));
    }
}

void LobbyMainUIControl::ReSetMarquee() {
    GameControl* control = GameControl::Existing();
    Game::MarqueeUIControl* bar = MarqueeUIControl_System.Get();
    eng::GameObject* holder = bar ? bar->gameObject().parent() : nullptr;
    if (!holder) return;
    holder->SetActive(control && control->CustomSetting && control->CustomSetting->IsMarquee());
}

void LobbyMainUIControl::ClearMarqueeUIBottom() {
    if (Game::MarqueeUIBottom* bottom = MarqueeUIBottom.Get()) bottom->ClearMessage();
}

} // namespace Game
