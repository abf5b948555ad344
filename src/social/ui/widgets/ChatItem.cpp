/*
 * Fills one recycled chat row and handles the taps on it. SetData stores the line and calls
 * Refresh, which resets what the previous line left behind, then writes the name, text, buttons,
 * head and time. Invitations show a room and a scene, while other lines get their text from
 * LineText, which turns system announcements into localized sentences. The button handlers act on
 * the _ChatData and sceneStaticData of the latest Refresh, and both may be null.
 */
#include "social/ui/widgets/ChatItem.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/IconAsyncControl.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/input/Input.h"
#include "events/data/Screens.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildLinks.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "rooms/MatchRoomControl.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "social/AccountSubInfoUI.h"
#include "social/FriendManager.h"
#include "social/data/ChatData.h"
#include "social/data/HeadPicStaticData.h"
#include "social/data/Screens.h"
#include "social/ui/widgets/PlayerText.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(ChatItem, ENG_LISTED_FIELDS(GC_CHAT_ITEM_FIELDS))

namespace {

const eng::Color kNameColor = eng::Color::Opaque(0, 0.5f, 0.29f);
constexpr const char* kChatBattlePassFlag = "BattlePass";

std::string Named(std::string_view name) {
    return EngineHelper::AddColorTag(PlayerText(name), kNameColor);
}

std::string Red(const std::string& text) {
    return EngineHelper::AddColorTag(text, eng::Color::red);
}

// Without account data or a level row the level is 0, so only scenes with a MinLevel of 0 or less
// pass CanJoinRoom.
int PlayerLevel(const AccountData* data) {
    const auto level = data ? data->NowLevel() : nullptr;
    return level ? level->Level : 0;
}

// The name of the custom-store gift of the id in the display language, when the store's reply holds it.
std::optional<std::string> GiftName(const std::string& giftId) {
    const CustomStoreManager* store = ChatItem::Manager<CustomStoreManager>();
    const auto& net = store ? store->_NetCustomStore : nullptr;
    const auto gift = net ? net->GetGift(giftId) : nullptr;
    if (!gift) return std::nullopt;
    return gift->Info.GetName(LocalizationText::CurrentLanguage());
}

// A guild announcement of a guild quest: "name-<event>-<quest id>".
std::optional<std::string> GuildQuestText(const std::vector<std::string>& fields) {
    // Returning nullopt for too few fields, an unknown quest or an unknown event lets LineText
    // fall back to showing the content as it came.
    if (fields.size() <= 2) return std::nullopt;
    const auto quest = GuildActivityQuestStaticData::GetStaticData(fields[2]);
    if (!quest) return std::nullopt;
    const char* key = nullptr;
    if (fields[1] == ChatManager::GuildQuestGet) key = "UI_GuildActivityQuest_GetQuestMsg";
    if (fields[1] == ChatManager::GuildQuestGiveUp) key = "UI_GuildActivityQuest_GiveUpQuestMsg";
    if (fields[1] == ChatManager::GuildQuestResolve) key = "UI_GuildActivityQuest_ResloveQuestMsg";
    if (fields[1] == ChatManager::GuildQuestReset) key = "UI_GuildActivityQuest_ResetQuestMsg";
    if (!key) return std::nullopt;
    return LocalizationText::GetFormat(key, PlayerText(fields[0]), quest->Level, quest->Name);
}

// Refresh reads RoomID and RoomLevel for these two types instead of composing a text from the
// content.
bool IsInvitation(const ChatData& line) {
    return line.ChatMsg.MsgType == "Room" || line.ChatMsg.MsgType == "GuildRoom";
}

} // namespace

void ChatItem::OnAwake() {
    // A layout element assigned in the template wins; otherwise the one on this object is used, if
    // it has one.
    if (!LayoutElement) LayoutElement.Reset(gameObject().GetComponent<eng::ui::LayoutElement>());
    Listen(HeadButton, &ChatItem::OnHeadClick);
    Listen(AddFriendButton, &ChatItem::OnAddFriend);
    Listen(BlackListButton, &ChatItem::OnAddBlackList);
    Listen(ReportButton, &ChatItem::OnReport);
    Listen(PlayerCardButton, &ChatItem::OnPlayerCard);
    Listen(JoinGuildButton, &ChatItem::OnJoinGuild);
    Listen(GuildJoinButton, &ChatItem::OnJoinRoom);
    Listen(TeleporButton, &ChatItem::OnTelePortToBattlePass);
    OnCancelFunctions();
}

