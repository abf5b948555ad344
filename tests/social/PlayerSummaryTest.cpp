/*
 * Checks how a player is summed up for others: the summary data itself, its JSON form, the
 * last-login text, the frame and picture tables, and the widgets that draw them. The fixture loads
 * two small tables and replaces the interface texts with their keys, so an expected string shows
 * which case was chosen. Sprites are replaced too, either by a loader that answers within the call
 * or by one whose callbacks the test keeps and fires itself. That second form lets answers come
 * late, out of order or as failures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountSubInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneData.h"
#include "quests/data/QuestProgress.h"
#include "social/AccountSubInfoUI.h"
#include "social/HeadPicUnlock.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"
#include "social/ui/FriendObject.h"
#include "social/ui/widgets/AccountInfoUIControl.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeWidgetServices.h"

namespace {

using Game::AccountSubInfoUI;
using Game::HeadFrameStaticData;
using Game::HeadPicStaticData;

// The counts rise from row to row: 0, 10 and 30 achievements. The first row needs none, so with
// this table a count of 0 already has a frame.
constexpr const char* kFrames = "ID,IconName,AchievementCount\n1,Frame_01,0\n2,Frame_02,10\n3,Frame_03,30\n";
// P1 is the first row and so the picture that stands in for an empty or unknown id.
constexpr const char* kPics = "ID,IconName,Order\nP1,Head/C_001,1\nP2,Head/C_002,2\n";

class PlayerSummaryTest : public gc_test::ClientTest {
protected:
    // Keys ending in Ago get a slot for the number: UI_Time_HourAgo with 5 reads as
    // UI_Time_HourAgo:5.
    PlayerSummaryTest() {
        // Each text shows its key and its number, so a test reads which case was chosen.
        gc_test::UseUiTexts(
            [](std::string_view key) { return std::string(key) + (key.ends_with("Ago") ? ":{0}" : ""); });
        HeadPicStaticData::InitStaticData(kPics, true);
        HeadFrameStaticData::InitStaticData(kFrames, true);
    }
    // The tables are reached through static functions and would outlive the fixture, so they are
    // emptied for the next test.
    ~PlayerSummaryTest() override {
        HeadPicStaticData::Clear();
        HeadFrameStaticData::Clear();
    }
    eng::ui::Image* NewImage(const char* name) { return eng::GameObject::Create(name)->AddComponent<eng::ui::Image>(); }
};

TEST_F(PlayerSummaryTest, ANewSummaryHasTheServersDefaultsAndACopyOrTheOwnAccountCarriesEveryValue) {
    const Game::AccountSubInfo fresh;
    EXPECT_EQ(fresh.AID, "");
    EXPECT_EQ(fresh.DBID, "");
    EXPECT_EQ(fresh.Level, 1);
    EXPECT_EQ(fresh.FightValue, 1);
    EXPECT_EQ(fresh.Leader, "1");

    Game::AccountInfo own;
    own._id = "A-7";
    own.DBID = "3";
    own.Name = "Ivy";
    own.Level = 42;
    own.FightValue = 9001;
    own.Leader = "1002";
    own.HeadPic = "P2";
    own.HeadFrame = "3";
    own.GName = "Lantern Hall";
    own.LastLogin = *eng::DateTime::FromYMDHMS(2026, 2, 3, 4, 5, 6);
    Game::AccountSubInfo summary;
    summary.SetInfo(own);
    const Game::AccountSubInfo copy(summary);
    // Both objects go through the same checks. A value that SetInfo misses fails for both, one
    // that just the copy constructor loses fails for the second.
    for (const Game::AccountSubInfo* info : std::vector<const Game::AccountSubInfo*>{&summary, &copy}) {
        EXPECT_EQ(info->AID, "A-7");
        EXPECT_EQ(info->DBID, "3");
        EXPECT_EQ(info->Name, "Ivy");
        EXPECT_EQ(info->Level, 42);
        EXPECT_EQ(info->FightValue, 9001);
        EXPECT_EQ(info->Leader, "1002");
        EXPECT_EQ(info->HeadPic, "P2");
        EXPECT_EQ(info->HeadFrame, "3");
        EXPECT_EQ(info->GName, "Lantern Hall");
        EXPECT_EQ(info->LastLogin, own.LastLogin);
    }
}

TEST_F(PlayerSummaryTest, TheAccountIdTravelsAsAID) {
    // The text holds both ids, and the stale _id must not win over AID. The extra Guild key must
    // not make the read fail either.
    const auto read = Game::JsonSerializer::DeserializeFromString<Game::AccountSubInfo>(
        R"({"AID": "200001", "_id": "stale", "Name": "Fern", "Guild": "G1"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AID, "200001");
    EXPECT_EQ(read->Name, "Fern");
    // Writing keeps to the same names: the id goes out as AID, and the keys that were ignored on
    // reading do not come back.
    const auto written = Game::JsonSerializer::SerializeToJson(*read);
    EXPECT_EQ(written["AID"], "200001");
    EXPECT_FALSE(written.contains("_id"));
    EXPECT_FALSE(written.contains("Guild"));
}

TEST_F(PlayerSummaryTest, TheLastLoginReadsTheLargestWholeUnitAgo) {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    // Units are cut down to whole ones: 90 minutes is 1 hour and 47 hours is 1 day. The text does
    // not go below one minute, so 59 seconds gives 1, and so does a login time in the future. Days
    // run up to 365, and 366 is the first to count as a year.
    const struct {
        const char* name;
        eng::TimeSpan ago;
        const char* text;
    } cases[] = {
        {"59 s", eng::TimeSpan::FromSeconds(59), "UI_Friend_LastLogin UI_Time_MinuteAgo:1"},
        {"5 min", eng::TimeSpan::FromMinutes(5), "UI_Friend_LastLogin UI_Time_MinuteAgo:5"},
        {"90 min", eng::TimeSpan::FromMinutes(90), "UI_Friend_LastLogin UI_Time_HourAgo:1"},
        {"47 h", eng::TimeSpan::FromHours(47), "UI_Friend_LastLogin UI_Time_DayAgo:1"},
        {"365 d", eng::TimeSpan::FromDays(365), "UI_Friend_LastLogin UI_Time_DayAgo:365"},
        {"366 d", eng::TimeSpan::FromDays(366), "UI_Friend_LastLogin UI_Time_YearAgo:1"},
        {"3 h ahead", eng::TimeSpan::FromHours(-3), "UI_Friend_LastLogin UI_Time_MinuteAgo:1"},
        {"2 d ahead", eng::TimeSpan::FromDays(-2), "UI_Friend_LastLogin UI_Time_MinuteAgo:1"},
    };
    // A negative span puts the login after now, which is how the two "ahead" cases are made.
    for (const auto& c : cases)
        EXPECT_EQ(Game::FriendObject::GetLastLoginString(now - c.ago), c.text) << c.name;
}

TEST_F(PlayerSummaryTest, FramesGoByAchievementCountAndEachRowNamesTheNext) {
    // The frame is the last row whose count has been reached: 9 still gives frame 1, 10 gives
    // frame 2, and 100 stays with frame 3 because there is no higher row.
    const struct {
        int count;
        const char* frame;
    } cases[] = {{0, "1"}, {9, "1"}, {10, "2"}, {29, "2"}, {30, "3"}, {100, "3"}};
    for (const auto& c : cases) {
        // A missing row is turned into "none", so a failed lookup shows up as a mismatch instead
        // of a null access.
        const auto row = HeadFrameStaticData::GetStaticDataByAchievementCount(c.count);
        EXPECT_EQ(row ? row->ID : "none", c.frame) << c.count;
    }
    EXPECT_EQ(HeadFrameStaticData::GetStaticData("1")->GetNextLvStaticData()->ID, "2");
    EXPECT_EQ(HeadFrameStaticData::GetStaticData("2")->GetNextLvStaticData()->ID, "3");
    EXPECT_EQ(HeadFrameStaticData::GetStaticData("3")->GetNextLvStaticData(), nullptr) << "the last row";
    EXPECT_EQ(HeadFrameStaticData::GetStaticData("")->ID, "1") << "an empty id is frame 1";
    // Unlike the empty id, an unknown one does not fall back to frame 1, so callers must be ready
    // for null.
    EXPECT_EQ(HeadFrameStaticData::GetStaticData("9"), nullptr);

    // Loading replaces the rows that were there. If the old row needing 0 were still present, the
    // lookup below would find it.
    HeadFrameStaticData::InitStaticData("ID,IconName,AchievementCount\n1,Frame_01,1\n", true);
    EXPECT_EQ(HeadFrameStaticData::GetStaticDataByAchievementCount(0), nullptr) << "the first row needs more";
    HeadFrameStaticData::Clear();
    EXPECT_EQ(HeadFrameStaticData::GetStaticDataByAchievementCount(100), nullptr) << "an empty table";
}

// Each condition kind alone, met and not, and two together: every set condition must hold.
TEST_F(PlayerSummaryTest, APictureIsUnlockedWhenEveryConditionItSetsHolds) {
    // IsUnlocked takes the account as an argument, so a local one holding just the data below is
    // enough.
    Game::AccountManager account;
    account.AccountData = std::make_shared<Game::AccountData>();
    auto& data = *account.AccountData;
    Game::BaseBitData quests;
    // Quest progress is kept as a string of bits indexed by quest number. Bit 701 is set and 702
    // stays clear, which gives the two quest cases.
    quests.SetIndex(701);
    data.QuestProgress = std::make_shared<Game::QuestProgress>();
    data.QuestProgress->Progress = quests.BitString();
    // Each 1 in the star string is a star won: "111" has all three and meets a stage condition,
    // "110" has two and does not.
    for (const auto& [scene, stars] : {std::pair{"3", "111"}, std::pair{"4", "110"}}) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = scene;
        record->StarString = stars;
        data.Scenes.push_back(record);
    }
    auto role = std::make_shared<Game::RoleData>();
    role->StaticID = "1001";
    data.RoleMap[role->StaticID] = role;
    auto item = std::make_shared<Game::ItemData>();
    item->_StaticID = "2001";
    item->Count = 1;
    data.Items.push_back(item);
    // This runs after the item has been added to the account, so that the manager's map can hold
    // it.
    account.ItemManager->InitItemsMap();

    // An empty string means that the condition is not set, so a row with four empty strings is
    // open to everyone. A quest condition that is not a number counts as unmet and is not skipped.
    // In the last case the stage holds but item 2002 is missing, so one failure is enough to lock
    // the picture.
    const struct {
        const char* name;
        const char* stage;
        const char* quest;
        const char* itemId;
        const char* roleId;
        bool unlocked;
    } cases[] = {
        {"no condition", "", "", "", "", true},           {"quest bit set", "", "701", "", "", true},
        {"quest bit clear", "", "702", "", "", false},    {"quest not a number", "", "7x", "", "", false},
        {"stage at 3 stars", "3", "", "", "", true},      {"stage at 2 stars", "4", "", "", "", false},
        {"stage never played", "5", "", "", "", false},   {"item held", "", "", "2001", "", true},
        {"item not held", "", "", "2002", "", false},     {"role owned", "", "", "", "1001", true},
        {"role not owned", "", "", "", "1002", false},    {"all met", "3", "701", "2001", "1001", true},
        {"one of two unmet", "3", "", "2002", "", false},
    };
    for (const auto& c : cases) {
        // A new row for each case, so no condition is carried over from the one before.
        HeadPicStaticData row;
        row.StageCondition = c.stage;
        row.QuestCondition = c.quest;
        row.ItemCondition = c.itemId;
        row.RoleCondition = c.roleId;
        EXPECT_EQ(Game::HeadPicUnlock::IsUnlocked(row, account), c.unlocked) << c.name;
    }
}

TEST_F(PlayerSummaryTest, AHeadIconFallsBackToTheFirstRowAndAnEmptyFrameIdIsFrameOne) {
    // This loader answers within the call and gives the path as the sprite. The path is made from
    // the table's icon name: Head/C_002 becomes Icon/Head/C_002, and Frame_02 becomes
    // Icon/HeadFrame/Frame_02.
    gc_test::UseSprites();
    eng::ui::Image* head = NewImage("Head");
    eng::ui::Image* frame = NewImage("Frame");
    AccountSubInfoUI::SetHeadIcon("P2", "2", head, frame);
    EXPECT_EQ(head->sprite, "Icon/Head/C_002");
    EXPECT_EQ(frame->sprite, "Icon/HeadFrame/Frame_02");
    AccountSubInfoUI::SetHeadIcon("", "", head, frame);
    EXPECT_EQ(head->sprite, "Icon/Head/C_001");
    EXPECT_EQ(frame->sprite, "Icon/HeadFrame/Frame_01");
    // Head and frame differ here: an unknown picture id goes to the first row, while an unknown
    // frame id leaves the image alone.
    AccountSubInfoUI::SetHeadIcon("nope", "99", head, frame);
    EXPECT_EQ(head->sprite, "Icon/Head/C_001");
    EXPECT_EQ(frame->sprite, "Icon/HeadFrame/Frame_01") << "a frame id without a row keeps the frame shown";
    AccountSubInfoUI::SetHeadIcon("P1", "3", nullptr, nullptr); // no images: nothing to draw
}

TEST_F(PlayerSummaryTest, TheHeadIsClearedAtOnceAndOnlyTheLatestLoadIsShown) {
    // Holds each request with its callback, so the test decides when a load ends and with what
    // result.
    std::vector<std::pair<std::string, Game::SpriteLoader::SpriteCallback>> loads;
    gc_test::UseSprites([&](const std::string& path, Game::SpriteLoader::SpriteCallback done) {
        loads.emplace_back(path, std::move(done));
    });
    eng::ui::Image* head = NewImage("Head");
    // Stands for an image used again for another player, whose old face must not stay visible
    // during the load.
    head->sprite = "previous player";
    AccountSubInfoUI::SetHeadIcon("P1", "", head, nullptr);
    EXPECT_EQ(head->sprite, "") << "cleared while the picture loads";
    AccountSubInfoUI::SetHeadIcon("P2", "", head, nullptr);
    ASSERT_EQ(loads.size(), 2u);
    // The answers come in reverse order. The P2 request is the latest, so the result for P1
    // arriving after it must not overwrite the head.
    loads[1].second(std::string("second"));
    loads[0].second(std::string("first"));
    EXPECT_EQ(head->sprite, "second") << "the earlier request finished late and is dropped";

    AccountSubInfoUI::SetHeadIcon("P1", "", head, nullptr);
    // Every call so far has added one load, so this is the third. An empty optional reports that
    // the picture could not be loaded.
    loads[2].second(std::nullopt);
    EXPECT_EQ(head->sprite, AccountSubInfoUI::DefaultHeadSprite()) << "a failed load shows the default head";

    AccountSubInfoUI::SetHeadIcon("P1", "", head, nullptr);
    // The image goes away while its load is still open. The pointer is invalid from here on, so
    // the test just runs the callback and reads nothing back.
    engine->DestroyImmediate(&head->gameObject());
    loads[3].second(std::string("late")); // the image is gone: nothing to do
}

TEST_F(PlayerSummaryTest, WithoutPicturesTheDefaultHeadShowsAtOnce) {
    gc_test::UseSprites();
    // With an empty table there is no first row to fall back to, so even the id P1 ends at the
    // default head.
    HeadPicStaticData::Clear();
    eng::ui::Image* head = NewImage("Head");
    AccountSubInfoUI::SetHeadIcon("P1", "", head, nullptr);
    EXPECT_EQ(head->sprite, AccountSubInfoUI::DefaultHeadSprite());
}

TEST_F(PlayerSummaryTest, TheWidgetShowsTheSummaryAndSkipsMissingControls) {
    gc_test::UseSprites();
    auto* widget = eng::GameObject::Create("Summary")->AddComponent<AccountSubInfoUI>();
    const auto text = [&](const char* name) {
        return eng::GameObject::Create(name, &widget->gameObject())->AddComponent<eng::ui::Text>();
    };
    // A few controls are wired by hand and the rest stay unset. SetAccountInfo has to pass over
    // those and still fill the others.
    widget->Name.Reset(text("Name"));
    widget->Level.Reset(text("Level"));
    widget->FightValue.Reset(text("FightValue"));
    widget->LastLoginTime.Reset(text("LastLoginTime"));
    widget->HeadPic.Reset(NewImage("Head"));
    auto info = std::make_shared<Game::AccountSubInfo>();
    info->Name = "Fern";
    info->Level = 12;
    info->FightValue = 3400;
    // No text is wired for the guild name here, so this value has nowhere to be shown.
    info->GName = "Lantern Hall";
    info->HeadPic = "P2";
    info->LastLogin = Game::TimeHelper::NowTime().AddHours(-5);
    widget->SetAccountInfo(info);
    // Compares pointers: the widget keeps the shared summary it was given, not a copy.
    EXPECT_EQ(widget->AccountInfo(), info);
    EXPECT_EQ(widget->Name->text, "Fern");
    EXPECT_EQ(widget->Level->text, "12");
    EXPECT_EQ(widget->FightValue->text, "3400");
    EXPECT_EQ(widget->LastLoginTime->text, "UI_Friend_LastLogin UI_Time_HourAgo:5");
    EXPECT_EQ(widget->HeadPic->sprite, "Icon/Head/C_002");
}

TEST_F(PlayerSummaryTest, TheAccountWidgetShowsAFullSummaryAndSkipsMissingControls) {
    gc_test::UseSprites();
    auto* widget = eng::GameObject::Create("Member")->AddComponent<Game::AccountInfoUIControl>();
    widget->Name.Reset(eng::GameObject::Create("Name", &widget->gameObject())->AddComponent<eng::ui::Text>());
    widget->LastLoginTime.Reset(
        eng::GameObject::Create("LastLoginTime", &widget->gameObject())->AddComponent<eng::ui::Text>());
    // The frame is wired without a head image, so it has to be drawn on its own.
    widget->HeadFrame.Reset(NewImage("Frame"));
    auto info = std::make_shared<Game::AccountInfo>();
    info->Name = "Wren";
    // The level has no text wired in this test, and the remaining controls must be filled all the
    // same.
    info->Level = 30;
    info->HeadFrame = "3";
    info->LastLogin = Game::TimeHelper::NowTime().AddDays(-3);
    widget->SetAccountInfo(info);
    EXPECT_EQ(widget->AccountInfo(), info);
    EXPECT_EQ(widget->Name->text, "Wren");
    // Three days back gives the same text form as in the friend list, with the day as the largest
    // whole unit.
    EXPECT_EQ(widget->LastLoginTime->text, "UI_Friend_LastLogin UI_Time_DayAgo:3");
    EXPECT_EQ(widget->HeadFrame->sprite, "Icon/HeadFrame/Frame_03");
}

} // namespace
