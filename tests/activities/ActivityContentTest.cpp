/*
 * Reads the static tables that ship with the game from the source tree and checks that they fit
 * together: activities with stages, texts, item rewards, pictures and shop rows. The fixture loads
 * the activity and scene tables for each test and clears them afterwards, because they are held in
 * global state. One test loads further tables for itself. Failures name the row concerned, so a
 * content mistake can be found from the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "activities/data/PointActivityStaticData.h"
#include "engine/base/FileUtil.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/NewStoreStaticData.h"
#include "support/SourceDir.h"

namespace {

using Game::ActivityStaticData;

// A file that cannot be read gives an empty text. The error then surfaces as missing rows or texts
// in the checks, not here.
std::string ShippedText(const std::string& name) {
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / name).string());
    return text ? *text : std::string{};
}

class ActivityContentTest : public ::testing::Test {
protected:
    // Both tables are static, so loading them here and clearing them in the destructor gives each
    // test the full shipped content and leaves neither table behind for tests that seed their own.
    ActivityContentTest() {
        ActivityStaticData::InitStaticData(ShippedText("Activity.txt"), true);
        Game::SceneStaticData::InitStaticData(ShippedText("SCENE.txt"), true);
    }
    ~ActivityContentTest() override {
        ActivityStaticData::Clear();
        Game::SceneStaticData::Clear();
    }
    // The keys of the English texts.
    static std::set<std::string> TextKeys() {
        // A key is all the text before the first '@': a line starting "UI_Time2@" gives
        // "UI_Time2". Lines without an '@' are skipped.
        std::set<std::string> keys;
        std::istringstream lines(ShippedText("Text/ENG.txt"));
        for (std::string line; std::getline(lines, line);)
            if (const auto at = line.find('@'); at != std::string::npos) keys.insert(line.substr(0, at));
        return keys;
    }
};

TEST_F(ActivityContentTest, TheShippedTableHasARowOfEveryModeAndAnElementTrialOnEachWeekday) {
    for (const char* type :
         {ActivityStaticData::ElementType, ActivityStaticData::NetPVEType, ActivityStaticData::NetPVPType,
          ActivityStaticData::HolidayType, ActivityStaticData::GuildBossType, ActivityStaticData::WorldBossType,
          ActivityStaticData::PVP1V1Type, ActivityStaticData::UnlimitedTowerType,
          ActivityStaticData::ActivityUnlimitedTowerType, ActivityStaticData::ExpeditionType,
          ActivityStaticData::GuildActivityQuestType, ActivityStaticData::GuildWarType, ActivityStaticData::AbyssType,
          ActivityStaticData::ActivityPointType, ActivityStaticData::ActivityItemType})
        EXPECT_FALSE(ActivityStaticData::GetStaticDatasByType(type).empty()) << type;
    // Collects the days of all the Element rows together, as no single row has to cover the week.
    // Days are numbered 0 to 6, and each of them must turn up at least once.
    std::set<int> weekdays;
    for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::ElementType))
        for (const int day : row->GetDayOfWeeks())
            weekdays.insert(day);
    for (int day = 0; day < 7; ++day)
        EXPECT_TRUE(weekdays.contains(day)) << "weekday " << day;
    // One point activity in the limited-time group is enough; other types may share that group.
    bool pointInLimitedGroup = false;
    for (const auto& row : ActivityStaticData::GetStaticDataListByGroup(ActivityStaticData::LimitedTimeGroup))
        pointInLimitedGroup |= row->Type == ActivityStaticData::ActivityPointType;
    EXPECT_TRUE(pointInLimitedGroup);
}

TEST_F(ActivityContentTest, EveryRowHasANameTextAndItsOpenHoursPricesAndEndsRead) {
    const std::set<std::string> texts = TextKeys();
    // These flags keep the checks below from passing on nothing: if no row had open hours, prices
    // or an end, the loop would find no fault, but the final check fails.
    bool hours = false, prices = false, ends = false;
    for (const auto& row : ActivityStaticData::StaticDataList()) {
        EXPECT_TRUE(texts.contains(row->Name)) << row->ID << " names " << row->Name;
        // Open hours are pieces joined by '-', so their number is the dashes plus one: two dashes
        // must read as three entries. Empty text is handled apart, since the same sum would give 1
        // where 0 is right.
        const auto pieces = static_cast<std::size_t>(std::count(row->OpenTime.begin(), row->OpenTime.end(), '-'));
        EXPECT_EQ(row->OpenTimeSet().size(), row->OpenTime.empty() ? 0u : pieces + 1) << row->ID;
        hours |= !row->OpenTime.empty();
        prices |= !row->ResetGoldCosts().empty();
        if (!row->EndTime.empty()) {
            ends = true;
            // An end that is present must parse as a date; an empty one is allowed and skipped.
            EXPECT_TRUE(eng::DateTime::Parse(row->EndTime).has_value()) << row->ID;
        }
    }
    EXPECT_TRUE(hours && prices && ends);
    EXPECT_TRUE(texts.contains("UI_Time2"));
}

TEST_F(ActivityContentTest, EveryPlayableRowHasAStageAndEveryActivityStageNamesAKnownRow) {
    for (const auto& row : ActivityStaticData::StaticDataList()) {
        // Lists the rows that may lack a stage of their own. A new activity type without stages
        // has to be added here, otherwise the check below reports each of its rows.
        const bool stageless =
            row->Group == ActivityStaticData::OtherGroup || row->Type == ActivityStaticData::HolidayType ||
            row->Type == ActivityStaticData::ActivityUnlimitedTowerType ||
            row->Type == ActivityStaticData::ActivityPointType ||
            row->Type == ActivityStaticData::GuildActivityQuestType ||
            // A limited-time guild boss ladder scores the guild boss's own fights.
            (row->Group == ActivityStaticData::LimitedTimeGroup && row->Type == ActivityStaticData::GuildBossType);
        if (stageless) continue;
        EXPECT_FALSE(Game::SceneStaticData::GetStaticDataByActivity(row->ID, "").empty()) << row->ID;
    }
    const std::set<std::string> texts = TextKeys();
    // The opposite direction: a stage that names an activity must name one in the table. Stages
    // with an empty activity belong to none and are passed over.
    for (const auto& scene : Game::SceneStaticData::Rows()) {
        if (scene->Activity.empty()) continue;
        EXPECT_NE(ActivityStaticData::GetStaticData(scene->Activity), nullptr) << "scene " << scene->ID;
        EXPECT_TRUE(texts.contains(scene->Name)) << "scene " << scene->ID;
    }
}

TEST_F(ActivityContentTest, TheShippedLadderItsItemsTheMonsterPicturesAndTheHolidayShopRowsAreThere) {
    // These tables are needed by this test alone, so they are loaded here and not in the fixture.
    Game::PointActivityStaticData::InitStaticData(ShippedText("PointActivity.txt"), true);
    Game::ItemStaticData::InitStaticData(ShippedText("ITEM.txt"), true);
    Game::NewStoreStaticData::InitStaticData(ShippedText("NewStore.txt"), true);
    const std::set<std::string> texts = TextKeys();
    // Every limited-time point activity has a ladder whose rewards and point item are items of the table.
    for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::ActivityPointType)) {
        // Rungs are looked up by the activity's id, so a point activity without rungs of its own
        // shows up as an empty ladder.
        const auto ladder = Game::PointActivityStaticData::GetStaticDataList(row->ID);
        EXPECT_FALSE(ladder.empty()) << row->ID;
        for (const auto& rung : ladder)
            EXPECT_NE(Game::ItemStaticData::GetStaticData(std::to_string(rung->ItemID)), nullptr) << row->ID;
        // Must stop the test on failure: front() on an empty list is undefined. Only the first
        // entry is taken, as the point item.
        ASSERT_FALSE(row->DKPItemList().empty()) << row->ID;
        const auto item = Game::ItemStaticData::GetStaticData(row->DKPItemList().front());
        ASSERT_NE(item, nullptr) << row->ID;
        EXPECT_TRUE(texts.contains(item->NAME)) << item->ID;
    }
    // Every activity stage's boss picture is a shipped picture.
    for (const auto& scene : Game::SceneStaticData::Rows()) {
        // Stages outside activities, stages without a picture name and stages of type "18" are
        // exempt. For the others the name plus ".png" must exist as a file in the monster picture
        // folder.
        if (scene->Activity.empty() || scene->BossPicture.empty() || scene->SceneType == "18") continue;
        EXPECT_TRUE(
            std::filesystem::exists(gc_test::SourceDir() / "resources/UI/MonsterImage" / (scene->BossPicture + ".png")))
            << "scene " << scene->ID << " shows " << scene->BossPicture;
    }
    // A holiday has shop rows, one of them behind a switch no edition turns on.
    const auto holiday = ActivityStaticData::GetStaticData("ACT_HOLIDAY_1");
    ASSERT_NE(holiday, nullptr);
    const auto rows = Game::NewStoreStaticData::GetActivityStaticDatasByID(holiday->ID);
    EXPECT_GE(rows.size(), 3u);
    // Set when at least one shop row carries a version control entry, so the content keeps a case
    // for the switch filter to work on.
    bool switched = false;
    for (const auto& row : rows) {
        switched |= !row->VersionControlList().empty();
        EXPECT_TRUE(texts.contains(row->NameKey)) << row->ID;
    }
    EXPECT_TRUE(switched);
    // The fixture's destructor clears only the activity and scene tables, so the ladder and shop
    // tables are cleared here.
    Game::PointActivityStaticData::Clear();
    Game::NewStoreStaticData::Clear();
}

} // namespace