void ChatItem::Update() {
    // The text's preferred height can change after the line is set, so the row height is worked
    // out anew on each update. Invitations have IsDynamicSize off and are not resized here.
    if (IsDynamicSize && LayoutElement && MessageText)
        LayoutElement->preferredHeight = MessageText->preferredHeight() + _FixChatItemHeight;
}

void ChatItem::SetData(std::shared_ptr<ChatData> inChatData, ChatManager::Channel inChannel) {
    _ChatData = std::move(inChatData);
    _NowChannel = inChannel;
    Refresh();
}

std::string ChatItem::LineText(const ChatData& inLine) {
    const auto& msg = inLine.ChatMsg;
    const auto fields = DataTable::SplitList(msg.Content);
    const std::string& sender = msg.SenderAccountID;
    // Guild lines are settled first and never reach the sender cases below. Only a system line in
    // a guild is tried as a quest announcement; the rest show their content through PlayerText.
    if (!msg.Guild.empty()) {
        if (sender == ChatManager::SystemSender)
            if (auto text = GuildQuestText(fields)) return *text;
        return PlayerText(msg.Content);
    }
    if (sender == ChatManager::SystemSender) return Red(msg.Content);
    if (sender == ChatManager::LuckyCatSender) {
        // A lucky-cat line names the player and the gold; with fewer fields it shows as it came.
        if (fields.size() < 2) return PlayerText(msg.Content);
        return LocalizationText::GetFormat("UI_Chat_GetLuckyGoldMsg", Named(fields[0]), Red(fields[1]));
    }
    if (sender == ChatManager::GetItemSender) {
        if (fields.size() <= 2) return PlayerText(msg.Content);
        // The second field is tried as the id of a custom-store gift first; if the store does not
        // know it, it is used as a localization key.
        const std::string source = GiftName(fields[1]).value_or(LocalizationText::Get(fields[1]));
        return LocalizationText::GetFormat("UI_Chat_GetItemMsg", Named(fields[0]), source) +
               ChatManager::ItemGetChar(inLine.GetItemIDs()) + " ";
    }
    if (sender == ChatManager::RuneMaxSender) {
        // The item must exist, as the sentence is built around it. With the fields "A", a known
        // item id and "5", the sentence names A, the item and 5; with an unknown id the raw
        // content is shown.
        if (fields.size() <= 2 || !ItemStaticData::GetStaticData(fields[1])) return PlayerText(msg.Content);
        return LocalizationText::GetFormat("UI_Chat_RuneMaxMsg", Named(fields[0]),
                                           ChatManager::ItemGetChar({fields[1]}), fields[2]);
    }
    return PlayerText(msg.Content);
}

void ChatItem::Refresh() {
    // OnHeadClick may raise the menu, so its template height is saved on the first Refresh only
    // and put back on each one. Saving it every time would take a raised position for the normal
    // one.
    if (FunctionsObject) {
        auto& position = FunctionsObject->transform().localPosition;
        if (!PosSaved) {
            FunctionYPos = position.y;
            PosSaved = true;
        }
        position = {position.x, FunctionYPos, position.z};
    }
    // The menu, the sizing flag and the scene are reset before the null check, so even a row that
    // gets no line keeps nothing of these from its last one. A cleared scene also makes
    // CanJoinRoom false for ordinary lines.
    OnCancelFunctions();
    IsDynamicSize = false;
    sceneStaticData.reset();
    if (!_ChatData) return;
    const auto& msg = _ChatData->ChatMsg;
    EngineHelper::SetTextValue(SenderName.Get(), PlayerText(msg.SenderName));
    if (SenderNameEffect) SenderNameEffect->SetActive(msg.IsBattlePassMember);
    if (TeleporButton) TeleporButton->gameObject().SetActive(msg.SystemBuyBattlePass);
    if (IsInvitation(*_ChatData)) {
        EngineHelper::SetTextValue(MessageText.Get(), PlayerText(msg.RoomID));
        sceneStaticData = SceneStaticData::GetStaticData(msg.RoomLevel);
        EngineHelper::SetTextValue(RoomLevelText.Get(), sceneStaticData ? sceneStaticData->SceneName() : "");
        // CanJoinRoom reads sceneStaticData, so this has to come after the lookup above. An
        // unknown scene therefore shows the blocking object too.
        if (DontJoinButton) DontJoinButton->SetActive(!CanJoinRoom());
    } else {
        IsDynamicSize = true;
        const std::string& sender = msg.SenderAccountID;
        // Outside a guild, the announcing senders get a localized display name in place of the
        // SenderName written above.
        if (msg.Guild.empty()) {
            if (sender == ChatManager::SystemSender) {
                EngineHelper::SetTextValue(SenderName.Get(), LocalizationText::Get("UI_Chat_System"));
            } else if (sender == ChatManager::LuckyCatSender || sender == ChatManager::GetItemSender ||
                       sender == ChatManager::RuneMaxSender) {
                EngineHelper::SetTextValue(SenderName.Get(), LocalizationText::Get("UI_Chat_Niya"));
            }
        }
        EngineHelper::SetTextValue(MessageText.Get(), LineText(*_ChatData));
    }
    SetHead();
    EngineHelper::SetTextValue(TimeText.Get(), _ChatData->CreateTime.ToString("HH:mm"));
}

