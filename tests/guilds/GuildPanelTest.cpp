/*
 * Drives the lobby's guild panel against a test server and checks what the player would see and
 * what was sent. Tests open the panel through Open, put the client's account and held guild into a
 * state by writing to them directly, then press buttons or call handlers. Results are read from
 * the widgets, the toasts, the boxes found in the captured log, and the request journal. Client
 * and server state are separate: Member rewrites the client's copy alone, while LeaveOnServer
 * sends a real request and has to run before Open when the panel should start on the no-guild
 * pages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/model/AccountManager.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "content/SpriteAsset.h"
#include "core/TimeHelper.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "devserver/GuildHandler.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/QueryAllGuildResult.h"
#include "guilds/data/GuildCheckinData.h"
#include "guilds/data/GuildCheckinRewardStaticData.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"
#include "guilds/ui/CreateGuildPanel.h"
#include "guilds/ui/GuildChatPanel.h"
#include "guilds/ui/GuildCheckinRewardPanel.h"
#include "guilds/ui/GuildCheckinRewardUI.h"
#include "guilds/ui/GuildDataUIControl.h"
#include "guilds/ui/GuildIconItem.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "guilds/ui/GuildInfoPanel.h"
#include "guilds/ui/GuildJoinRequestPanel.h"
#include "guilds/ui/GuildLevelSkillUIControl.h"
#include "guilds/ui/GuildMemberPanel.h"
#include "guilds/ui/GuildMemberUIControl.h"
#include "guilds/ui/GuildPanel.h"
#include "guilds/ui/GuildQuestPanel.h"
#include "guilds/ui/GuildShopPanel.h"
#include "guilds/ui/GuildSkillPanel.h"
#include "guilds/ui/JoinGruildRequestUI.h"
#include "guilds/ui/JoinGuildPanel.h"
#include "guilds/ui/LevelSkillItem.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "shops/ui/StoreProductItemControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::GuildManager;
using Game::GuildPanel;

// The guild panel in the shipped lobby, opened as the lobby's guild button opens it, for the known account (a
// plain member of the seeded guild "G1" Lantern Hall, led by "GM-2"). Boxes wait for a player and log their
// title and text; the texts are read in English.
class GuildPanelTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so the tests may use the
        // session, the tables and the lobby without checking them again.
        ASSERT_TRUE(loggedIn);
        // The demo tables with the client's parse entries bound (the guild level and check-in tables among them).
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        // Later tests use level 1 as a level that can still rise and AllLevel() as the last one;
        // with a single row both would be the same case.
        ASSERT_GT(Game::GuildStaticData::AllLevel(), 1u);
        ASSERT_TRUE(EnterLobby());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        // With None a box stays open until it is destroyed. Tests that need an answer switch to
        // Yes or No before the call that raises the box.
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }

    // Opens the panel and lets its first member query and red-point queries land. The frames stepped on real
    // time move the manual clock fast, so the member poll is parked unless the test is about it.
    GuildPanel* Open(bool poll = false) {
        // Stays null if the panel does not arrive within the limit. The failure is then recorded
        // with EXPECT, because ASSERT needs a function returning void, and callers stop on the
        // null with their own ASSERT_NE.
        GuildPanel* opened = nullptr;
        GuildPanel::ShowGuildPanel([&opened](GuildPanel* panel) { opened = panel; });
        EXPECT_TRUE(StepUntilReal([&] { return opened != nullptr; }, 10));
        // Raised before the half second of stepping, so that a deadline set in that time already
        // lies far off.
        if (opened && !poll) opened->_QueryTime = 1e6f;
        StepFor(0.5);
        // The poll test sets this field to now plus _QueryTime, that is, to the moment the next
        // query is due. Moving it a million seconds ahead covers a deadline that was taken from
        // the old period.
        if (opened && !poll) opened->_LastUpdateTime = eng::Time::realtimeSinceStartup() + 1e6;
        // Cleared last, so the counts in the tests start at zero and leave out the queries made by
        // opening.
        session.server.ClearJournal();
        return opened;
    }
    // Shows a page of the panel as its tab does.
    template <class T> T* Select(GuildPanel& panel) {
        // Returns null, with nothing selected, when the panel has no such page; callers assert on
        // the result. The frame stepped afterwards lets the newly shown page run once.
        T* page = PageOf<T>(panel);
        if (page) panel.OnUISelect(&page->gameObject());
        Step();
        return page;
    }
    template <class T> static T* PageOf(GuildPanel& panel) {
        // The argument true includes inactive objects. Pages that are not on show are inactive,
        // and several tests need them before or without showing them.
        return panel.gameObject().GetComponentInChildren<T>(true);
    }
    // activeInHierarchy also asks that the parents are active, so a widget on a hidden page counts
    // as not shown. An empty reference counts as not shown too.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    // This is not a plain opposite for true and false: a mixed list fails both ways. An empty list
    // also fails both ways, so a list that was never bound cannot pass as "all hidden".
    static bool AllShown(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
        for (const auto& object : objects)
            if (Shown(object) != shown) return false;
        return !objects.empty();
    }
    // The account as the client holds it: no guild, or a member of the held guild with its roles.
    void Member(bool inGuild, const std::string& leader = "GM-2", const std::string& vice = "") {
        // Touches the client's memory alone; the server keeps its own view, and a reply can bring
        // that back. The id in Info and the held guild are changed together so they agree. An open
        // panel does not follow by itself: call ResetFunctionByGuild, or refresh the page.
        Info().Guild = inGuild ? "G1" : "";
        if (!inGuild) {
            Account().AccountData->Guild.reset();
            return;
        }
        // An already held guild is changed in place, so its level, points and skills survive and
        // anyone sharing the object sees the new roles.
        if (!Account().AccountData->Guild) Account().AccountData->Guild = std::make_shared<Game::GuildData>();
        auto& guild = *Account().AccountData->Guild;
        guild._id = "G1";
        guild.GuildName = "Lantern Hall";
        guild.Leader = leader;
        guild.ViceLeader = vice;
    }
    std::string Own() const { return Info()._id.value_or(""); }
    // The account leaves its guild on the server too.
    void LeaveOnServer() {
        // Goes through GuildManager so that server and client both drop the guild. The callback
        // ignores its error argument; whether the leave worked is judged by the cleared
        // Info().Guild.
        bool left = false;
        Guilds().LeaveGuild([&left](std::shared_ptr<Game::WWWError>) { left = true; });
        ASSERT_TRUE(StepUntilReal([&] { return left; }, 10));
        ASSERT_TRUE(Info().Guild.empty());
    }
    GuildManager& Guilds() { return *Account().GuildManager; }
    Game::QueryAllGuildResult& Held() {
        // Makes an empty result when none is held yet, so tests can fill Requests and Guilds
        // without a query first.
        if (!Guilds().QueryAllGuildResult) Guilds().QueryAllGuildResult = std::make_shared<Game::QueryAllGuildResult>();
        return *Guilds().QueryAllGuildResult;
    }
    static std::shared_ptr<Game::GuildData> Guild(const std::string& id, const std::string& name) {
        auto guild = std::make_shared<Game::GuildData>();
        guild->_id = id;
        guild->GuildName = name;
        return guild;
    }
    // The boxes shown since the test began, as "title: text".
    std::vector<std::string> Boxes() const {
        // Covers the time since the last log.Clear(), which the table-driven tests call for each
        // case. What is collected is the whole log line with its prefix, so BoxedText searches
        // inside it instead of comparing for equality.
        std::vector<std::string> out;
        for (const auto& entry : log.Entries()) {
            const std::string& m = entry.message;
            // Two kinds of line share this prefix: one for a box being shown and one for it being
            // answered. Without the second condition an automatically answered box would be listed
            // twice.
            if (m.rfind("message box \"", 0) != 0 || m.find("answered") != std::string::npos) continue;
            out.push_back(m);
        }
        return out;
    }
    bool Boxed(const std::string& key) const { return BoxedText(Game::LocalizationText::Get(key)); }
    // The leading ": " ties the match to the start of the box's text; the end is left open. A box
    // that continues after the expected text therefore matches as well.
    bool BoxedText(const std::string& shown) const {
        for (const auto& box : Boxes())
            if (box.find(": " + shown) != std::string::npos) return true;
        return false;
    }
    // Counts the requests since the last ClearJournal, so a test that runs several cases has to
    // clear the journal in each of them.
    int Count(const std::string& route) const { return static_cast<int>(Received(route).size()); }

    // Captures for as long as the fixture lives. GoogleTest builds a new fixture for each test, so
    // boxes from one test are not seen by the next.
    eng::log::Capture log;
};

// ---- layout and polls ----

struct RoleCase {
    const char* name;
    bool inGuild;
    // This and vice have no effect when inGuild is false, since Member returns before it sets the
    // roles.
    const char* leader;
    const char* vice;
    // Expected for the vice leader as well as for the leader.
    bool leaderButtons;
};

TEST_F(GuildPanelTest, TheLayoutFollowsTheMembershipAndOnlyTheLeadersSeeTheirButtons) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Kept in a named string because the cases below store own.c_str(); the pointer from a
    // temporary would dangle.
    const std::string own = Own();
    const RoleCase cases[] = {
        {"no guild", false, "GM-2", "", false},
        {"a plain member", true, "GM-2", "", false},
        {"the vice leader", true, "GM-2", own.c_str(), true},
        {"the leader", true, own.c_str(), "", true},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Member(c.inGuild, c.leader, c.vice);
        // Member changed data alone, so the panel has to be told to lay itself out again. One
        // panel goes through all the cases, which also checks that what an earlier case showed is
        // hidden again.
        panel->ResetFunctionByGuild();
        EXPECT_TRUE(AllShown(panel->NoGuildButtons, !c.inGuild));
        EXPECT_TRUE(AllShown(panel->GuildUIButtons, c.inGuild));
        EXPECT_TRUE(AllShown(panel->GuildUILeaderButtons, c.leaderButtons));
        // Without a guild only the first no-guild page; with one the common page and the default page.
        for (std::size_t i = 0; i < panel->NoGuildUIs.size(); ++i)
            EXPECT_EQ(Shown(panel->NoGuildUIs[i]), !c.inGuild && i == 0) << i;
        for (std::size_t i = 0; i < panel->GuildUIs.size(); ++i)
            EXPECT_EQ(Shown(panel->GuildUIs[i]), c.inGuild && i < 2) << i;
    }
}

TEST_F(GuildPanelTest, AJoinAcceptedWhileOpenSwitchesWithinOnePollWithoutAToast) {
    // The account leaves on the server first, so the panel opens on the no-guild pages.
    LeaveOnServer();
    // Passing true leaves the member poll running, which is what this test is about.
    GuildPanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(AllShown(panel->NoGuildButtons, true));

    // The guild takes the account in (it admits at once) without the client knowing; the poll's period starts.
    ASSERT_TRUE(Send(GuildManager::JoinRoute, {{"_id", "G1"}}));
    // Now plus _QueryTime gives the poll a full wait from here, however much of it the opening
    // steps had used. Three frames must then send nothing, and the jump of 20 s on the manual
    // clock makes the query due.
    panel->_LastUpdateTime = eng::Time::realtimeSinceStartup() + panel->_QueryTime;
    session.server.ClearJournal();
    Step(3);
    EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), 0) << "the next query waits for its 20 s";
    EXPECT_TRUE(AllShown(panel->NoGuildButtons, true));
    engine->manualClock()->Advance(20.0);
    ASSERT_TRUE(StepUntilReal([&] { return AllShown(panel->GuildUIButtons, true); }, 10));
    EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), 1);
    EXPECT_TRUE(AllShown(panel->NoGuildButtons, false));
    // Entering a guild through the poll is silent. The toast belongs to ProcessHaveGuild, which
    // the next test covers.
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(GuildPanelTest, TakingThePlayerIntoAGuildToastsItsNameAndDropsTheOpenRequests) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The client alone forgets the guild while the server still has the account in G1. That is why
    // the panel can end up on the guild pages again, with the name Lantern Hall for the toast.
    Member(false);
    panel->ResetFunctionByGuild();
    Held().Requests = {Guild("G2", "Iron Circle")};
    panel->ProcessHaveGuild();
    // Checked before any frame is stepped: the requests are dropped at once, without waiting for a
    // reply. The toast needs a wait.
    EXPECT_TRUE(Held().Requests.empty());
    ASSERT_TRUE(StepUntilReal([&] { return !Toasts().empty(); }, 10));
    EXPECT_EQ(Toasts().front(), Game::LocalizationText::GetFormat("UI_GuildJoinMsg", "Lantern Hall"));
    EXPECT_TRUE(AllShown(panel->GuildUIButtons, true));
}

TEST_F(GuildPanelTest, TheGuildTabsOpenTheirPagesAndTheCommonPageStays) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildChatPanelButton"));
    auto* chat = PageOf<Game::GuildChatPanel>(*panel);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->gameObject().activeInHierarchy());
    // Index 0 is the common page, which stays beside whichever tab is open; index 1 is the default
    // page, which gives way to the chat.
    EXPECT_TRUE(Shown(panel->GuildUIs[0]));
    EXPECT_FALSE(Shown(panel->GuildUIs[1]));
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildQuestPanelButton"));
    EXPECT_FALSE(chat->gameObject().activeInHierarchy());
    EXPECT_TRUE(PageOf<Game::GuildQuestPanel>(*panel)->gameObject().activeInHierarchy());
}

TEST_F(GuildPanelTest, AnOpenOnTheBossPageIsConsumedByTheFirstSetUp) {
    // OpenFunction is static and is read when the panel sets itself up, so it must be written
    // before Open. Going back to Normal matters because a value left behind would steer the next
    // opening too.
    GuildPanel::OpenFunction = GuildPanel::EOpenFunction::Boss;
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GuildPanel::OpenFunction, GuildPanel::EOpenFunction::Normal);
    eng::GameObject* boss = nullptr;
    // The page is found by object name, so its place in GuildUIs may change without breaking the
    // test.
    for (const auto& page : panel->GuildUIs)
        if (page && page->name() == "GuildBossPage") boss = page.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->activeInHierarchy());
}

TEST_F(GuildPanelTest, TheRedPointsFollowTheHeldCheckinAndTheJoinRequests) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The opening query must have brought the check-in state, since the next lines reach through
    // this pointer.
    ASSERT_TRUE(Guilds().GuildCheckinDataResult);
    // A held state whose own record is checked in: the point goes, the join requests are still asked for.
    Guilds().GuildCheckinDataResult->CheckinData->Checkined = true;
    // Switched on by hand first, so that finding it off afterwards proves RefreshRemind did it.
    panel->GuildCheckinRemind->SetActive(true);
    panel->RefreshRemind();
    EXPECT_FALSE(panel->GuildCheckinRemind->activeSelf());
    StepFor(0.3);
    EXPECT_EQ(Count(GuildManager::QueryGuildJoinRequestRoute), 1);
    // The held check-in state answers the question, so the members are not queried for it again.
    EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), 0);

    // No guild and no held state: nothing is asked.
    session.server.ClearJournal();
    Member(false);
    Guilds().GuildCheckinDataResult.reset();
    panel->RefreshRemind();
    StepFor(0.3);
    // Looks at the whole journal instead of one route, so a request of any kind would fail here.
    EXPECT_TRUE(session.server.Journal().empty());
}

// ---- creation ----

struct NameCase {
    // Typed into the name field as it stands, the empty string included.
    const char* name;
    const char* box; // the key of the box shown; null when the creation is sent
};

TEST_F(GuildPanelTest, ANameIsCheckedBeforeTheCreationIsSent) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Member(false);
    panel->ResetFunctionByGuild();
    auto* page = Select<Game::CreateGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    // One banned word is enough for the cases below. The table is shared by the whole program, so
    // it is cleared at the end; otherwise later tests would filter names with it.
    Game::FilterStaticData::InitStaticData("ID,Word\n1,darn\n", true);
    // Exactly the price, with no other gold: the price itself must be enough, so the outcome of
    // each case depends on the name alone.
    Info().FreeGold = Game::PublicVariableStaticData::CreateGuildGold();
    Info().RealGold = 0;
    // The creations sent are never answered, so that the account stays as the test set it.
    HoldReplies(GuildManager::CreateRoute);
    // The accepted length runs from 2 to 10: one letter and eleven are refused, two and ten pass.
    // "Night Owls" has ten characters, so it is the blank that gets it refused. "Darnfolk" has
    // eight and fails on the banned word, which is matched inside a longer name and whatever its
    // case. An empty name gets a box of its own.
    const NameCase cases[] = {
        {"A", "UI_Filter"},
        {"AB", nullptr},
        {"ABCDEFGHIJ", nullptr},
        {"ABCDEFGHIJK", "UI_Filter"},
        {"\xE5\x85\xAC\xE4\xBC\x9A", nullptr}, // two characters of three bytes each
        {"Night Owls", "UI_Filter"},
        {"Darnfolk", "UI_Filter"},
        {"", "UI_Guild_NameEmpty"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Log and journal are cleared for each case so that the checks mean this name only;
        // without that the second accepted name would count two creations.
        session.server.ClearJournal();
        page->Name->SetText(c.name);
        page->OnCreateGuild();
        // Needed for the refused names too: a request sent by mistake must have time to reach the
        // journal, or a count of zero would prove nothing.
        StepFor(0.3);
        if (c.box) {
            EXPECT_TRUE(Boxed(c.box));
            EXPECT_EQ(Count(GuildManager::CreateRoute), 0);
            // Nobody answers boxes here, so the box is removed before the next case begins.
            Game::MessageBoxControl::DestroyAllBox();
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(Count(GuildManager::CreateRoute), 1);
        }
    }
    Game::FilterStaticData::Clear();
}

TEST_F(GuildPanelTest, AGoldShortAsksToBuyAndSendsNothing) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Member(false);
    panel->ResetFunctionByGuild();
    Step();
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/CreateGuildPanelButton"));
    auto* page = PageOf<Game::CreateGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_FALSE(PageOf<Game::JoinGuildPanel>(*panel)->gameObject().activeInHierarchy());
    // One piece below the price, the closest case that must fail. Together with the test above,
    // which pays exactly the price, this pins the comparison.
    Info().FreeGold = Game::PublicVariableStaticData::CreateGuildGold() - 1;
    Info().RealGold = 0;
    page->Name->SetText("Night");
    page->OnCreateGuild();
    StepFor(0.3);
    EXPECT_TRUE(Boxed("UI_MsgBox_GoldNotEnoughConfirmBuy"));
    auto boxes = engine->FindObjectsOfType<Game::MessageBoxControl>();
    ASSERT_FALSE(boxes.empty());
    // A visible No button tells a question from a plain notice: the player is asked whether to buy
    // gold, and the creation is not sent.
    EXPECT_TRUE(boxes.back()->CheckNOButton && boxes.back()->CheckNOButton->activeInHierarchy()) << "a Yes/No box";
    EXPECT_EQ(Count(GuildManager::CreateRoute), 0);
}

struct CreateErrorCase {
    // With the message, this makes up the WWWError put into the held reply.
    const char* id;
    const char* message;
    const char* box; // null: no box
    // True when the error says that the player already has a guild: the panel then queries the
    // members and switches to the guild pages instead of showing a box.
    bool takesIntoGuild;
};

TEST_F(GuildPanelTest, CreationErrorsAreMappedAndTheRestAreSilent) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = Select<Game::CreateGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    // The second message is how MongoDB reports a duplicate key, so a name already taken arrives
    // as a database error and must become the same-name box. "GuildError" stands for an error
    // without a mapping and must show no box.
    const CreateErrorCase cases[] = {
        {GuildManager::NameFilterError, "refused", "UI_Filter", false},
        {"E0001", "E11000: A write operation resulted in an error: duplicate key", "UI_Guild_TheSameName", false},
        {"GuildError", "something else", nullptr, false},
        {GuildManager::HaveGuildError, "in a guild", nullptr, true},
    };
    HoldReplies(GuildManager::CreateRoute);
    for (const CreateErrorCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case starts without a guild on the client. The last one ends on the guild pages,
        // because the server never let the account go and its member reply brings the guild back.
        Member(false);
        panel->ResetFunctionByGuild();
        Info().FreeGold = Game::PublicVariableStaticData::CreateGuildGold();
        Info().RealGold = 0;
        log.Clear();
        session.server.ClearJournal();
        page->Name->SetText("NightOwls");
        page->OnCreateGuild();
        // The reply has to be waiting before it can be edited. Releasing it empties the list
        // again, so each case expects exactly one.
        ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
        HeldReplies()[0].error = std::make_shared<Game::WWWError>(c.id, c.message);
        // The body is dropped so that the client gets the error alone, not an error beside an
        // answer.
        HeldReplies()[0].reply.reset();
        ReleaseHeld({0});
        StepFor(0.5);
        if (c.box)
            EXPECT_TRUE(Boxed(c.box));
        else
            EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), c.takesIntoGuild ? 1 : 0);
        EXPECT_EQ(AllShown(panel->GuildUIButtons, true), c.takesIntoGuild);
        Game::MessageBoxControl::DestroyAllBox();
    }
}

// ---- the icon picker ----

TEST_F(GuildPanelTest, ThePickerListsWhatLoadedAndRefreshesWhenEveryLoadAnswered) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Game::GuildIconSelectPanel* picker = panel->GuildIconSelectPanel.Get();
    ASSERT_NE(picker, nullptr);
    // The picker is made, and loads its lists, when it is first shown.
    picker->StartSelect({});
    ASSERT_TRUE(StepUntilReal([&] { return picker->AllLoadsAnswered(); }, 10));
    // Equal sizes mean that each listed sign name found a sprite. The list control shows the same
    // number, so the picker starts on the signs.
    EXPECT_EQ(picker->SignList.size(), picker->IconSignNames.size());
    EXPECT_EQ(picker->IconList->totalCount(), static_cast<int>(picker->IconSignNames.size()));

    // A name without a sprite answers with none: the list keeps the rest and is refreshed all the same.
    picker->LoadSprites({"Guild_Sign_02", "No_Such_Sign", "Guild_Sign_01"}, Game::GuildIconSelectPanel::TabType::Sign);
    ASSERT_TRUE(StepUntilReal([&] { return picker->AllLoadsAnswered(); }, 10));
    // Three names were asked for and one has no sprite, leaving two. It also shows that a load
    // replaces the earlier list instead of adding to it.
    EXPECT_EQ(picker->SignList.size(), 2u);
    EXPECT_EQ(picker->IconList->totalCount(), 2);
    for (const auto& sprite : picker->SignList)
        EXPECT_NE(sprite, nullptr);
}

TEST_F(GuildPanelTest, ChoosingASpriteFillsThePreviewByItsNameAndATabClearsTheMark) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Game::GuildIconSelectPanel* picker = panel->GuildIconSelectPanel.Get();
    ASSERT_NE(picker, nullptr);
    picker->StartSelect({});
    ASSERT_TRUE(StepUntilReal([&] { return picker->AllLoadsAnswered(); }, 10));
    // The list needs frames to build its cells before they can be looked up.
    Step(2);
    auto cells = picker->IconList->gameObject().GetComponentsInChildren<Game::GuildIconItem>(false);
    ASSERT_FALSE(cells.empty());
    const std::string frame = picker->Icon_Frame->sprite;
    // The name holds both "Sign" and "BG" but not "Frame". The picker decides by the sprite's name
    // which previews to fill, not by the open tab, so this one sprite fills the sign and the
    // colour and leaves the frame as it was.
    auto both = std::make_shared<Game::SpriteAsset>();
    both->name = "Guild_SignBG_09";
    cells[0]->SetData(both);
    picker->OnSelect(*cells[0]);
    EXPECT_EQ(picker->Icon_Sign->sprite, "Guild_SignBG_09");
    EXPECT_EQ(picker->Icon_Color->sprite, "Guild_SignBG_09");
    EXPECT_EQ(picker->Icon_Frame->sprite, frame);
    EXPECT_EQ(picker->SelectingIcon(), cells[0]);

    // The tab fills the same list control with other sprites. A mark or a selection kept from
    // before would then point at a sprite the player did not choose, so both must be gone.
    picker->TabFrame->SetIsOn(true);
    Step(2);
    EXPECT_EQ(picker->SelectingIcon(), nullptr);
    EXPECT_EQ(picker->IconList->totalCount(), static_cast<int>(picker->FrameList.size()));
    for (auto* cell : picker->IconList->gameObject().GetComponentsInChildren<Game::GuildIconItem>(false))
        EXPECT_FALSE(cell->Select->gameObject().activeSelf());

    // Random with an empty frame list leaves the frame preview as it is.
    picker->FrameList.clear();
    picker->Icon_Frame->sprite = "Kept_Frame";
    picker->RandomIcon();
    EXPECT_EQ(picker->Icon_Frame->sprite, "Kept_Frame");
    EXPECT_NE(picker->Icon_Sign->sprite.find("Sign"), std::string::npos);
}

// ---- info tab and the summary widget ----

TEST_F(GuildPanelTest, TheCheckinTextListsEachItemAndWithoutItemsOnlyTheLine) {
    const std::string line = Game::LocalizationText::Get("UI_Guild_GetCheckinReward");
    Game::CreateItemResult none;
    EXPECT_EQ(Game::GuildInfoPanel::CheckinRewardText(none), line);
    Game::CreateItemResult two;
    // The items are written in list order, each as its name, "+", its count and two blanks, the
    // last one included. With 100 money and 5 gold the line is followed by the money name, "+100
    // ", the gold name and "+5  ".
    for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{{Game::ItemStaticData::MoneyItemID, 100},
                                                                            {Game::ItemStaticData::GoldItemID, 5}}) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        item->Count = count;
        two.Items.push_back(item);
    }
    // Names come from the item table, so the test needs the demo tables that SetUp loads.
    const auto name = [](const std::string& id) { return Game::ItemStaticData::GetStaticData(id)->ItemName(); };
    EXPECT_EQ(Game::GuildInfoPanel::CheckinRewardText(two), line + name(Game::ItemStaticData::MoneyItemID) + "+100  " +
                                                                name(Game::ItemStaticData::GoldItemID) + "+5  ");
}

TEST_F(GuildPanelTest, ACheckinHidesTheButtonShowsTheRewardAndTheServersCount) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* info = PageOf<Game::GuildInfoPanel>(*panel);
    ASSERT_NE(info, nullptr);
    // Brings the page up to date from the held state, so the start is known: the button is there
    // and the count is 0.
    info->RefreshData();
    ASSERT_TRUE(info->CheckInButton->activeInHierarchy()) << "not checked in today";
    EXPECT_EQ(info->CheckinCount->text, "0");
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Pages/GuildInfoPanel/CheckInButton"));
    // The button goes when the server has replied, not on the press, hence the wait. The count
    // read next is then the one after the check-in.
    ASSERT_TRUE(StepUntilReal([&] { return !info->CheckInButton->activeSelf(); }, 10));
    EXPECT_EQ(info->CheckinCount->text, "1");
    const std::string money = Game::ItemStaticData::GetStaticData(Game::ItemStaticData::MoneyItemID)->ItemName();
    // Built like CheckinRewardText for a single money item, with the amount taken from the
    // server's own constant, so a changed reward needs no change here.
    EXPECT_TRUE(BoxedText(Game::LocalizationText::Get("UI_Guild_GetCheckinReward") + money + "+" +
                          std::to_string(devserver::GuildHandler::CheckinMoney) + "  "));
}

TEST_F(GuildPanelTest, ASecondSaveWithinFourSecondsIsRefusedAndTheLastLevelCannotRise) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Makes the player the leader on the client before the refresh, because the edit button
    // depends on the role.
    Member(true, Own());
    auto* info = PageOf<Game::GuildInfoPanel>(*panel);
    ASSERT_NE(info, nullptr);
    info->RefreshData();
    Game::GuildDataUIControl* widget = info->GuildDataUIControl.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->ChangeAnnounceButton->activeSelf()) << "the leader may edit";
    widget->AnnounceInput->SetText("Raid at nine");
    widget->OnUpdateInfo();
    // No frame runs between the two calls, so the second falls within the waiting time. It must
    // raise the busy box and send nothing, which leaves one request in the journal.
    widget->OnUpdateInfo();
    EXPECT_TRUE(Boxed("UI_Guild_ChangeGuildInfoBusy"));
    StepFor(0.5);
    ASSERT_EQ(Count(GuildManager::UpdateGuildInfoRoute), 1);
    EXPECT_EQ(Received(GuildManager::UpdateGuildInfoRoute)[0]["Announce"], "Raid at nine");
    Game::MessageBoxControl::DestroyAllBox();

    // At the last table level, and at a level without a row, whatever the points; short of points, the price.
    const int last = static_cast<int>(Game::GuildStaticData::AllLevel());
    const int cost = Game::GuildStaticData::GetStaticData(1)->Cost;
    // Each pair is a level and the text expected. The first two get a million points, so the level
    // itself must be what stops them. Level 1 gets its cost less one point, and its text names
    // that cost and level 2, the level to be reached.
    const std::pair<int, std::string> levels[] = {
        {last, Game::LocalizationText::Get("UI_Guild_LevelLimit")},
        {99, Game::LocalizationText::Get("UI_Guild_LevelLimit")},
        {1, Game::LocalizationText::GetFormat("UI_Guild_CantLevelUp", cost, 2)},
    };
    for (const auto& [level, shown] : levels) {
        SCOPED_TRACE(level);
        log.Clear();
        // A copy, so the level and points of a case stay out of the account's own guild.
        auto guild = std::make_shared<Game::GuildData>(*Account().AccountData->Guild);
        guild->Level = level;
        guild->Point = level == 1 ? cost - 1 : 1'000'000;
        widget->SetGuildData(guild);
        widget->OnLevelUp();
        EXPECT_TRUE(BoxedText(shown));
        Game::MessageBoxControl::DestroyAllBox();
    }
    EXPECT_EQ(Count(GuildManager::LevelUpRoute), 0);

    // Edits are masked as they are typed.
    Game::FilterStaticData::InitStaticData("ID,Word\n1,darn\n", true);
    // Each letter of the banned word becomes a star, so the text keeps its length: four stars,
    // then " raid" untouched.
    widget->DescritionInput->SetText("darn raid");
    EXPECT_EQ(widget->DescritionInput->text(), "**** raid");
    Game::FilterStaticData::Clear();
}

TEST_F(GuildPanelTest, TheRewardTiersShowTheLevelsTiersAndNoneWithoutALevelRow) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Game::GuildCheckinRewardPanel* tiers = panel->GuildCheckinRewardPanel.Get();
    ASSERT_NE(tiers, nullptr);
    // Collects the counts of the visible rows that carry a reward, in the order of Rewards, so one
    // comparison checks how many tiers show, which ones, and their order.
    const auto shownRows = [tiers] {
        std::vector<int> counts;
        for (const auto& row : tiers->Rewards)
            if (row && row->gameObject().activeSelf() && row->Reward()) counts.push_back(row->Reward()->Count);
        return counts;
    };
    Account().AccountData->Guild->Level = 1;
    tiers->Display();
    EXPECT_TRUE(tiers->gameObject().activeInHierarchy());
    EXPECT_EQ(shownRows(), (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(tiers->Rewards[1]->Info->text, Game::LocalizationText::GetFormat("UI_Guild_CheckinRewardInfo", 10));
    // No table row exists for this level. Coming after a display with three tiers, it also checks
    // that the rows of the earlier display are hidden again.
    Account().AccountData->Guild->Level = 99;
    tiers->Display();
    EXPECT_TRUE(shownRows().empty());
}

TEST_F(GuildPanelTest, ATwoPartIconSetsSignAndFrameAndConfirmingThePickerSendsTheThreeParts) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Member(true, Own());
    auto* info = PageOf<Game::GuildInfoPanel>(*panel);
    ASSERT_NE(info, nullptr);
    Game::GuildDataUIControl* widget = info->GuildDataUIControl.Get();
    ASSERT_NE(widget, nullptr);
    // A marker that no load would set. An icon text of two parts names the sign and the frame
    // only, so the marker must still be there afterwards.
    widget->GuildIcon_Color->sprite = "Kept_BG";
    auto guild = std::make_shared<Game::GuildData>(*Account().AccountData->Guild);
    guild->Icon = "Guild_Sign_02-Guild_Frame_02";
    widget->SetGuildData(guild);
    // Sprites arrive some frames later, so the frame is waited for before the other two images are
    // compared.
    ASSERT_TRUE(StepUntilReal([&] { return widget->GuildIcon_Frame->sprite == "Guild_Frame_02"; }, 10));
    EXPECT_EQ(widget->GuildIcon->sprite, "Guild_Sign_02");
    EXPECT_EQ(widget->GuildIcon_Color->sprite, "Kept_BG");

    info->OnChangeIcon();
    Game::GuildIconSelectPanel* picker = panel->GuildIconSelectPanel.Get();
    ASSERT_TRUE(StepUntilReal([&] { return picker->gameObject().activeInHierarchy(); }, 10));
    // The previews are written directly, since confirming reads the names from them. The three are
    // joined with "-" in the order sign, frame, colour, the same form that SetGuildData splits.
    picker->Icon_Sign->sprite = "Guild_Sign_03";
    picker->Icon_Frame->sprite = "Guild_Frame_01";
    picker->Icon_Color->sprite = "Guild_BG_02";
    picker->OnConfirm();
    // The picker closes at once and does not wait for the server's reply.
    EXPECT_FALSE(picker->gameObject().activeSelf());
    ASSERT_TRUE(StepUntilReal([&] { return Count(GuildManager::UpdateGuildInfoRoute) == 1; }, 10));
    EXPECT_EQ(Received(GuildManager::UpdateGuildInfoRoute)[0]["Icon"], "Guild_Sign_03-Guild_Frame_01-Guild_BG_02");
}

// ---- members ----

struct MemberRowCase {
    const char* name;
    const char* role; // the player's: "leader", "vice" or "member"
    const char* row;  // the row's member: "own", "leader", "vice" or "other"
    // Applied when the player is not the leader; in the leader's own cases it is unused.
    double leaderAwayDays;
    bool manage; // appoint and remove
    // Take over the leadership from a leader who has been away too long.
    bool inherit;
    bool leave;
};

TEST_F(GuildPanelTest, TheRowButtonsFollowThePlayersRole) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = Select<Game::GuildMemberPanel>(*panel);
    ASSERT_NE(page, nullptr);
    StepFor(0.5);
    const std::string own = Own();
    // The leader manages everybody else, and the vice leader manages plain members but not the
    // leader. Taking over is offered on the leader's row alone, to the vice leader and to plain
    // members alike, once the leader has been away more than seven days: 6.9 gives nothing, 7.01
    // gives the button. Leaving is offered on the player's own row.
    const MemberRowCase cases[] = {
        {"the leader's own row", "leader", "own", 0, false, false, true},
        {"the leader on a member", "leader", "other", 0, true, false, false},
        {"the leader on the vice leader", "leader", "vice", 0, true, false, false},
        {"the vice leader on a leader back lately", "vice", "leader", 6.9, false, false, false},
        {"the vice leader on a leader away", "vice", "leader", 7.01, false, true, false},
        {"the vice leader on a member", "vice", "other", 0, true, false, false},
        {"the vice leader's own row", "vice", "own", 0, false, false, true},
        {"a member on a leader away", "member", "leader", 7.01, false, true, false},
        {"a member on a leader back lately", "member", "leader", 6.9, false, false, false},
        {"a member on another", "member", "other", 0, false, false, false},
        {"a member's own row", "member", "own", 0, false, false, true},
    };
    for (const MemberRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string role = c.role;
        // A role that the player does not hold goes to a made-up account, so each case has a
        // leader and a vice leader.
        const std::string leader = role == "leader" ? own : "L-1";
        const std::string vice = role == "vice" ? own : "V-1";
        Member(true, leader, vice);
        const auto now = Game::TimeHelper::NowTime();
        auto account = [&](const std::string& id) {
            auto info = std::make_shared<Game::AccountInfo>();
            info->_id = id;
            info->Name = "N-" + id;
            info->LastLogin = now;
            return info;
        };
        auto list = std::make_shared<Game::AccountInfoList>();
        // The leader goes in first, unless that is the player. The line after the loop relies on
        // this: front() is then the leader, whose last login is moved back. The player's own
        // record follows, so nobody is listed twice.
        for (const std::string& id : {leader, vice})
            if (id != own) list->Accounts.push_back(account(id));
        if (leader != own) list->Accounts.front()->LastLogin = now - eng::TimeSpan::FromDays(c.leaderAwayDays);
        // The account's own record is shared here, not copied.
        list->Accounts.push_back(Account().AccountData->Info);
        list->Accounts.push_back(account("O-1"));
        Guilds().GuildMembers = list;
        page->RefreshData();
        Step();
        const std::string rowName = c.row;
        const std::string rowId = rowName == "own"      ? own
                                  : rowName == "leader" ? leader
                                  : rowName == "vice"   ? vice
                                                        : "O-1";
        Game::GuildMemberUIControl* row = nullptr;
        // Rows are found by the account they show, not by position, so the order in which the page
        // lists members does not matter. Only active cells are searched.
        for (auto* cell : page->MemberList->gameObject().GetComponentsInChildren<Game::GuildMemberUIControl>(false))
            if (cell->AccountInfo() && cell->AccountInfo()->_id == rowId) row = cell;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->AppointButton->activeSelf(), c.manage);
        EXPECT_EQ(row->RemoveButton->activeSelf(), c.manage);
        EXPECT_EQ(row->InheritButton->activeSelf(), c.inherit);
        EXPECT_EQ(row->LeaveGuildButton->activeSelf(), c.leave);
        EXPECT_EQ(row->LeaderIcon->activeSelf(), rowId == leader);
        EXPECT_EQ(row->ViceLeaderIcon->activeSelf(), rowId == vice);
    }
}

TEST_F(GuildPanelTest, TheTakeOverNeedsStrictlyMoreThanSevenDaysAndTheMaskFollowsTheCheckins) {
    const auto now = Game::TimeHelper::NowTime();
    // Exactly seven days is still not enough. The current time is passed in, so the comparison
    // does not depend on how long the test takes.
    const std::pair<double, bool> days[] = {{0.0, false}, {7.0, false}, {7.01, true}, {30.0, true}};
    for (const auto& [away, expected] : days)
        EXPECT_EQ(Game::GuildMemberUIControl::AwayTooLong(now - eng::TimeSpan::FromDays(away), now), expected) << away;

    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = Select<Game::GuildMemberPanel>(*panel);
    ASSERT_NE(page, nullptr);
    StepFor(0.5);
    ASSERT_TRUE(Guilds().GuildMembers);
    ASSERT_TRUE(Guilds().GuildCheckinDataResult);
    // Only the player has checked in. The mask marks the members who have not, so it must show on
    // the other row alone, and the page's count must be 1.
    Guilds().GuildCheckinDataResult->AllCheckinList = {Own()};
    page->RefreshData();
    Step();
    int rows = 0;
    for (auto* cell : page->MemberList->gameObject().GetComponentsInChildren<Game::GuildMemberUIControl>(false)) {
        ASSERT_TRUE(cell->AccountInfo());
        EXPECT_EQ(cell->CheckinMaskObject->activeSelf(), cell->AccountInfo()->_id != Own()) << Own();
        ++rows;
    }
    // The player and the leader GM-2 make up the seeded guild. Counting the rows also makes sure
    // that the loop above checked something.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(page->MembersCount->text, "2/" + std::to_string(Account().AccountData->Guild->MemberMaxCount()));
    EXPECT_EQ(page->CheckinCount->text, "1");
}

TEST_F(GuildPanelTest, AMemberReopeningSendsNothingALeaderQueriesAndEachActQueriesAgain) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = Select<Game::GuildMemberPanel>(*panel);
    ASSERT_NE(page, nullptr);
    StepFor(0.5);
    ASSERT_TRUE(Guilds().GuildMembers);
    session.server.ClearJournal();
    // Switching the page off and on is what reopening it amounts to, without going through the
    // tabs.
    page->gameObject().SetActive(false);
    page->gameObject().SetActive(true);
    StepFor(0.3);
    EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), 0) << "a plain member reuses the held list";

    Member(true, Own());
    page->gameObject().SetActive(false);
    page->gameObject().SetActive(true);
    StepFor(0.3);
    EXPECT_EQ(Count(GuildManager::QueryAllMemberRoute), 1) << "a leader always asks";

    // A kick asks first; No sends nothing, Yes sends it and then the list again.
    Member(true, Own());
    // The roles were set once more just above, as the reply to the leader's query may have put the
    // server's back. The refresh rebuilds the rows from them before one is picked.
    page->RefreshData();
    Step();
    Game::GuildMemberUIControl* other = nullptr;
    for (auto* cell : page->MemberList->gameObject().GetComponentsInChildren<Game::GuildMemberUIControl>(false))
        if (cell->AccountInfo() && cell->AccountInfo()->_id != Own()) other = cell;
    ASSERT_NE(other, nullptr);
    session.server.ClearJournal();
    // Must be set before the call, since the answer is given to the box that the call raises.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::No);
    page->OnKcikMember(*other);
    StepFor(0.3);
    EXPECT_TRUE(BoxedText(Game::LocalizationText::GetFormat("UI_Guild_RemoveMember", other->AccountInfo()->Name)));
    EXPECT_EQ(Count(GuildManager::KickMemberRoute), 0);
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    page->OnKcikMember(*other);
    // The journal was cleared before the first try, and No sent nothing, so this one query can
    // only be the one that follows the kick.
    ASSERT_TRUE(StepUntilReal([&] { return Count(GuildManager::QueryAllMemberRoute) == 1; }, 10));
    ASSERT_EQ(Count(GuildManager::KickMemberRoute), 1);
    EXPECT_EQ(Received(GuildManager::KickMemberRoute)[0]["MemberID"], "GM-2");
}

TEST_F(GuildPanelTest, LeavingAsksThenSwitchesThePanelToTheNoGuildPages) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = Select<Game::GuildMemberPanel>(*panel);
    ASSERT_NE(page, nullptr);
    StepFor(0.5);
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    page->OnLeaveGuild();
    ASSERT_TRUE(StepUntilReal([&] { return AllShown(panel->NoGuildButtons, true); }, 10));
    EXPECT_TRUE(Boxed("UI_Guild_LeaveGuildCheck")) << "a member leaves; only the leader's box names dismissing";
    EXPECT_EQ(Count(GuildManager::LeaveGuildRoute), 1);
    EXPECT_TRUE(AllShown(panel->GuildUIButtons, false));
    // The list of a guild the player has left must not be kept, or it could be shown as that of
    // the next guild.
    EXPECT_EQ(Guilds().GuildMembers, nullptr);
}

// ---- joining ----

TEST_F(GuildPanelTest, TheJoinButtonRefusesAnEleventhRequestBeforeSending) {
    LeaveOnServer();
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = PageOf<Game::JoinGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy()) << "the first no-guild page";
    // Inactive rows are searched too, so a row that is not on show will do; its control is given a
    // guild by hand below.
    Game::GuildDataUIControl* widget = nullptr;
    for (auto* row : page->gameObject().GetComponentsInChildren<Game::JoinGruildRequestUI>(true))
        if (row->GuildDataUIControl) widget = row->GuildDataUIControl.Get();
    ASSERT_NE(widget, nullptr);
    widget->SetGuildData(Guild("G2", "Iron Circle"));
    // Ten is the limit: with ten held the press is refused by a box, and with nine the tenth
    // request goes out.
    for (const int held : {10, 9}) {
        SCOPED_TRACE(held);
        log.Clear();
        session.server.ClearJournal();
        Held().Requests.clear();
        // The ids R0, R1 and so on differ from G2, so the two cases differ in the number of
        // requests only.
        for (int i = 0; i < held; ++i)
            Held().Requests.push_back(Guild("R" + std::to_string(i), "Request " + std::to_string(i)));
        page->OnJoin(*widget);
        StepFor(0.3);
        EXPECT_EQ(Boxed("UI_Guild_MaxJoinRequest"), held == 10);
        EXPECT_EQ(Count(GuildManager::JoinRoute), held == 10 ? 0 : 1);
        Game::MessageBoxControl::DestroyAllBox();
    }
}

TEST_F(GuildPanelTest, AReloadPagesByNinetyNineAfterAFullPageAndWaitsItsCoolDown) {
    LeaveOnServer();
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = PageOf<Game::JoinGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy()) << "the first no-guild page";
    // Each pair is the number of guilds held and the QueryStep expected, counted from 0. More than
    // 99 held means a full page, so 100 moves the step to 99; 99 or none sends 0.
    const std::pair<int, int> cases[] = {{100, 99}, {99, 0}, {0, 0}};
    for (const auto& [guilds, step] : cases) {
        SCOPED_TRACE(guilds);
        session.server.ClearJournal();
        page->Step = 0;
        // Zero lies far enough back for the cool-down to be over, so the first press of each case
        // is sent. The second follows without a frame between and must be ignored.
        page->_LastUpdateTime = 0.0;
        Held().Guilds.clear();
        for (int i = 0; i < guilds; ++i)
            Held().Guilds.push_back(Guild("X" + std::to_string(i), "Guild " + std::to_string(i)));
        page->OnReload();
        page->OnReload();
        StepFor(0.3);
        const auto sent = Received(GuildManager::QueryAccountJoinRequestRoute);
        ASSERT_EQ(sent.size(), 1u) << "a second press within 1.5 s is ignored";
        EXPECT_EQ(sent[0]["QueryStep"], step);
    }
}

TEST_F(GuildPanelTest, SearchesFindByCaseAndDropRequestedNamesAndAnErrorKeepsTheView) {
    LeaveOnServer();
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* page = PageOf<Game::JoinGuildPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy()) << "the first no-guild page";
    // Reads the page's list afresh on each call, so it gives the state at that moment and two
    // calls can be compared.
    const auto names = [&page] {
        std::vector<std::string> out;
        for (const auto& guild : page->GuildDataList)
            out.push_back(guild->GuildName);
        return out;
    };

    // An empty search does nothing.
    page->SearchName->SetText("");
    page->OnSearchName();
    // The search button is hidden while a search is in effect, so seeing it here means that no
    // search began.
    EXPECT_TRUE(page->SearchButton->activeSelf());
    StepFor(0.2);
    EXPECT_EQ(Count(GuildManager::QueryAccountJoinRequestByNameRoute), 0);

    // The player's requests: searched on the client, case-sensitive.
    Held().Requests = {Guild("G7", "Night Owls"), Guild("G8", "night owls")};
    page->OnRequestList();
    page->SearchName->SetText("Ow");
    page->OnSearchName();
    EXPECT_EQ(names(), std::vector<std::string>{"Night Owls"});
    EXPECT_FALSE(page->SearchButton->activeSelf());
    // The field stays locked while the result is shown. Changing the list, as OnGuildList does
    // below, unlocks it.
    EXPECT_TRUE(page->SearchName->readOnly);
    EXPECT_EQ(Count(GuildManager::QueryAccountJoinRequestByNameRoute), 0);

    // The guild list: asked of the server, the requested names left out; an error reply keeps the view.
    page->OnGuildList();
    EXPECT_FALSE(page->SearchName->readOnly);
    HoldReplies(GuildManager::QueryAccountJoinRequestByNameRoute);
    page->SearchName->SetText("Ir");
    page->OnSearchName();
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    *HeldReplies()[0].reply = nlohmann::ordered_json{
        {"Guilds", {{{"_id", "G8"}, {"GuildName", "night owls"}}, {{"_id", "G2"}, {"GuildName", "Iron Circle"}}}},
        {"Requests", nlohmann::ordered_json::array()}};
    // The body was written by hand above, and clearing the error makes it a success whatever the
    // server had answered.
    HeldReplies()[0].error.reset();
    // Set before the release, because the requested guilds are left out when the reply is handled.
    // The reply names G8 and G2; G8 is already requested, so Iron Circle alone remains.
    Held().Requests = {Guild("G8", "night owls")};
    ReleaseHeld({0});
    StepFor(0.2);
    EXPECT_EQ(names(), std::vector<std::string>{"Iron Circle"});

    // Ends the running search, so that the next one starts from the normal list.
    page->OnSerachCancel();
    page->SearchName->SetText("Ir");
    const auto before = names();
    page->OnSearchName();
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("GuildError", "no search");
    HeldReplies()[0].reply.reset();
    ReleaseHeld({0});
    StepFor(0.2);
    EXPECT_EQ(names(), before);
}

TEST_F(GuildPanelTest, ThePolicyTogglesAreSetSilentlyAndSendOnlyWhatThePlayerSwitchesOn) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Member(true, Own());
    // Written before the page is shown, since the page sets its toggles from the held guild.
    Account().AccountData->Guild->ExamineType = static_cast<int>(Game::GuildData::eExamineType::AutoAllow);
    panel->ResetFunctionByGuild();
    auto* page = PageOf<Game::GuildJoinRequestPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildJoinRequestPanelButton"));
    StepFor(0.3);
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_TRUE(page->Toggle_AutoAllow->isOn());
    EXPECT_FALSE(page->Toggle_NeedCheck->isOn());
    EXPECT_FALSE(page->Toggle_NotAllow->isOn());
    // Setting a toggle from code must not count as a choice by the player, or opening the page
    // would send the policy back to the server.
    EXPECT_EQ(Count(GuildManager::UpdateGuildExamineTypeRoute), 0) << "showing the page sends nothing";
    EXPECT_EQ(Count(GuildManager::QueryGuildJoinRequestRoute), 1);

    // Switching one policy on switches the former one off, so two toggles change. Only the one
    // going on may send; otherwise the server would get two requests for one choice.
    page->Toggle_NotAllow->SetIsOn(true);
    StepFor(0.3);
    ASSERT_EQ(Count(GuildManager::UpdateGuildExamineTypeRoute), 1) << "the one switched on sends, the one off not";
    EXPECT_EQ(Received(GuildManager::UpdateGuildExamineTypeRoute)[0]["ExamineType"], 2);
    EXPECT_FALSE(page->Toggle_AutoAllow->isOn());

    // An error reply to the applicants' query carries no list: the rows shown stay.
    auto applicant = std::make_shared<Game::AccountInfo>();
    applicant->_id = "A-1";
    applicant->Name = "Fern";
    // Puts a known row on the page without the server, so it can be seen whether the failed query
    // leaves it alone.
    page->RefreshGuildDatas({applicant});
    HoldReplies(GuildManager::QueryGuildJoinRequestRoute);
    page->QureyData();
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("GuildError", "no list");
    HeldReplies()[0].reply.reset();
    ReleaseHeld({0});
    Step(2);
    ASSERT_EQ(page->AccountInfos.size(), 1u);
    EXPECT_EQ(page->RequestList->totalCount(), 1);
}

TEST_F(GuildPanelTest, TheShopTabOpensTheStoreOnTheGuildBossShop) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/ShopButton"));
    Game::GuildShopPanel* shop = nullptr;
    // The store is opened by the tab and filled over several frames. Until it exists and has
    // products the condition is false, and shop is looked up anew on each try.
    ASSERT_TRUE(StepUntilReal(
        [&] {
            auto* store = engine->FindObjectOfType<Game::StoreUIControl>();
            shop = store && store->GuildStorePanel ? store->GuildStorePanel->GetComponent<Game::GuildShopPanel>()
                                                   : nullptr;
            return shop && shop->gameObject().activeInHierarchy() && !shop->ProductUIList.empty();
        },
        10));
    std::vector<std::string> products;
    for (const auto& object : shop->ProductUIList) {
        ASSERT_TRUE(object);
        const auto* cell = object->GetComponent<Game::StoreProductItemControl>();
        ASSERT_TRUE(cell && cell->StoreStaticData());
        EXPECT_TRUE(object->activeInHierarchy());
        // IDs are collected in display order, so the comparison below checks the order as well as
        // the choice of products.
        products.push_back(cell->StoreStaticData()->ID);
    }
    EXPECT_EQ(products, (std::vector<std::string>{"GBOSS_GOODS_1", "GBOSS_GOODS_2"}));
    EXPECT_FALSE(shop->DKPItemIDList.empty()) << "the guild boss activity's currencies";
}

TEST_F(GuildPanelTest, TheSkillTabLaysOutAGridRowPerLevelAndItsButtonsRaiseTheSkill) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildSkillPageButton"));
    auto* page = PageOf<Game::GuildSkillPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy());
    const auto& guild = Account().AccountData->Guild;
    ASSERT_NE(guild, nullptr);
    ASSERT_EQ(page->Rows.size(), Game::GuildStaticData::AllLevel());
    ASSERT_EQ(page->SkillItems.size(), 5u);
    EXPECT_EQ(page->SkillItems[1]->_SkillType, Game::GuildStaticData::SkillType::ShopTreat);
    // The same object, not an equal one. The changes made to the guild below reach the skill
    // controls because they share it.
    EXPECT_EQ(page->SkillItems[1]->_GuildData, guild);

    // A level-3 guild with skill 1 at 2 and no points; shown again, the page lays itself out anew.
    guild->Level = 3;
    guild->Skills = {0, 2, 0, 0, 0};
    guild->Point = 0;
    // Leaving for another tab and coming back makes the page lay itself out from the changed
    // guild.
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildChatPanelButton"));
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildSkillPageButton"));
    std::size_t shownRows = 0;
    for (const auto& row : page->Rows)
        if (row && row->gameObject().activeSelf()) ++shownRows;
    EXPECT_EQ(shownRows, Game::GuildStaticData::AllLevel()) << "the template row stays hidden, copies only";
    EXPECT_FALSE(page->LevelRow->gameObject().activeSelf());
    // Rows are indexed from 0, so Rows[2] is level 3. Skill 1 stands at 2 and its next step is 3,
    // so its button can be used in this row; in the row for level 2, a step already taken, it
    // cannot.
    const Game::GuildLevelSkillUIControl& third = *page->Rows[2];
    EXPECT_EQ(third.Level, 3);
    EXPECT_TRUE(third.SkillButtonObjects[1]->interactable);
    EXPECT_FALSE(page->Rows[1]->SkillButtonObjects[1]->interactable);
    EXPECT_EQ(page->SkillItems[1]->Level->text, "LV.2");

    // The row's button of the skill's next step asks through the skill's control: short of points here.
    ASSERT_TRUE(Screen().Press(*third.SkillButtonObjects[1]));
    EXPECT_TRUE(Boxed("UI_Guild_CantSkillLevelUp_Point"));
    // The skill now equals the guild's level of 3, so a further step needs a higher guild. The
    // points are still 0, yet the guild-level box appears: that check comes before the one for
    // points.
    guild->Skills = {0, 3, 0, 0, 0};
    log.Clear();
    ASSERT_TRUE(Screen().Press(*page->SkillItems[1]->LvUpButton));
    EXPECT_TRUE(Boxed("UI_Guild_CantSkillLevelUp_GuildLv"));
    EXPECT_EQ(Count(GuildManager::SkillLevelUpRoute), 0);
}

} // namespace
