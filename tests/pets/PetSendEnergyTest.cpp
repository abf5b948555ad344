/*
 * Tests the timed energy gift in two parts: picking the present window from a table by the
 * device's local hour, and querying and claiming through the manager against the test server. Both
 * use a manual clock, because windows follow the device's local time while records belong to a day
 * of the game clock. In the manager tests the table and the day's record are fetched first, then a
 * claim is made or a reply applied, and the record shows which windows are used up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountInfo.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetSendEnergy.h"
#include "pets/PetSendEnergyManager.h"
#include "support/EngineTest.h"

namespace {

using Game::PetSendEnergyManager;

// The device clock five hours behind UTC (the game clock is eight ahead), at that local time on 10 March 2026.
void EnergySetDeviceTime(eng::ManualClock& clock, int hour, int minute, int day = 10) {
    clock.SetLocalOffsetMinutes(-5 * 60);
    // Local time plus five hours is UTC, so 12:30 becomes 17:30 UTC, which is 01:30 on the next
    // day for the game clock. The values must form a valid date, as the result is dereferenced
    // directly.
    clock.SetUtcNow(*eng::DateTime::FromYMDHMS(2026, 3, day, hour, minute) + eng::TimeSpan::FromHours(5));
}

struct WindowCase {
    const char* name;
    const char* windows;
    int hour;
    int minute;
    int window; // 0: none
};

class PresentWindowTest : public gc_test::EngineTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PresentWindowTest, TheFirstWindowHoldingTheDevicesLocalHourIsPresent) {
    const auto table = Game::JsonSerializer::DeserializeFromString<Game::PetSendEnergyTable>(
        std::string("{\"RewardDatas\":") + GetParam().windows + "}");
    ASSERT_NE(table, nullptr);
    EnergySetDeviceTime(*engine->manualClock(), GetParam().hour, GetParam().minute);
    const auto present = table->NowSettingData();
    // A missing window is turned into 0 so that one comparison serves both outcomes.
    EXPECT_EQ(present ? present->ID : 0, GetParam().window);
}

// The end hour is not part of a window: 11:59 falls in the first, 12:30 in the second, and 23:10
// in neither.
constexpr const char* kEnergyHalves = R"([{"ID":1,"StartHour":0,"EndHour":12},{"ID":2,"StartHour":12,"EndHour":23}])";
// Without an EndHour the window runs up to 23, so 22:59 is inside and 23:00 is not.
constexpr const char* kEnergyOpenEnd = R"([{"ID":3,"StartHour":20}])";
// At 13:00 both windows match and the one listed first wins; at 15:00 the first has ended and the
// second is found.
constexpr const char* kEnergyOverlap = R"([{"ID":5,"StartHour":10,"EndHour":14},{"ID":6,"StartHour":12,"EndHour":16}])";

INSTANTIATE_TEST_SUITE_P(Windows, PresentWindowTest,
                         ::testing::Values(WindowCase{"Midnight", kEnergyHalves, 0, 0, 1},
                                           WindowCase{"BeforeNoon", kEnergyHalves, 11, 59, 1},
                                           // The game clock reads 01:30 of the next day then.
                                           WindowCase{"HalfPastTwelve", kEnergyHalves, 12, 30, 2},
                                           WindowCase{"TenPastEleven", kEnergyHalves, 23, 10, 0},
                                           WindowCase{"NoEndHourBefore23", kEnergyOpenEnd, 22, 59, 3},
                                           WindowCase{"NoEndHourEndsAt23", kEnergyOpenEnd, 23, 0, 0},
                                           WindowCase{"AnOverlapGoesToTheFirst", kEnergyOverlap, 13, 0, 5},
                                           WindowCase{"PastTheFirst", kEnergyOverlap, 15, 0, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

// The known account against the server's two windows (0 to 12 and 12 to 23 o'clock, 20 energy a claim).
class PetEnergyTest : public gc_test::PetsServerTest {
protected:
    void SetUp() override {
        // Set before the base class starts, so its set-up already runs at 09:00 local time, inside
        // the first window.
        EnergySetDeviceTime(Clock(), 9, 0);
        gc_test::PetsServerTest::SetUp();
    }
    eng::ManualClock& Clock() { return *engine->manualClock(); }
    PetSendEnergyManager& Energy() { return *account->PetSendEnergyManager; }
    std::shared_ptr<Game::PetSendEnergyTable> Table() {
        return Await<std::shared_ptr<Game::PetSendEnergyTable>>([&](auto done) { Energy().QueryTable(done); });
    }
    std::shared_ptr<Game::PetSendEnergyRecord> Record() {
        return Await<std::shared_ptr<Game::PetSendEnergyRecord>>([&](auto done) { Energy().QueryRecord(done); });
    }
    std::shared_ptr<std::vector<ItemPtr>> Claim() {
        return Await<std::shared_ptr<std::vector<ItemPtr>>>(
            [&](auto done) { Energy().Receive(eng::CurrentClock().LocalNow(), done); });
    }
    // Counted on the game clock: 09:00 on the device is 14:00 UTC and 22:00 in the game, still the
    // same date.
    std::int64_t Today() const { return Game::TimeHelper::GetDays(Game::TimeHelper::NowTime()); }
};

TEST_F(PetEnergyTest, TheTableIsAskedOnceAndKept) {
    const auto table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->RewardDatas.size(), 2u);
    for (const auto& window : table->RewardDatas) {
        EXPECT_FALSE(window->PetDialog_1_Lang.GetValue("ENG").empty());
        EXPECT_FALSE(window->PetDialog_2_Lang.GetValue("CHT").empty());
    }
    bool called = false;
    // Uses a plain callback instead of Await, which could hide a late answer: called must be true
    // as soon as QueryTable returns.
    Energy().QueryTable([&](std::shared_ptr<Game::PetSendEnergyTable> again) {
        called = true;
        EXPECT_EQ(again, table);
    });
    EXPECT_TRUE(called) << "answered before returning";
    // Gives a second request time to go out before the requests are counted.
    Step(10);
    EXPECT_EQ(SentTo(PetSendEnergyManager::QueryTableRoute).size(), 1u);
}

TEST_F(PetEnergyTest, AClaimMarksThePresentWindowAndMergesTheEnergy) {
    ASSERT_NE(Table(), nullptr);
    const auto record = Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Day, Today());
    EXPECT_TRUE(record->RewardIds.empty());
    const int energy = Info().Energy;
    const auto items = Claim();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(Info().Energy, energy + 20);
    // 09:00 lies in the window from 0 to 12, so its ID, 1, is marked.
    EXPECT_EQ(Energy().Record()->RewardIds, std::vector<int>{1});
    // The same object comes back, now carrying the mark, and no second request is sent for it.
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(SentTo(PetSendEnergyManager::QueryRecordRoute).size(), 1u) << "kept for the day";
    EXPECT_EQ(Claim(), nullptr) << "claimed already";
}

TEST_F(PetEnergyTest, AClaimOutsideEveryWindowIsRefusedAndChangesNothing) {
    EnergySetDeviceTime(Clock(), 23, 10);
    ASSERT_NE(Table(), nullptr);
    ASSERT_NE(Record(), nullptr);
    const int energy = Info().Energy;
    EXPECT_EQ(Claim(), nullptr);
    EXPECT_TRUE(Energy().Record()->RewardIds.empty());
    EXPECT_EQ(Info().Energy, energy);
}

TEST_F(PetEnergyTest, AGrantedClaimWithoutAPresentWindowMergesTheRewardAndMarksNothing) {
    ASSERT_NE(Table(), nullptr);
    ASSERT_NE(Record(), nullptr);
    // The clock moves after the table and record are held, and the reply is applied directly, as
    // if the server had granted a claim just as the window closed.
    EnergySetDeviceTime(Clock(), 23, 10);
    Game::CreateItemResult reward;
    reward.Items.push_back(Game::ItemData::CreateMoneyItem(70));
    Energy().ApplyReceive(reward);
    // The 70 granted is added to the 5000 the account starts with.
    EXPECT_EQ(Info().Money, 5070);
    EXPECT_TRUE(Energy().Record()->RewardIds.empty());
}

TEST_F(PetEnergyTest, ARecordOfAnEarlierDayIsAskedAgain) {
    ASSERT_NE(Table(), nullptr);
    ASSERT_NE(Record(), nullptr);
    ASSERT_NE(Claim(), nullptr);
    // Holding this pointer keeps the old record alive, so the new one cannot take its address and
    // the inequality below means a different object.
    const auto yesterday = Energy().Record();
    EnergySetDeviceTime(Clock(), 9, 0, 11);
    const auto today = Record();
    ASSERT_NE(today, nullptr);
    EXPECT_NE(today, yesterday);
    EXPECT_EQ(today->Day, Today());
    EXPECT_TRUE(today->RewardIds.empty()) << "yesterday's claim does not mark today's window";
    // One request for each of the two days.
    EXPECT_EQ(SentTo(PetSendEnergyManager::QueryRecordRoute).size(), 2u);
    EXPECT_NE(Claim(), nullptr) << "today's gift waits";
}

} // namespace