// A recycled row asks for its new head while the old one may still be loading: a system head drops a player's head
// on its way and the row's guard lets only its latest system head land; a player's head (AccountSubInfoUI) drops
// any system head on its way.
void ChatItem::SetHead() {
    if (!headGuard_) headGuard_ = std::make_shared<IconAsyncControl>();
    const std::string& sender = _ChatData->ChatMsg.SenderAccountID;
    const std::string path = std::string(HeadPicStaticData::IconPath);
    if (ChatManager::IsSystemSender(sender) && HeadPic) {
        AccountSubInfoUI::CancelHeadIcon(HeadPic.Get());
        // Clearing the sprite keeps the previous player's picture from showing on a system line
        // while the new head loads.
        HeadPic->sprite.clear();
    }
    if (sender == ChatManager::SystemSender) {
        ItemIconControl::GetIconSrpite(path + SystemHead, HeadPic.Get(), headGuard_);
    } else if (sender == ChatManager::GetItemSender || sender == ChatManager::RuneMaxSender ||
               sender == ChatManager::LuckyCatSender) {
        ItemIconControl::GetIconSrpite(path + NiyaHead, HeadPic.Get(), headGuard_);
    } else {
        // The guard remembers the latest path wanted for each image; with that entry emptied, a
        // system head still loading no longer matches and does not overwrite the player's picture.
        headGuard_->NowAsyncImageMap[HeadPic.Get()].clear();
        AccountSubInfoUI::SetHeadIcon(_ChatData->ChatMsg.SenderHeadPic, _ChatData->ChatMsg.SenderHeadFrame,
                                      HeadPic.Get(), HeadFrame.Get());
    }
}

bool ChatItem::CanJoinRoom() const {
    // An invitation to a scene without a row cannot be joined (there is nothing to check or load).
    return sceneStaticData && PlayerLevel(AccountRecord()) >= sceneStaticData->MinLevel;
}

void ChatItem::OnHeadClick() {
    if (!_ChatData) return;
    const auto& msg = _ChatData->ChatMsg;
    if (msg.SenderAccountID == ChatManager::SystemSender || msg.SenderAccountID == ChatManager::GetItemSender ||
        msg.SenderAccountID == ChatManager::RuneMaxSender)
        return;
    const AccountData* data = AccountRecord();
    // The player's own lines open no menu. They are recognized by account id or by name, so a
    // match on either one is enough.
    if (data && data->Info && (msg.SenderAccountID == data->Info->ID() || msg.SenderName == data->Info->Name)) return;
    // Read before the callback, which may itself close menus, this one included. If it were read
    // afterwards, a second tap on the same head could reopen the menu instead of closing it.
    const bool wasShown = FunctionsObject && FunctionsObject->activeSelf();
    if (onHeadClick) onHeadClick(_ChatData);
    if (!FunctionsObject) return;
    const float screenHeight = static_cast<float>(eng::device::Services::Get().screen().height());
    // For a tap below this share of the screen height, the menu is moved to a height that scales
    // with the screen. Only its y changes, and Refresh puts it back.
    if (eng::Input::Get().mousePosition().y < LowTapShare * screenHeight) {
        auto& position = FunctionsObject->transform().localPosition;
        position = {position.x, FunctionMoveUP * screenHeight, position.z};
    }
    FunctionsObject->SetActive(!wasShown);
}

