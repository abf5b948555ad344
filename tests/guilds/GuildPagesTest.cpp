/*
 * Drives the guild chat, skill, quest and shop pages through a logged-in client and checks both
 * what they show and what they send. The base fixture loads the demo tables, builds pages from
 * templates and captures the log, from which message boxes are recognised. Derived fixtures add
 * what one page needs: filled chat lines, a made-up guild record, an offered quest or an opened
 * store. Tests change the client's held data, call a page's handler, step the engine until a reply
 * shows and then look at the requests the server received. Tables and held state must be set
 * before the page that reads them is built or refreshed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/BaseBitData.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "guilds/data/GuildStaticData.h"
#include "guilds/ui/DKPItemIconControl.h"
#include "guilds/ui/GuildChatPanel.h"
#include "guilds/ui/GuildLevelSkillUIControl.h"
#include "guilds/ui/GuildQuestPanel.h"
#include "guilds/ui/GuildQuestUI.h"
#include "guilds/ui/GuildShopPanel.h"
#include "guilds/ui/LevelSkillItem.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/ui/ItemSelectPanel.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopResetStaticData.h"
#include "shops/ui/StoreProductItemControl.h"
#include "shops/ui/StoreUIControl.h"
#include "social/ChatManager.h"
#include "social/data/ChatData.h"
#include "social/ui/widgets/ChatItem.h"
#include "support/ScreenDriver.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::ChatManager;

// The guild pages on the whole client logged in to the known account (a member of the seeded guild), built from
// their shipped templates. Message boxes log their title and text; the test reads the texts in English.
class GuildPagesTest : public gc_test::KnownAccountPlayTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so without a login the tests
        // stop here instead of reaching for account data that is not there.
        ASSERT_TRUE(loggedIn);
        // The demo tables with the client's parse entries bound (the guild tables among them).
        gc_test::LoadDemoTables();
        // The chat test sets a send time three seconds before the current time and asserts that
        // the clock has run that long, so the clock starts well past that point.
        engine->manualClock()->Advance(10.0);
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        // Comes last, so that requests made during login and setup do not count among those a test
        // expects to find or to be absent.
        session.server.ClearJournal();
    }
    // The blacklist is reached through a static call and not through the account, so names blocked
    // by one test would otherwise hide chat lines in the next.
    void TearDown() override { ChatManager::Blacklist().clear(); }

    // Returns null when the template or the component is missing, so callers must check the
    // result. An ASSERT macro cannot be used here because it returns without a value; hence the
    // EXPECT and the separate return. The step gives the new page a frame before the test touches
    // it.
    template <class T> T* Page(const char* path) {
        const auto tpl = eng::Resources::LoadTemplate(path);
        EXPECT_NE(tpl, nullptr) << path;
        if (!tpl) return nullptr;
        eng::GameObject* object = eng::Instantiate(*tpl);
        Step();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Whether a message box showed the key's text (boxes log "message box \"title\": text"); with no key, any box.
    bool Boxed(const std::string& key = {}) const {
        // Searches the whole capture, so a box shown earlier in the same test still matches.
        // Checks that a box is absent therefore belong before the first box, or need a key not
        // shown so far. Entries holding "answered" are skipped, so the log line about an answer is
        // not taken for a box.
        const std::string text = key.empty() ? std::string() : ": " + Game::LocalizationText::Get(key);
        for (const auto& entry : log.Entries())
            if (entry.message.rfind("message box \"", 0) == 0 && entry.message.find("answered") == std::string::npos &&
                (text.empty() || entry.message.find(text) != std::string::npos))
                return true;
        return false;
    }
    // Builds a chat line in memory and does not send it; the caller puts it into the held list.
    static std::shared_ptr<Game::ChatData> Line(const std::string& sender, const std::string& text,
                                                const std::string& type = "Guild") {
        auto line = std::make_shared<Game::ChatData>();
        line->ChatMsg.MsgType = type;
        line->ChatMsg.SenderName = sender;
        line->ChatMsg.Content = text;
        return line;
    }
    ChatManager& Chat() { return *Account().ChatManager; }
    // Gives the items on the server, stacked onto the entry of the id, and merges the reward on the client.
    void Give(const std::string& itemId, int count) {
        bool done = false;
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        lines.push_back({{"_StaticID", itemId}, {"Count", count}, {"Stack", 1}});
        Account().Request("ItemRewardHandler.GiveReward",
                          {{"AID", devserver::DevStore::KnownAccountID}, {"Items", lines}},
                          [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<nlohmann::ordered_json> data) {
                              if (!error && data)
                                  if (auto result = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data))
                                      Account().ItemManager->ProcessCreateItemResult(*result);
                              // Set on an error as well, so the wait ends either way. A refused
                              // gift does not fail here but shows up later as a missing item
                              // count.
                              done = true;
                          });
        ASSERT_TRUE(StepUntilReal([&] { return done; }, 10));
    }
    // Counts the chat requests that reached the server, so a send stopped on the client leaves it
    // unchanged.
    int Sends() const { return static_cast<int>(Received(ChatManager::SendMsgRoute).size()); }

    // A member of the fixture, so it is already capturing when SetUp runs and keeps its entries
    // until the test ends.
    eng::log::Capture log;
};

// ---- chat ----

TEST_F(GuildPagesTest, ASendWaitsThreeSecondsOfRealTimeAndAnErrorKeepsTheTypedLine) {
    auto* page = Page<Game::GuildChatPanel>("UI/Guild/GuildChatPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Game::GuildChatPanel::Live(), page);
    const double now = eng::Time::realtimeSinceStartup();
    ASSERT_GE(now, 3.0);
    // 2.9 seconds since the last send is just short of the limit, so the press must end in the box
    // with the text kept. Further down, the same press with 3.0 seconds goes through, which pins
    // the limit from both sides.
    page->_SendTime = now - 2.9;
    page->Input->SetText("hello guild");
    page->OnSend();
    EXPECT_TRUE(Boxed("UI_MsgBox_ChatSendLimit"));
    StepFor(0.2);
    EXPECT_EQ(Sends(), 0);
    EXPECT_EQ(page->Input->text(), "hello guild");

    page->_SendTime = now - 3.0;
    page->OnSend();
    // The input empties once the send has succeeded, so it serves as the sign that the reply has
    // arrived.
    ASSERT_TRUE(StepUntilReal([&] { return page->Input->text().empty(); }, 10));
    EXPECT_EQ(Sends(), 1);
    EXPECT_GE(page->_SendTime, now);
    EXPECT_EQ(Chat().GuildChatDatas.back()->ChatMsg.Content, "hello guild");

    // The server's own cool-down refusal: a toast, the line kept, the send time left.
    const double sentAt = page->_SendTime;
    // A send time of zero lets the page's own three-second check pass. The server accepted a line
    // moments ago, so this time the refusal comes from there.
    page->_SendTime = 0.0;
    page->Input->SetText("again");
    page->OnSend();
    ASSERT_TRUE(StepUntilReal([&] { return !Toasts().empty(); }, 10));
    EXPECT_EQ(Toasts().front(), Game::LocalizationText::Get("UI_ChatMsg_ErrCDTime"));
    EXPECT_EQ(page->Input->text(), "again");
    EXPECT_EQ(page->_SendTime, 0.0);
    EXPECT_GE(sentAt, now);

    // Another refusal (a guild not the account's): the line is kept too, the send time taken.
    Info().Guild = "G-not-mine";
    page->OnSend();
    // The input stays filled after a refusal and cannot signal the reply, so the wait is on the
    // send time, which this kind of error does move away from zero.
    ASSERT_TRUE(StepUntilReal([&] { return page->_SendTime > 0.0; }, 10));
    EXPECT_EQ(page->Input->text(), "again");
}

TEST_F(GuildPagesTest, ThePageShowsTheAnnouncementMasksTheInputAndWithoutAGuildSendsNothing) {
    // Must be in the account before the page is built, because the test checks the announcement
    // without asking for a refresh.
    auto guild = std::make_shared<Game::GuildData>();
    guild->Announce = "Raid at nine";
    Account().AccountData->Guild = guild;
    auto* page = Page<Game::GuildChatPanel>("UI/Guild/GuildChatPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Announce->text, "Raid at nine");
    // The forced load replaces the held filter words, leaving one word of four letters, which the
    // page turns into four asterisks.
    Game::FilterStaticData::InitStaticData("ID,Word\n1,darn\n", true);
    Info().Guild.clear();
    // Rules out the cool-down as the reason for the missing request, so the empty guild id is what
    // stops the send. The masked text in the input shows that filtering happens before that stop.
    page->_SendTime = 0.0;
    page->Input->SetText("darn it");
    page->OnSend();
    EXPECT_EQ(page->Input->text(), "**** it");
    StepFor(0.3);
    EXPECT_EQ(Sends(), 0);
    EXPECT_EQ(page->Input->text(), "**** it");
}

class GuildChatListTest : public GuildPagesTest {
protected:
    // Gives every third line, from the first on, to Fern: 30 lines hold 10 by Fern and 20 by Gale,
    // and 3 lines hold one and two. The lines exist on the client alone. Returns null when the
    // page could not be built.
    Game::GuildChatPanel* Filled(int lines) {
        auto* page = Page<Game::GuildChatPanel>("UI/Guild/GuildChatPanel");
        if (!page) return nullptr;
        // Let the page's own queries land before the test's lines replace theirs.
        StepFor(0.5);
        Chat().GuildChatDatas.clear();
        for (int i = 0; i < lines; ++i)
            Chat().GuildChatDatas.push_back(Line(i % 3 == 0 ? "Fern" : "Gale", "line " + std::to_string(i)));
        // The true argument takes the view to the newest line, so tests start from the end of the
        // list; with false the view moves only if it was at the end already.
        page->RefershMsg(true);
        Step();
        return page;
    }
};

TEST_F(GuildChatListTest, BlockingASenderDropsAllTheirLinesAndScrollsToTheNewestOnce) {
    auto* page = Filled(30);
    ASSERT_NE(page, nullptr);
    auto& list = *page->ChatLoopScrollRect;
    // Starts from the top, so that being at the end afterwards proves that the block itself
    // scrolled the list. Removing Fern's 10 lines leaves 20.
    list.SetScrollOffset(0.0f);
    page->OnBanAccount("Fern");
    Step();
    EXPECT_EQ(list.totalCount(), 20);
    for (const auto& line : Chat().GuildChatDatas)
        EXPECT_NE(line->ChatMsg.SenderName, "Fern");
    EXPECT_TRUE(list.IsAtEnd());
    // Back to the top once more: if the second block of the same name refreshed the page as the
    // first did, the offset would no longer be zero.
    list.SetScrollOffset(0.0f);
    page->OnBanAccount("Fern");
    Step();
    EXPECT_EQ(ChatManager::Blacklist().size(), 1u);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f) << "a second block of the name changes nothing";
}

TEST_F(GuildChatListTest, AScrolledUpViewStaysAndAtTheEndItFollowsTheNewestLine) {
    auto* page = Filled(30);
    ASSERT_NE(page, nullptr);
    auto& list = *page->ChatLoopScrollRect;
    ASSERT_TRUE(list.IsAtEnd());
    // Moves away from the end before the line arrives. The total must grow to 31 while the offset
    // stays at zero, so a player reading old lines is not pulled down.
    list.SetScrollOffset(0.0f);
    Chat().GuildChatDatas.push_back(Line("Gale", "newest"));
    page->RefershMsg(false);
    Step();
    EXPECT_EQ(list.totalCount(), 31);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
    // The same refresh call from the end of the list must now follow the new line; only the scroll
    // position before the call differs.
    list.SetScrollOffset(list.MaxScrollOffset());
    Chat().GuildChatDatas.push_back(Line("Gale", "newer"));
    page->RefershMsg(false);
    Step();
    EXPECT_TRUE(list.IsAtEnd());
}

TEST_F(GuildChatListTest, ATapOnAHeadShutsTheOtherRowsMenusAndAnInvitationUsesItsLayout) {
    auto* page = Filled(3);
    ASSERT_NE(page, nullptr);
    // An invitation carries no text here; its message type alone selects the other row layout,
    // whose object name is checked below.
    Chat().GuildChatDatas.push_back(Line("Hex", "", "GuildRoom"));
    page->RefershMsg(true);
    Step();
    std::vector<Game::ChatItem*> rows;
    Game::ChatItem* invitation = nullptr;
    // The rows are sorted by message type and not by position, so the test does not depend on the
    // order in which the list creates its children.
    for (auto* row : page->ChatLoopScrollRect->gameObject().GetComponentsInChildren<Game::ChatItem>(false)) {
        if (row->_ChatData && row->_ChatData->ChatMsg.MsgType == "GuildRoom")
            invitation = row;
        else
            rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->gameObject().name(), "ChatItem_Net");
    rows[0]->OnHeadClick();
    EXPECT_TRUE(rows[0]->FunctionsObject->activeSelf());
    rows[1]->OnHeadClick();
    EXPECT_FALSE(rows[0]->FunctionsObject->activeSelf());
    EXPECT_TRUE(rows[1]->FunctionsObject->activeSelf());
    // Copied before the block, because blocking removes the sender's lines and the row may no
    // longer hold this chat data afterwards.
    const std::string sender = rows[1]->_ChatData->ChatMsg.SenderName;
    rows[1]->OnAddBlackList();
    Step();
    EXPECT_EQ(ChatManager::Blacklist(), std::vector<std::string>{sender});
}

// ---- skills ----

class GuildSkillsTest : public GuildPagesTest {
protected:
    // Stores the record in the account and returns the same shared object, so pages that read the
    // account and items given the record directly see the same levels and points. The skills
    // vector is indexed by skill, each value being that skill's level.
    std::shared_ptr<Game::GuildData> Guild(int level, std::vector<int> skills, int points = 0) {
        auto guild = std::make_shared<Game::GuildData>();
        guild->Level = level;
        guild->Skills = std::move(skills);
        guild->Point = points;
        Account().AccountData->Guild = guild;
        return guild;
    }
    // A grid row with `marks` marks and buttons and one link.
    Game::GuildLevelSkillUIControl* Row(std::size_t marks) {
        // Builds the row by hand instead of from a template, so a test can choose fewer marks than
        // there are skills. The label, marks and buttons are children of the row object.
        auto* object = eng::GameObject::Create("Row");
        auto* row = object->AddComponent<Game::GuildLevelSkillUIControl>();
        row->LevelLabel = eng::GameObject::Create("LevelLabel", object)->AddComponent<eng::ui::Text>();
        row->HaveNextObjects.push_back(eng::GameObject::Create("Next", object)->AddComponent<eng::ui::Image>());
        for (std::size_t i = 0; i < marks; ++i) {
            row->CanUseObjects.push_back(eng::GameObject::Create("Mark", object)->AddComponent<eng::ui::Image>());
            row->SkillButtonObjects.push_back(eng::GameObject::Create("Up", object)->AddComponent<eng::ui::Button>());
        }
        return row;
    }
};

TEST_F(GuildSkillsTest, EachRowMarksTheSkillsNotYetThereAndEnablesTheNextStep) {
    // The guild is level 3 and skill 1 is level 2. Row 2 is already reached, so it has no mark;
    // row 3 is the next step and is marked and enabled; row 4 is marked but two steps away, so its
    // button stays off. Skill 0 is at level 0, so its button would light up only in row 1.
    Guild(3, {0, 2, 0, 0, 0});
    struct Case {
        int level;
        bool mark;
        bool enabled;
    };
    for (const Case c : {Case{2, false, false}, Case{3, true, true}, Case{4, true, false}}) {
        auto* row = Row(5);
        row->SetLevel(c.level);
        EXPECT_EQ(row->LevelLabel->text, "LV." + std::to_string(c.level));
        EXPECT_EQ(row->CanUseObjects[1]->gameObject().activeSelf(), c.mark) << c.level;
        EXPECT_EQ(row->SkillButtonObjects[1]->interactable, c.enabled) << c.level;
        EXPECT_EQ(row->SkillButtonObjects[0]->interactable, c.level == 1) << c.level;
        EXPECT_TRUE(row->HaveNextObjects[0]->gameObject().activeSelf()) << "level 5 is the table's last";
    }
    // Level 5 has no following level in the table, so the link to a next row must be hidden,
    // unlike in the three rows above.
    auto* last = Row(5);
    last->SetLevel(5);
    EXPECT_FALSE(last->HaveNextObjects[0]->gameObject().activeSelf());
}

TEST_F(GuildSkillsTest, AGridRowShorterThanTheSkillsFillsWhatItHasAndSaysSo) {
    // All five skills are at level 2, which makes row 3 the next step for each. The four buttons
    // that exist must therefore be enabled, even though the fifth skill has none.
    Guild(3, {2, 2, 2, 2, 2});
    auto* row = Row(4);
    row->SetLevel(3);
    EXPECT_TRUE(log.HasError("lists 4 marks and 4 buttons for 5 skills"));
    for (const auto& button : row->SkillButtonObjects)
        EXPECT_TRUE(button->interactable);
}

TEST_F(GuildSkillsTest, ALevelUpIsRefusedAtTheGuildsLevelOrShortOfPointsElseAskedThenSent) {
    auto* item = eng::GameObject::Create("Skill")->AddComponent<Game::LevelSkillItem>();
    // Runs before a guild record is set and before any other box appears, so the check for no box
    // at all is meaningful.
    item->OnLvUp();
    EXPECT_FALSE(Boxed()) << "no guild record: nothing";
    item->_SkillType = Game::GuildStaticData::SkillType::ShopTreat;
    // Skill and guild are both at level 5, while the points are far more than enough, so the
    // guild's level is the one reason left for the refusal.
    item->_GuildData = Guild(5, {0, 5, 0, 0, 0}, 999999);
    item->OnLvUp();
    EXPECT_TRUE(Boxed("UI_Guild_CantSkillLevelUp_GuildLv"));
    // Now the level leaves room and the points fall short by one: 99 is refused here, and 100 goes
    // through further down.
    item->_GuildData = Guild(3, {0, 0, 0, 0, 0}, 99);
    item->OnLvUp();
    EXPECT_TRUE(Boxed("UI_Guild_CantSkillLevelUp_Point"));
    EXPECT_TRUE(Received(Game::GuildManager::SkillLevelUpRoute).empty());

    item->_GuildData = Guild(3, {0, 0, 0, 0, 0}, 100);
    const int cost = Game::GuildStaticData::GetStaticData(1)->SkillCost;
    // From here on boxes are answered with yes, so the question leads straight to the request. The
    // refusals above ran with no automatic answer.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    bool updated = false;
    item->OnSkillUpdate = [&] { updated = true; };
    item->OnLvUp();
    // Rebuilds the question from the table's cost, the target level 1 and the skill's name, so the
    // check follows the language table instead of a fixed sentence.
    const std::string asked = Game::LocalizationText::GetFormat("UI_Guild_AskSkillLevelUp", cost, 1,
                                                                Game::LocalizationText::Get("UI_Guild_Skill") + "1");
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, asked)) << asked;
    ASSERT_TRUE(StepUntilReal([&] { return !Received(Game::GuildManager::SkillLevelUpRoute).empty(); }, 10));
    EXPECT_EQ(Received(Game::GuildManager::SkillLevelUpRoute).front()["SkillIndex"], 1);
    // The server lets only the leaders raise skills: the refusal runs no update.
    StepFor(0.5);
    EXPECT_FALSE(updated);
}

TEST_F(GuildSkillsTest, ACurrencyIconShowsTheOwnedCountAfterAnX) {
    auto* object = eng::GameObject::Create("DKP");
    auto* icon = object->AddComponent<Game::DKPItemIconControl>();
    icon->DKPCount = eng::GameObject::Create("Count", object)->AddComponent<eng::ui::Text>();
    const auto owned = Account().ItemManager->GetItemByID("7003");
    ASSERT_NE(owned, nullptr);
    // Changes the client's entry directly, so the expected label is known whatever the account
    // owned. Item 7001 is not owned at this point and must read as X0, not as an empty label.
    owned->Count = 1250;
    icon->SetData("7003");
    EXPECT_EQ(icon->DKPCount->text, "X1250");
    icon->SetData("7001");
    EXPECT_EQ(icon->DKPCount->text, "X0");
}

// ---- quests ----

class GuildQuestPageTest : public GuildPagesTest {
protected:
    // Draws on the server until the quest is offered; the held state follows the reply.
    bool Offer(int questId) {
        // The offered quests are drawn at random, so the reset is repeated up to 30 times until
        // the wanted one is among them. A reply that does not come ends the search early. The
        // account info is fetched again in each round, after the reply has been handled.
        for (int i = 0; i < 30; ++i) {
            bool done = false;
            Account().GuildQuestManager->GM_ResetQuesr([&](auto, auto) { done = true; });
            if (!StepUntilReal([&] { return done; }, 10)) return false;
            const auto& info = Account().AccountData->GuildAccountInfo;
            if (info && info->CheckQuestFlagCanDonate(questId)) return true;
        }
        return false;
    }
    // The quest page's row of the quest once the server offers it; null when it never does.
    Game::GuildQuestUI* OfferedRow(int questId) {
        // The offer must be in place before the page is built, as the page lists the quests the
        // account holds at that time. The returned row belongs to the page, so the caller must not
        // delete it.
        if (!Offer(questId)) return nullptr;
        auto* page = Page<Game::GuildQuestPanel>("UI/Guild/GuildQuestPanel");
        if (!page) return nullptr;
        Step(2);
        for (auto* row : page->gameObject().GetComponentsInChildren<Game::GuildQuestUI>(false))
            if (row->StaticData() && row->StaticData()->ID == questId) return row;
        return nullptr;
    }
};

TEST_F(GuildQuestPageTest, ADayChangeAsksOnceAndListsTheDaysQuestsWithoutDuplicates) {
    // Ten minutes before midnight; the later jump to ten past crosses into the next day by only
    // twenty minutes, so it is the change of date and not a long wait that triggers the query.
    SetGameClock(At(3, 10, 23, 50));
    // An empty record replaces what the login brought, so the list starts out empty and any quests
    // seen later must come from the query.
    Account().AccountData->GuildAccountInfo = std::make_shared<Game::GuildAccountInfo>();
    auto* page = Page<Game::GuildQuestPanel>("UI/Guild/GuildQuestPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->StaticDatas.empty()) << "the held state offers nothing";
    StepFor(0.2);
    EXPECT_TRUE(Received(Game::GuildQuestManager::QueryQuestRoute).empty());
    SetGameClock(At(3, 11, 0, 10));
    ASSERT_TRUE(StepUntilReal([&] { return !page->StaticDatas.empty(); }, 10));
    // Leaves time for a second query to show up, since the page keeps being stepped on the new day
    // and must not ask again.
    StepFor(0.3);
    EXPECT_EQ(Received(Game::GuildQuestManager::QueryQuestRoute).size(), 1u);
    ASSERT_EQ(page->StaticDatas.size(), 4u);
    // A set drops repeated ids, so its size equals the list's size only if no quest is listed
    // twice.
    std::set<int> ids;
    for (const auto& row : page->StaticDatas)
        ids.insert(row->ID);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(page->QuestLoopScrollRect->totalCount(), 4);
    EXPECT_LE(page->StaticDatas.front()->Level, page->StaticDatas.back()->Level);
}

TEST_F(GuildQuestPageTest, TooFewItemsShowTheBoxAndSendNothingAndAFixedItemIsAskedThenHandedIn) {
    Game::GuildQuestUI* row = OfferedRow(3);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Button->gameObject().activeSelf());
    EXPECT_FALSE(row->Finish->activeSelf());
    // The quest takes three of item 7001. Two are too few, so the box appears and nothing is sent;
    // the one given later makes three, and the hand-in then leaves a count of zero.
    Give("7001", 2);
    row->OnCompleteQuest();
    EXPECT_TRUE(Boxed("UI_MsgBox_ItemNotEnough"));
    StepFor(0.3);
    EXPECT_TRUE(Received(Game::GuildQuestManager::QuestRequestRoute).empty());

    Give("7001", 1);
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    row->OnCompleteQuest();
    // The finished mark appears only after the server has accepted the items, so the wait covers
    // the question, the request and the reply.
    ASSERT_TRUE(StepUntilReal([&] { return row->Finish->activeSelf(); }, 10));
    EXPECT_FALSE(row->Button->gameObject().activeSelf());
    EXPECT_EQ(Received(Game::GuildQuestManager::QuestRequestRoute).size(), 1u);
    EXPECT_EQ(Account().ItemManager->GetItemCount("7001"), 0);
}

TEST_F(GuildQuestPageTest, ATagQuestHandsInThePickedItemsAndACancelledPickSendsNothing) {
    Game::GuildQuestUI* row = OfferedRow(4);
    ASSERT_NE(row, nullptr);
    gc_test::MakeMainCanvas(); // the item picker opens on the main canvas
    // One each of two different potions: the quest asks for two items by tag, so neither is enough
    // alone and the picker must offer both.
    Give("51", 1);
    Give("52", 1);
    gc_test::ScreenDriver screen(*engine);
    // Presses the button, waits for the picker and then cancels or confirms. An ASSERT in the
    // lambda leaves the lambda and not the test, so the checks after each call still run.
    const auto pick = [&](bool confirm) {
        // The row's hand-in button, pressed as a player presses it.
        ASSERT_TRUE(row->Button && row->Button->gameObject().activeInHierarchy());
        ASSERT_TRUE(screen.Press(*row->Button));
        Game::ItemSelectPanel* picker = nullptr;
        StepUntil([&] { return (picker = engine->FindObjectOfType<Game::ItemSelectPanel>()) != nullptr; }, 200);
        ASSERT_NE(picker, nullptr);
        Step(2);
        EXPECT_EQ(picker->SelectCount, 2);
        ASSERT_EQ(picker->ItemDatas().size(), 2u) << "the two potions, nothing else";
        if (!confirm) {
            picker->OnCancel();
            return;
        }
        // The picker confirms exactly its count of items: the two candidates, in its order.
        const auto chosen = picker->ItemDatas();
        picker->Callback(chosen);
    };
    // Cancelling comes first, which also shows that the row can still open the picker afterwards
    // and that the later single request belongs to the confirmed pick.
    pick(false);
    StepFor(0.3);
    EXPECT_TRUE(Received(Game::GuildQuestManager::QuestRequestRoute).empty());
    pick(true);
    ASSERT_TRUE(StepUntilReal([&] { return row->Finish->activeSelf(); }, 10));
    const auto sent = Received(Game::GuildQuestManager::QuestRequestRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["QuestID"], 4);
    EXPECT_EQ(sent[0]["Items"].size(), 2u);
    EXPECT_EQ(Account().ItemManager->GetItemCount("51"), 0);
}

TEST_F(GuildQuestPageTest, AnErrorReplyLeavesTheRowAsItWas) {
    Game::GuildQuestUI* row = OfferedRow(3);
    ASSERT_NE(row, nullptr);
    // The client's entry is not the server's: the hand-in is an item error.
    Give("7001", 3);
    Account().ItemManager->GetItemByID("7001")->_id = "not-on-the-server";
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    row->OnCompleteQuest();
    // Waiting for the request proves that the client let the hand-in through; the short run after
    // it gives the error reply time to arrive before the row is checked.
    ASSERT_TRUE(StepUntilReal([&] { return !Received(Game::GuildQuestManager::QuestRequestRoute).empty(); }, 10));
    StepFor(0.3);
    EXPECT_TRUE(row->Button->gameObject().activeSelf());
    EXPECT_FALSE(row->Finish->activeSelf());
}

// ---- shop ----

// The guild shop page of the store screen over the demo "Gboss" store rows: two products on sale and one behind a
// switch the account lacks; the shop type's reset rule costs 20, 50 and 100.
class GuildShopTest : public GuildPagesTest {
protected:
    void SetUp() override {
        GuildPagesTest::SetUp();
        auto* store = Page<Game::StoreUIControl>("UI/Store/StoreUIControl");
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->GuildStorePanel);
        shop = store->GuildStorePanel->GetComponent<Game::GuildShopPanel>();
        ASSERT_NE(shop, nullptr);
        // A copy of the table row, so a test can change its currencies without altering the table
        // that other code reads.
        activity = std::make_shared<Game::ActivityStaticData>(*Game::ActivityStaticData::GetStaticData("ACT_GBOSS_1"));
    }
    // Replaces the whole list of reset counters with one record for the shop's current type. Call
    // it after SetData, which sets that type; otherwise the record could be filed under another
    // type and the page would not find it.
    void Resets(int used) {
        auto& data = *Account().AccountData;
        if (!data.StoreProducts) data.StoreProducts = std::make_shared<Game::NewStoreProducts>();
        auto record = std::make_shared<Game::NewStoreReset>();
        record->Type = Type();
        record->ResetCount = used;
        data.StoreProducts->ResetCount = {record};
    }
    int Type() const { return static_cast<int>(shop->ShopDropType); }
    // Asks for active children only, so icons put back in the pool are meant to stay out of the
    // count.
    std::vector<Game::DKPItemIconControl*> Icons() const {
        std::vector<Game::DKPItemIconControl*> icons;
        for (auto* icon : shop->DKPItems->gameObject().GetComponentsInChildren<Game::DKPItemIconControl>(false))
            icons.push_back(icon);
        return icons;
    }
    // Gives one entry per cell and "?" for a cell without a product, so a broken cell shows up in
    // the comparison instead of being skipped.
    std::vector<std::string> Products() const {
        std::vector<std::string> ids;
        for (const auto& object : shop->ProductUIList) {
            const auto* cell = object ? object->GetComponent<Game::StoreProductItemControl>() : nullptr;
            ids.push_back(cell && cell->StoreStaticData() ? cell->StoreStaticData()->ID : "?");
        }
        return ids;
    }

    Game::GuildShopPanel* shop = nullptr;
    std::shared_ptr<Game::ActivityStaticData> activity;
};

TEST_F(GuildShopTest, TheActivitysCurrenciesShowInOrderAndItsSwitchedOnProductsGetReusedCells) {
    // Two item ids joined by a dash give two icons in the same order; the account owns none of the
    // second, so that icon reads X0.
    activity->DKPItemID = "7003-2751";
    shop->SetData(activity);
    shop->Show();
    EXPECT_EQ(shop->ShopDropType, Game::NewStoreStaticData::EStoreType::CoopShop);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->DKPCount->text, "X" + std::to_string(Account().ItemManager->GetItemCount("7003")));
    EXPECT_EQ(icons[1]->DKPCount->text, "X0");
    EXPECT_EQ(Products(), (std::vector<std::string>{"GBOSS_GOODS_1", "GBOSS_GOODS_2"}));
    const auto first = shop->ProductUIList[0];
    // A second Show must rebuild the list from the cells already made. A reused cell may land in
    // either position, so the check accepts both, and the pool must still have created just two
    // icons over both calls.
    shop->Show();
    EXPECT_EQ(Products(), (std::vector<std::string>{"GBOSS_GOODS_1", "GBOSS_GOODS_2"}));
    EXPECT_TRUE(shop->CacheList.empty()) << "the cached cells are taken before new copies";
    EXPECT_TRUE(shop->ProductUIList[0] == first || shop->ProductUIList[1] == first);
    EXPECT_EQ(shop->DKPItems->CreatedCount(Game::GuildShopPanel::DKPItemIconsPool), 2);

    // A purchase redraws the counts only.
    Account().ItemManager->GetItemByID("7003")->Count = 4321;
    // Calls the cell's purchase callback directly, without buying anything. The changed count must
    // appear while the product cell and the number of created icons stay as they were.
    first->GetComponent<Game::StoreProductItemControl>()->onBuyEnd();
    EXPECT_EQ(Icons()[0]->DKPCount->text, "X4321");
    EXPECT_EQ(shop->ProductUIList[0], first);
    EXPECT_EQ(shop->DKPItems->CreatedCount(Game::GuildShopPanel::DKPItemIconsPool), 2);

    // An activity without store rows changes nothing.
    auto none = std::make_shared<Game::ActivityStaticData>();
    none->ID = "NO_SHOP";
    // No store row matches this id, so the panel logs an error and keeps the shop type it had.
    shop->SetData(none);
    EXPECT_TRUE(log.HasError("ShopType is null"));
    EXPECT_EQ(shop->ShopDropType, Game::NewStoreStaticData::EStoreType::CoopShop);
}

TEST_F(GuildShopTest, TheResetButtonShowsTheNextCostWhileResetsAreLeft) {
    shop->SetData(activity);
    struct Case {
        int used;
        bool shown;
        const char* cost;
    };
    // The number of resets used picks the cost: 0 gives 20, 2 gives 100, and 3 is past the last of
    // the three costs, so the button is hidden and the text is 0.
    for (const Case c : {Case{0, true, "20"}, Case{2, true, "100"}, Case{3, false, "0"}}) {
        Resets(c.used);
        shop->Show();
        EXPECT_EQ(shop->ResetButton->activeSelf(), c.shown) << c.used;
        EXPECT_EQ(shop->ResetCostText->text, c.cost) << c.used;
    }
    Game::ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetInterval,ResetCostsString\n17,1,1,20-50-100\n",
                                              true);
    // Far more resets than the rule has costs, yet the button stays, in contrast to the case of 3
    // above. Without a counter record the button is hidden even under this rule.
    Resets(50);
    shop->Show();
    EXPECT_TRUE(shop->ResetButton->activeSelf()) << "an unlimited rule";
    Account().AccountData->StoreProducts->ResetCount.clear();
    shop->Show();
    EXPECT_FALSE(shop->ResetButton->activeSelf()) << "no counter";
}

TEST_F(GuildShopTest, AResetShortOfGoldAsksNothingOfTheServerAndTheCountdownRuns) {
    shop->SetData(activity);
    Resets(0);
    // Five gold in all is below the first cost of 20. The box is left unanswered, so no request
    // may follow.
    Info().FreeGold = 5;
    Info().RealGold = 0;
    shop->OnResetShop();
    EXPECT_TRUE(Boxed("UI_MsgBox_GoldNotEnoughConfirmBuy"));
    StepFor(0.2);
    EXPECT_TRUE(Received(Game::StoreManager::ResetDropByTypeRoute).empty());
    shop->Show();
    Step();
    EXPECT_NE(shop->ResetTimeText->text.find(Game::LocalizationText::Get("UI_Quest_ResetTime")), std::string::npos);
}

} // namespace

namespace {

// Reopening the unnamed namespace continues the same one within this source file, so the fixture
// declared above is still visible here.
TEST_F(GuildShopTest, AConfirmedResetIsSentAndTheRebuiltPageShowsTheNextCost) {
    shop->SetData(activity);
    shop->Show();
    const int gold = Info().Gold();
    ASSERT_GE(gold, 20) << "the known account pays the first reset";
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    shop->OnResetShop();
    // The cost text moves from 20 to 50 once the page has been rebuilt with one reset used, so it
    // marks the end of the whole exchange, and the gold can be compared after it.
    ASSERT_TRUE(StepUntilReal([&] { return shop->ResetCostText->text == "50"; }, 10));
    const auto sent = Received(Game::StoreManager::ResetDropByTypeRoute);
    ASSERT_EQ(sent.size(), 1u);
    // The request names the shop by its type number, and the paid amount is the first cost of 20,
    // not the 50 now on show.
    EXPECT_EQ(sent[0]["type"], Type());
    EXPECT_EQ(Info().Gold(), gold - 20);
    EXPECT_TRUE(shop->ResetButton->activeSelf());
    EXPECT_EQ(Products(), (std::vector<std::string>{"GBOSS_GOODS_1", "GBOSS_GOODS_2"}));
}

} // namespace
