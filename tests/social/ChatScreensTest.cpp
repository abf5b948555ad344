/*
 * Plays the chat screen on a logged-in client against the development server: sending, row
 * rendering, blocking, head menus, tabs, the timed query and the language picker. Most tests open
 * the panel, wait for its own queries to land, then write lines straight into the ChatManager's
 * lists and refresh, so what is on show is known exactly. Requests are judged by what the server
 * received, and message boxes by what was logged. The last tests enter through the lobby's button
 * instead and use the server's own lines. The block list and the static tables outlive a test, so
 * the fixtures clear what would leak into the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomManager.h"
#include "social/ChatManager.h"
#include "social/FriendManager.h"
#include "social/data/ChatData.h"
#include "social/ui/ChatLanguageSelectPanel.h"
#include "social/ui/ChatPanel.h"
#include "social/ui/widgets/ChatItem.h"
#include "social/ui/widgets/ChatItemGroup.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::ChatItem;
using Game::ChatManager;
using Game::ChatPanel;
using Channel = Game::ChatManager::Channel;

// The id is made of sender and content, so two lines with the same sender and text would share it.
// The guild is left empty unless a test needs a line that counts as a guild's.
std::shared_ptr<Game::ChatData> Line(const std::string& type, const std::string& senderId, const std::string& name,
                                     const std::string& content, const std::string& guild = {}) {
    auto line = std::make_shared<Game::ChatData>();
    line->_id = senderId + ":" + content;
    line->ChatMsg.MsgType = type;
    line->ChatMsg.SenderAccountID = senderId;
    line->ChatMsg.SenderName = name;
    line->ChatMsg.Content = content;
    line->ChatMsg.Guild = guild;
    return line;
}

// RoomLevel carries a scene id, which the row looks up in the scene table for its name and its
// minimum level. The content stays empty, as in an invitation sent by the client.
std::shared_ptr<Game::ChatData> Invitation(const std::string& name, const std::string& room, const std::string& scene) {
    auto line = Line("Room", "A-" + name, name, "");
    line->ChatMsg.RoomID = room;
    line->ChatMsg.RoomLevel = scene;
    return line;
}

// The chat screen built from its shipped template on the whole client logged in to the known account (a member of
// the seeded guild). Message boxes log their title and text; the test reads the texts in English.
class ChatScreensTest : public gc_test::KnownAccountPlayTest {
protected:
    void SetUp() override {
        // The tests read the account's id, name and guild, so nothing below makes sense without
        // the login.
        ASSERT_TRUE(loggedIn);
        gc_test::LoadDemoTables();
        engine->manualClock()->Advance(10.0);
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        // Screen() and Sends() count requests from zero, so what the login sent must not be among
        // them.
        session.server.ClearJournal();
    }
    void TearDown() override {
        // The block list is static. A name left in it would hide that sender's lines in later
        // tests of the same process.
        ChatManager::Blacklist().clear();
        Game::FilterStaticData::Clear();
    }

    // Returns null when the template is missing or its root has no T, so callers assert on the
    // result before using it. One frame runs first, giving the new object a step of the engine
    // before a test touches it.
    template <class T> T* Page(const char* path) {
        const auto tpl = eng::Resources::LoadTemplate(path);
        EXPECT_NE(tpl, nullptr) << path;
        if (!tpl) return nullptr;
        eng::GameObject* object = eng::Instantiate(*tpl);
        Step();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The chat screen once its queries have landed (the one on creation and, when the engine has run 20 s of real
    // time, the timed one), with the timed re-query held off for the test's own lines.
    ChatPanel* Screen() {
        // At 25 s of engine time two queries are awaited, at 5 s one. Waiting for too few would
        // let a late reply replace the lines a test has just put in.
        const std::size_t queries = eng::Time::realtimeSinceStartup() >= ChatManager::RefreshTime_Fast ? 2 : 1;
        auto* panel = Page<ChatPanel>(ChatPanel::Name);
        if (!panel) return nullptr;
        EXPECT_TRUE(StepUntilReal([&] { return Received(ChatManager::QueryMsgRoute).size() >= queries; }, 10));
        // A request counted as received may still have its reply on the way back, so a little more
        // time passes before the lists are taken as settled.
        StepFor(0.3);
        // Counts as a timed query made just now, which leaves the test the full interval before
        // the next one.
        panel->_RefreshTime = eng::Time::realtimeSinceStartup();
        return panel;
    }
    // Looks for the key's text in the current language after a logged box title, so the language
    // must be set before the box is raised. Entries are not removed: a box raised earlier in the
    // same test still answers true.
    bool Boxed(const std::string& key) const {
        const std::string text = ": " + Game::LocalizationText::Get(key);
        for (const auto& entry : log.Entries())
            if (entry.message.rfind("message box \"", 0) == 0 && entry.message.find(text) != std::string::npos)
                return true;
        return false;
    }
    ChatManager& Chat() { return *Account().ChatManager; }
    // Counts what reached the server, refused sends included. A send stopped on the client does
    // not show up here.
    int Sends() const { return static_cast<int>(Received(ChatManager::SendMsgRoute).size()); }
    // The rows on show, in list order.
    static std::vector<ChatItem*> Rows(ChatPanel& panel) {
        // Cells may hold row objects that show nothing; those have no data and are skipped. The
        // pointers describe the list as it is now: rows are recycled, so fetch them again after a
        // refill or refresh.
        std::vector<ChatItem*> rows;
        for (eng::GameObject* cell : panel.ChatLoopScrollRect->ActiveCells())
            for (auto* row : cell->GetComponentsInChildren<ChatItem>(false))
                if (row->_ChatData) rows.push_back(row);
        return rows;
    }
    // The world channel holds exactly these lines, on show from the newest.
    void World(ChatPanel& panel, ChatManager::ChatList lines) {
        // Goes past the server and the tabs by writing the list and the channel directly. Call it
        // after Screen(), because a reply landing later would replace these lines.
        Chat().NormalChatDatas = std::move(lines);
        panel._NowChannel = Channel::Complex;
        panel.RefershMsg(true);
        Step();
    }

    eng::log::Capture log;
};

// ---- the send ----

TEST_F(ChatScreensTest, TheSystemAndRoomChannelsSendNothingNotEvenTheWordFilter) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    // The filter would turn "darn" into "****", so an unchanged box proves that OnSend gave up
    // before filtering as well as before sending.
    Game::FilterStaticData::InitStaticData("ID,Word\n1,darn\n", true);
    for (const Channel channel : {Channel::System, Channel::Room}) {
        panel->_NowChannel = channel;
        panel->Input->SetText("darn it");
        panel->OnSend();
        EXPECT_EQ(panel->Input->text(), "darn it");
    }
    // Gives a request that should not exist the time to arrive, as the count would be 0 at once in
    // any case.
    StepFor(0.3);
    EXPECT_EQ(Sends(), 0);
}

TEST_F(ChatScreensTest, GuildSendsKeepThreeSecondsOfRealTimeApartAndFailuresKeepTheTypedLine) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    Game::FilterStaticData::InitStaticData("ID,Word\n1,darn\n", true);
    panel->_NowChannel = Channel::Guild;
    panel->Input->SetText("darn, gather at noon");
    panel->OnSend();
    EXPECT_EQ(panel->Input->text(), "****, gather at noon") << "the box shows what goes out";
    // The box is emptied when the send has succeeded, so an empty box also means that the reply
    // has come back.
    ASSERT_TRUE(StepUntilReal([&] { return panel->Input->text().empty(); }, 10));
    EXPECT_EQ(Sends(), 1);
    EXPECT_EQ(Received(ChatManager::SendMsgRoute)[0]["Content"], "****, gather at noon");
    const double sentAt = panel->_SendTime;
    EXPECT_GT(sentAt, 0.0);

    // A second send within three seconds of real time: a box, nothing sent, the line kept.
    ASSERT_LT(eng::Time::realtimeSinceStartup() - sentAt, ChatManager::SendMsgLimitTime);
    panel->Input->SetText("again");
    panel->OnSend();
    EXPECT_TRUE(Boxed("UI_MsgBox_ChatSendLimit"));
    // The refusal is decided on the client, so the wait only gives a wrongly sent message time to
    // be counted.
    StepFor(0.2);
    EXPECT_EQ(Sends(), 1);
    EXPECT_EQ(panel->Input->text(), "again");

    // The server's own cool-down (the local one passed by hand): a toast, the line and the send time kept.
    panel->_SendTime = sentAt - 10.0;
    panel->OnSend();
    ASSERT_TRUE(StepUntilReal([&] { return !Toasts().empty(); }, 10));
    EXPECT_EQ(Toasts().front(), Game::LocalizationText::Get("UI_ChatMsg_ErrCDTime"));
    EXPECT_EQ(panel->Input->text(), "again");
    // A failed send does not restart the local limit, so the player can try again without another
    // three seconds' wait.
    EXPECT_EQ(panel->_SendTime, sentAt - 10.0);

    // Another refusal (a guild not the account's): the line and the send time kept as well.
    Info().Guild = "G-not-mine";
    // Refused sends have already been counted, so the test waits for one more than now and not for
    // a fixed number. The send time set by hand still stands, which lets this one past the local
    // limit.
    const int before = Sends();
    panel->OnSend();
    ASSERT_TRUE(StepUntilReal([&] { return Sends() > before; }, 10));
    StepFor(0.3);
    EXPECT_EQ(panel->Input->text(), "again");
    EXPECT_EQ(panel->_SendTime, sentAt - 10.0);
}

// ---- rows ----

struct RowCase {
    // Used as the test's name suffix: unique, with letters, digits or underscores.
    const char* name;
    const char* sender;
    // Decides how a system sender's line is read: empty means a server message in red, a guild id
    // means a guild event, or plain text when it is none.
    const char* guild;
    const char* content;
    // The English text; "{tag}" stands for the name tag "Ann" in the system colour.
    const char* text;
};
class ChatRowTextTest : public ChatScreensTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ChatRowTextTest, ShowsEachKindOfLineAsItsRendering) {
    // Small tables with one row each, so 301 and 7 are the known ids. 999 and 8 have no row and
    // stand for the lines that must come out raw.
    Game::ItemStaticData::InitStaticData("ID,NAME,Color\n301,Axe,1\n", true);
    Game::GuildActivityQuestStaticData::InitStaticData(
        "ID,Name,QuestID,Level,Type,Weight,Score,GuildScore,VersionControl\n7,Slime Sweep,0,2,0,1,1,1,\n", true);
    const auto& c = GetParam();
    const auto line = Line("", c.sender, "", c.content, c.guild);
    std::string expected = c.text;
    const std::string tag = Game::EngineHelper::AddColorTag("Ann", eng::Color::Opaque(0, 0.5f, 0.29f));
    // Puts the tag in for each "{tag}", whose length is the 5 being replaced. The loop ends
    // because the tag itself holds no "{tag}".
    for (auto at = expected.find("{tag}"); at != std::string::npos; at = expected.find("{tag}"))
        expected.replace(at, 5, tag);
    // The text depends on the line, the tables and the language, so no panel or row is needed to
    // render it.
    EXPECT_EQ(ChatItem::LineText(*line), expected);
}

// Fields are split at '-'. "Ann-301-15" is name, item and level; "Ann-300" is name and amount;
// "Ann-GuildQuestGet-7" is name, event and quest row, whose Level 2 gives "2-star". A line with
// too few fields, an unknown id or another event falls back to its raw content. A key without a
// text, such as UI_Nope, is shown as it stands. One of the two blanks closing the item line is the
// one that follows each item name.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatRowTextTest,
    ::testing::Values(
        RowCase{"SystemInRed", ChatManager::SystemSender, "", "Restart at 2", "<color=#FF0000>Restart at 2</color>"},
        RowCase{"GetItemWithTwoFieldsIsRaw", ChatManager::GetItemSender, "", "Ann-SHOP", "Ann-SHOP"},
        RowCase{"GetItem", ChatManager::GetItemSender, "", "<b>Ann</b>-UI_Nope-301",
                "{tag} got UI_Nope:<color=#00FF00>Axe</color>  "},
        RowCase{"RuneMax", ChatManager::RuneMaxSender, "", "Ann-301-15",
                "{tag} raised <color=#00FF00>Axe</color> to +15!"},
        RowCase{"RuneMaxOfNoItemIsRaw", ChatManager::RuneMaxSender, "", "Ann-999-15", "Ann-999-15"},
        RowCase{"LuckyCat", ChatManager::LuckyCatSender, "", "Ann-300",
                "{tag} won <color=#FF0000>300</color> gold from the lucky cat!"},
        RowCase{"LuckyCatOfOneFieldIsRaw", ChatManager::LuckyCatSender, "", "Ann", "Ann"},
        RowCase{"PlayerTextLosesItsTags", "A1", "", "<size=80>hi</size> <color=red>all</color>", "hi all"},
        RowCase{"GuildQuestGet", ChatManager::SystemSender, "G1", "Ann-GuildQuestGet-7",
                "Ann took the 2-star quest Slime Sweep."},
        RowCase{"GuildQuestGiveUp", ChatManager::SystemSender, "G1", "Ann-GuildQuestGiveUp-7",
                "Ann gave up the 2-star quest Slime Sweep."},
        RowCase{"GuildQuestResolve", ChatManager::SystemSender, "G1", "Ann-GuildQuestResolve-7",
                "Ann completed the 2-star quest Slime Sweep."},
        RowCase{"GuildQuestReset", ChatManager::SystemSender, "G1", "Ann-GuildQuestReset-7",
                "Ann reset the 2-star quest Slime Sweep."},
        RowCase{"GuildQuestOfNoRowIsRaw", ChatManager::SystemSender, "G1", "Ann-GuildQuestGet-8",
                "Ann-GuildQuestGet-8"},
        RowCase{"GuildOtherEventIsRaw", ChatManager::SystemSender, "G1", "Ann-GuildLevelUp-7", "Ann-GuildLevelUp-7"},
        RowCase{"GuildSystemLineIsNotRed", ChatManager::SystemSender, "G1", "Welcome", "Welcome"}),
    [](const auto& row) { return std::string(row.param.name); });

// The three lines differ in sender, which picks both the shown name and the head: C_000 for the
// system, C_999 for an item gain. The player's name is stripped of its markup, so a player cannot
// colour it.
TEST_F(ChatScreensTest, RowsShowNamesWithoutMarkupTheTimeAndTheSystemHeads) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    auto player = Line("Complex", "A1", "<color=#FF0000>Hex</color>", "hello");
    // One-digit hour and minute, so the expected "09:05" also checks the padding.
    player->CreateTime = eng::DateTime::FromYMDHMS(2026, 3, 7, 9, 5, 0).value();
    auto system = Line("", ChatManager::SystemSender, "", "maintenance");
    auto item = Line("", ChatManager::GetItemSender, "", "Ann-SHOP");
    World(*panel, {player, system, item});
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->SenderName->text, "Hex");
    EXPECT_EQ(rows[0]->TimeText->text, "09:05");
    EXPECT_TRUE(rows[0]->IsDynamicSize);
    EXPECT_EQ(rows[1]->SenderName->text, Game::LocalizationText::Get("UI_Chat_System"));
    EXPECT_EQ(rows[2]->SenderName->text, Game::LocalizationText::Get("UI_Chat_Niya"));
    ASSERT_TRUE(
        StepUntilReal([&] { return !rows[1]->HeadPic->sprite.empty() && !rows[2]->HeadPic->sprite.empty(); }, 10));
    StepFor(0.3); // a recycled row's earlier head, still on its way, must not land over the new one
    EXPECT_EQ(rows[1]->HeadPic->sprite, "C_000");
    EXPECT_EQ(rows[2]->HeadPic->sprite, "C_999");
    // The row follows its text.
    Step();
    // The height is the text's own preferred height plus a fixed margin, and it is read a frame
    // after the text was set.
    EXPECT_FLOAT_EQ(rows[0]->LayoutElement->preferredHeight,
                    rows[0]->MessageText->preferredHeight() + ChatItem::_FixChatItemHeight);
}

TEST_F(ChatScreensTest, ARecycledMemberRowLosesItsDecorationAndJumpButton) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    auto member = Line("Complex", "A1", "Fern", "I bought the pass");
    // Both flags are set here and neither on the next line, so a row that merely switches things
    // on, without switching them off again, would fail below.
    member->ChatMsg.IsBattlePassMember = true;
    member->ChatMsg.SystemBuyBattlePass = true;
    World(*panel, {member});
    auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 1u);
    ChatItem* row = rows[0];
    EXPECT_TRUE(row->SenderNameEffect->activeSelf());
    EXPECT_TRUE(row->TeleporButton->gameObject().activeSelf());
    World(*panel, {Line("Complex", "A2", "Gale", "plain")});
    rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 1u);
    // Without the same object this test would pass on a fresh row and say nothing about leftovers.
    EXPECT_EQ(rows[0], row) << "the same row object shows the new line";
    EXPECT_FALSE(row->SenderNameEffect->activeSelf());
    EXPECT_FALSE(row->TeleporButton->gameObject().activeSelf());
}

TEST_F(ChatScreensTest, InvitationsAboveTheLevelOrToAnUnknownSceneCannotBeJoined) {
    // The level limits 1 and 999 lie on either side of the account's level, and "S-none" is left
    // out to have no row at all.
    Game::SceneStaticData::InitStaticData("ID,Name,MinLevel\nS-low,UI_Nope_Low,1\nS-high,UI_Nope_High,999\n", true);
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    Chat().RoomChatDatas = {Invitation("Fern", "R-1", "S-low"), Invitation("Gale", "R-2", "S-high"),
                            Invitation("Hex", "R-3", "S-none")};
    panel->OnTab_Room();
    Step();
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 3u);
    for (auto* row : rows) {
        // Invitations use their own row object with a fixed height. That height is set on the
        // row's parent, so the check below reads the parent's layout element.
        EXPECT_EQ(row->gameObject().name(), "ChatItem_Net");
        EXPECT_FALSE(row->IsDynamicSize);
    }
    EXPECT_FLOAT_EQ(rows[0]->gameObject().parent()->GetComponent<eng::ui::LayoutElement>()->preferredHeight,
                    Game::ChatItemGroup::NetHeight);
    // An invitation has no content, so the row shows the room id in the message's place.
    EXPECT_EQ(rows[0]->MessageText->text, "R-1");
    EXPECT_EQ(rows[0]->RoomLevelText->text, "UI_Nope_Low");
    EXPECT_FALSE(rows[0]->DontJoinButton->activeSelf());
    EXPECT_TRUE(rows[1]->DontJoinButton->activeSelf());
    EXPECT_TRUE(rows[2]->DontJoinButton->activeSelf());
    EXPECT_EQ(rows[2]->RoomLevelText->text, "");
    // The handler is called directly, as if the covered button had been pressed. It must refuse on
    // its own and not rely on DontJoinButton being in the way.
    rows[1]->OnJoinRoom();
    rows[2]->OnJoinRoom();
    StepFor(0.3);
    EXPECT_TRUE(Received(Game::MatchRoomManager::GetRoomServerIPRoute).empty());
}

// ---- the list, blocking and the menu ----

TEST_F(ChatScreensTest, TenLinesOpenAtTheSeventhAndAnEmptyChannelEmptiesTheList) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    ChatManager::ChatList lines;
    for (int i = 0; i < 10; ++i)
        lines.push_back(Line("Complex", "A1", "Fern", "line " + std::to_string(i)));
    World(*panel, lines);
    EXPECT_EQ(panel->ChatLoopScrollRect->totalCount(), 10);
    // Three rows fit into the view, so ten lines shown from the newest start at index 10 - 3 = 7
    // and end at 9.
    EXPECT_EQ(panel->ChatLoopScrollRect->VisibleRange().first, 7);
    World(*panel, {});
    EXPECT_EQ(panel->ChatLoopScrollRect->totalCount(), 0);
    EXPECT_TRUE(Rows(*panel).empty());
}

TEST_F(ChatScreensTest, ALineIsHiddenWhenItsSendersNameOrAccountIdIsListed) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    // The first entry matches by name and the second by account id. The empty one would hit the
    // system line, whose sender name is empty, if empty entries were compared.
    ChatManager::Blacklist() = {"Fern", "A-gale", ""};
    World(*panel, {Line("Complex", "A-fern", "Fern", "one"), Line("Complex", "A-gale", "Gale", "two"),
                   Line("Complex", "A-hex", "Hex", "three"), Line("", ChatManager::SystemSender, "", "system")});
    std::vector<std::string> shown;
    for (const auto& line : panel->_Lines)
        shown.push_back(line->ChatMsg.Content);
    EXPECT_EQ(shown, (std::vector<std::string>{"three", "system"})) << "an empty entry lists nobody";
    EXPECT_EQ(Chat().NormalChatDatas.size(), 2u) << "the channel's own list loses them";

    // Blocking from a row: the name joins the list once and its lines leave at once.
    Chat().NormalChatDatas.push_back(Line("Complex", "A-ivy", "Ivy", "four"));
    panel->OnBanAccount("Ivy");
    panel->OnBanAccount("Ivy");
    EXPECT_EQ(std::count(ChatManager::Blacklist().begin(), ChatManager::Blacklist().end(), "Ivy"), 1);
    EXPECT_EQ(panel->_Lines.size(), 2u);
}

TEST_F(ChatScreensTest, TheOwnAndTheSystemHeadsOpenNoMenuAndALowTapRaisesIt) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    // The first two lines are the player's own, one by id and one by name; either match is enough
    // to keep the menu shut.
    World(*panel,
          {Line("Complex", Info().ID(), "someone", "mine by id"),
           Line("Complex", "A-other", Info().Name, "mine by name"), Line("", ChatManager::SystemSender, "", "system"),
           Line("", ChatManager::RuneMaxSender, "", "rune"), Line("Complex", "A-fern", "Fern", "hers")});
    // Five rows in a three-row view: show from the top.
    panel->ChatLoopScrollRect->RefillCellsNow(0);
    auto rows = Rows(*panel);
    ASSERT_GE(rows.size(), 3u);
    const float height = static_cast<float>(eng::device::Services::Get().screen().height());
    ASSERT_GT(height, 0.0f);
    // The pointer's height on the screen decides the menu's place. 0.6 of the height counts as a
    // high tap, and 0.3, used further down, as a low one.
    eng::Input::Get().MouseMove({10.0f, 0.6f * height});
    Step();
    for (std::size_t i = 0; i < 3; ++i) {
        rows[i]->OnHeadClick();
        EXPECT_FALSE(rows[i]->FunctionsObject->activeSelf()) << rows[i]->_ChatData->ChatMsg.Content;
    }
    // Starting at index 2 brings the system, rune and "hers" lines into view. The rows are fetched
    // again and picked by content, since the same objects may now show other lines.
    panel->ChatLoopScrollRect->RefillCellsNow(2);
    rows = Rows(*panel);
    ChatItem* fern = nullptr;
    ChatItem* rune = nullptr;
    for (auto* row : rows) {
        if (row->_ChatData->ChatMsg.Content == "hers") fern = row;
        if (row->_ChatData->ChatMsg.Content == "rune") rune = row;
    }
    ASSERT_NE(fern, nullptr);
    ASSERT_NE(rune, nullptr);
    rune->OnHeadClick();
    EXPECT_FALSE(rune->FunctionsObject->activeSelf());
    // Kept to compare against: a high tap must leave the menu here, and a refresh must bring it
    // back here after a low tap.
    const float placed = fern->FunctionsObject->transform().localPosition.y;
    fern->OnHeadClick();
    EXPECT_TRUE(fern->FunctionsObject->activeSelf());
    EXPECT_FLOAT_EQ(fern->FunctionsObject->transform().localPosition.y, placed) << "a high tap keeps the place";
    fern->OnHeadClick();
    EXPECT_FALSE(fern->FunctionsObject->activeSelf()) << "a second tap shuts it";

    eng::Input::Get().MouseMove({10.0f, 0.3f * height});
    Step();
    fern->OnHeadClick();
    EXPECT_TRUE(fern->FunctionsObject->activeSelf());
    // The raised place is set as a share of the screen height and not added to the old place.
    EXPECT_FLOAT_EQ(fern->FunctionsObject->transform().localPosition.y, ChatItem::FunctionMoveUP * height);
    // A refill puts the menu back and shuts it.
    fern->Refresh();
    EXPECT_FALSE(fern->FunctionsObject->activeSelf());
    EXPECT_FLOAT_EQ(fern->FunctionsObject->transform().localPosition.y, placed);
}

TEST_F(ChatScreensTest, ATapOnOneHeadShutsTheOtherMenusAndBlockingFromTheMenuDropsTheSender) {
    bool friends = false;
    // The friend lists are loaded before anything is blocked. The callback writes to a local
    // variable, so the test waits for it before going on.
    Account().FriendManager->QueryGameFriends([&friends](bool) { friends = true; });
    ASSERT_TRUE(StepUntilReal([&] { return friends; }, 10));
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    World(*panel, {Line("Complex", "A-fern", "Fern", "one"), Line("Complex", "A-gale", "Gale", "two")});
    panel->ChatLoopScrollRect->RefillCellsNow(0);
    auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->OnHeadClick();
    rows[1]->OnHeadClick();
    EXPECT_FALSE(rows[0]->FunctionsObject->activeSelf());
    EXPECT_TRUE(rows[1]->FunctionsObject->activeSelf());
    // The name joins the local list and the lines leave within the call, so these checks need no
    // wait. The server is told by a request of its own, which is awaited at the end.
    rows[1]->OnAddBlackList();
    EXPECT_FALSE(rows[1]->FunctionsObject->activeSelf());
    const auto& blocked = ChatManager::Blacklist();
    EXPECT_EQ(std::count(blocked.begin(), blocked.end(), "Gale"), 1);
    ASSERT_EQ(panel->_Lines.size(), 1u);
    EXPECT_EQ(panel->_Lines[0]->ChatMsg.SenderName, "Fern");
    ASSERT_TRUE(StepUntilReal([&] { return !Received(Game::FriendManager::AddGameFriendBlackRoute).empty(); }, 10));
    // Searches the body as text, so the test holds whatever field carries the name.
    EXPECT_EQ(Received(Game::FriendManager::AddGameFriendBlackRoute)[0].dump().find("Gale") != std::string::npos, true);
}

// ---- tabs and the language picker ----

TEST_F(ChatScreensTest, TheGuildTabNeedsAGuildAndSeesTheGuildChannel) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    const std::string guild = Info().Guild;
    // With no guild the tab raises a box and changes nothing: both the channel and the highlighted
    // tab stay as they were.
    Info().Guild.clear();
    panel->OnTab_Guild();
    EXPECT_TRUE(Boxed("UI_MsgBox_NoGuild"));
    EXPECT_EQ(panel->_NowChannel, Channel::Complex);
    EXPECT_TRUE(panel->Select_Complex->activeSelf());
    Info().Guild = guild;
    // The line carries the account's guild, and the full list gets it too, so the two lists agree
    // as they would after a reply.
    Chat().GuildChatDatas = {Line("Guild", "A-ivy", "Ivy", "hi guild", guild)};
    Chat()._ChatDatas = Chat().GuildChatDatas;
    panel->OnTab_Guild();
    EXPECT_EQ(panel->_NowChannel, Channel::Guild);
    EXPECT_TRUE(panel->Select_Guild->activeSelf());
    EXPECT_FALSE(panel->Select_Complex->activeSelf());
    // Opening the tab records the newest guild line as seen, which is what ends the chat reminder.
    ASSERT_NE(Chat().LastGuildMsg, nullptr);
    EXPECT_EQ(Chat().LastGuildMsg->ChatMsg.Content, "hi guild");
}

TEST_F(ChatScreensTest, TheScreenQueriesAgainEveryTwentySecondsOfRealTimeWhileOnShow) {
    auto* panel = Screen();
    ASSERT_NE(panel, nullptr);
    const std::size_t first = Received(ChatManager::QueryMsgRoute).size();
    ASSERT_GE(first, 1u) << "the query on creation";
    // 5 s since the last timed query: the routine's checks (one a second) wait until 20 have passed. Frames of
    // 1/60 s move the engine's real-time clock (a short real-time wait lets a request that went out land).
    panel->_RefreshTime = eng::Time::realtimeSinceStartup() - 5.0;
    // 60 frames are one second, so about 6 of the 20 seconds have passed and no query is due.
    Step(60);
    StepFor(0.3);
    EXPECT_EQ(Received(ChatManager::QueryMsgRoute).size(), first);
    // 900 frames add 15 seconds, about 21 in all, so one of the routine's checks finds the
    // interval over.
    Step(900);
    ASSERT_TRUE(StepUntilReal([&] { return Received(ChatManager::QueryMsgRoute).size() > first; }, 5));
    // Hidden, it stops.
    panel->gameObject().SetActive(false);
    StepFor(0.3);
    const std::size_t hidden = Received(ChatManager::QueryMsgRoute).size();
    // Puts the last query as far back as possible, and 120 frames leave room for two checks. A
    // routine still running while hidden would therefore show itself here.
    panel->_RefreshTime = 0.0;
    Step(120);
    StepFor(0.3);
    EXPECT_EQ(Received(ChatManager::QueryMsgRoute).size(), hidden);
}

// ---- the lobby's chat button ----

class ChatFromTheLobbyTest : public gc_test::LobbyTest {
protected:
    // Blocking in these tests writes the same static list, which has to be empty for whoever runs
    // next.
    void TearDown() override { ChatManager::Blacklist().clear(); }
};

TEST_F(ChatFromTheLobbyTest, TheToolBarsChatButtonOpensTheScreenWithTheServersLines) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    // Screen() is the lobby fixture's own helper here, not the one that builds a chat panel above.
    // The button is pressed by its path.
    ASSERT_TRUE(Screen().Press("LobbyToolBar/OnChat"));
    // The panel may be live before its query has landed, so the wait also asks for lines. The room
    // and guild tabs below are filled from that same reply.
    ASSERT_TRUE(StepUntilReal([] { return ChatPanel::Live() && !ChatPanel::Live()->_Lines.empty(); }, 10));
    ChatPanel* panel = ChatPanel::Live();
    EXPECT_TRUE(panel->Select_Complex->activeSelf());
    panel->OnTab_Room();
    Step();
    // The server's three invitations: one joinable, one above a new account's level, one to a scene without a row.
    ASSERT_EQ(panel->_Lines.size(), 3u);
    // Gathered in list order, so the flags can be compared with the invitations one by one.
    std::vector<bool> refused;
    for (eng::GameObject* cell : panel->ChatLoopScrollRect->ActiveCells())
        for (auto* row : cell->GetComponentsInChildren<ChatItem>(false))
            if (row->_ChatData) refused.push_back(row->DontJoinButton->activeSelf());
    EXPECT_EQ(refused, (std::vector<bool>{false, true, true}));
    panel->OnTab_Guild();
    Step();
    EXPECT_EQ(panel->_NowChannel, Channel::Guild);
    EXPECT_FALSE(panel->_Lines.empty());
    // Opening the guild tab has marked the newest guild line as seen, so the lobby's reminder must
    // be off as well.
    EXPECT_FALSE(Game::LobbyToolBar::Live()->Remind_Chat->activeSelf());
}

TEST_F(ChatFromTheLobbyTest, TheLanguagePickerOffersAllLanguagesFirstAndItsOkFiltersTheWorldChannel) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(Screen().Press("LobbyToolBar/OnChat"));
    ASSERT_TRUE(StepUntilReal([] { return ChatPanel::Live() && !ChatPanel::Live()->_Lines.empty(); }, 10));
    ChatPanel* panel = ChatPanel::Live();
    panel->OnChangeLanguage();
    Game::ChatLanguageSelectPanel* picker = nullptr;
    // The picker is not there as soon as OnChangeLanguage returns, so the test looks for it frame
    // by frame and keeps the pointer it finds.
    ASSERT_TRUE(StepUntilReal(
        [&] { return (picker = eng::Engine::Current().FindObjectOfType<Game::ChatLanguageSelectPanel>()) != nullptr; },
        10));
    ASSERT_FALSE(picker->_LanguageList.empty());
    EXPECT_EQ(picker->_LanguageList.front(), Game::Languages::COMPLEX);
    picker->OnLanguageClick(static_cast<int>(Game::Languages::JPN));
    picker->OnCancel();
    EXPECT_EQ(picker->_NowLanguages, Game::Languages::COMPLEX) << "cancel restores the choice";
    EXPECT_FALSE(picker->gameObject().activeSelf());

    // Cancelling hid the picker without destroying it, so the same object is shown again for the
    // second choice.
    picker->gameObject().SetActive(true);
    picker->OnLanguageClick(static_cast<int>(Game::Languages::ENG));
    auto english = Line("Complex", "A1", "Fern", "hello");
    english->ChatMsg.LanguageType = "ENG";
    auto other = Line("Complex", "A2", "Gale", "konnichiwa");
    other->ChatMsg.LanguageType = "JPN";
    // One line in the chosen language and one outside it, so the filter has something to keep and
    // something to drop.
    Account().ChatManager->NormalChatDatas = {english, other};
    picker->OnOK();
    // The choice does not have to reach the panel within OnOK, so the test waits for the panel's
    // language to change.
    ASSERT_TRUE(StepUntilReal([&] { return panel->NowLanguage == Game::Languages::ENG; }, 10));
    EXPECT_EQ(ChatPanel::Live(), panel) << "the open screen takes the choice";
    ASSERT_EQ(panel->_Lines.size(), 1u);
    EXPECT_EQ(panel->_Lines[0]->ChatMsg.Content, "hello");
    // With a language view, blocking drops the line from the view only.
    panel->OnBanAccount("Fern");
    EXPECT_TRUE(panel->_Lines.empty());
    // The filtered view is a list of its own. Without a language chosen, the view and the
    // channel's list lose blocked lines together, as the block list test above shows.
    EXPECT_EQ(Account().ChatManager->NormalChatDatas.size(), 2u);
}

} // namespace