void ChatItem::OnAddFriend() {
    FriendManager* friends = Manager<FriendManager>();
    if (_ChatData && friends) {
        friends->AskGameFriendByName(_ChatData->ChatMsg.SenderName, [](bool success, const std::string& error) {
            MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                           success ? FriendManager::AskSuccessMsg() : FriendManager::ErrorText(error));
        });
    }
    OnCancelFunctions();
}

void ChatItem::OnAddBlackList() {
    OnCancelFunctions();
    if (!_ChatData) return;
    // The name is copied, so it stays valid even if the manager or the onBanAccount callback leads
    // to this row being given another line.
    const std::string name = _ChatData->ChatMsg.SenderName;
    if (FriendManager* friends = Manager<FriendManager>()) friends->AddGameFriendBlack(name, nullptr);
    if (onBanAccount) onBanAccount(name);
}

void ChatItem::OnReport() {
    OnCancelFunctions();
    if (!_ChatData) return;
    const std::string name = _ChatData->ChatMsg.SenderName;
    if (ChatManager* chat = Manager<ChatManager>()) chat->Report(name, nullptr);
    // Reporting also runs onBanAccount, just as blacklisting does, whether or not a chat manager
    // was there to send the report.
    if (onBanAccount) onBanAccount(name);
}

void ChatItem::OnPlayerCard() {
    OnCancelFunctions();
    if (_ChatData) OpenScreen(PlayerCardScreen, {.name = _ChatData->ChatMsg.SenderName});
}

void ChatItem::OnJoinGuild() {
    const AccountData* data = AccountRecord();
    if (!_ChatData || !data || !data->Info) return;
    // Membership is judged by the guild in the account info, leadership by the separate guild
    // record. If that record is not there, the player gets the ordinary member's message.
    if (!data->Info->Guild.empty()) {
        const bool leader = data->Guild && data->Guild->IsLeader(data->Info->ID());
        MessageBoxControl::ShowMessage(
            LocalizationText::Get("UI_MsgBox_Msg"),
            LocalizationText::Get(leader ? "UI_Guild_LeaderNotChangeGuild" : "UI_Guild_GuildLeaveRemind"));
        return;
    }
    if (AccountManager* model = AccountModel()) {
        ClientServices::Current().Get<GuildLinks>().JoinPlayerGuild(
            *model, _ChatData->ChatMsg.SenderName, [](bool success, const std::string* error) {
                FloatingUpMessage::ShowMessage(success ? LocalizationText::Get("UI_GuildJonRequest")
                                                       : LocalizationText::Get(error ? *error : std::string()));
            });
    }
    OnCancelFunctions();
}

void ChatItem::OnJoinRoom() {
    // The conditions are tested again here, because the blocking object set in Refresh is only
    // display and reflects the player's level at that time.
    if (!_ChatData || _ChatData->ChatMsg.RoomID.empty() || !CanJoinRoom()) return;
    // The limit check answers through a callback, so the room id is copied now; the row may show a
    // different line by the time the answer comes.
    ClientServices::Current().Get<StageEntry>().CheckLimit(sceneStaticData, "", 1,
                                                           [roomId = _ChatData->ChatMsg.RoomID](bool pass) {
                                                               if (pass) MatchRoomControl::ProcessJoinRoom(roomId);
                                                           });
}

void ChatItem::OnTelePortToBattlePass() {
    OnCancelFunctions();
    if (!_ChatData || !_ChatData->ChatMsg.SystemBuyBattlePass) return;
    // The lobby goes home first, so if there is no quest manager the tap still ends there. The
    // overlay is raised only after that check, because only the query's reply takes it down.
    ClientServices::Current().Get<LobbyLinks>().Home();
    QuestManager* quests = Manager<QuestManager>();
    if (!quests) return;
    ConnectionUI::Show(kChatBattlePassFlag);
    quests->QuerryBattlePassData([] {
        ConnectionUI::Hide(kChatBattlePassFlag);
        OpenScreen(BattlePassScreen);
    });
}

void ChatItem::OnCancelFunctions() {
    // Hides the menu without touching its position. It runs at setup, on each Refresh and from the
    // menu's own actions.
    if (FunctionsObject) FunctionsObject->SetActive(false);
}

} // namespace Game
