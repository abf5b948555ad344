/*
 * Checks two rules of timed activities: whether the window is open at a given moment, and whether
 * the player has already seen the current period. The second rule rests on a stored marker whose
 * key is built from a feature id and the end date.
 */
#include <gtest/gtest.h>

#include "activities/data/BaseBusinessActivityTable.h"
#include "engine/base/DateTime.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Game::BaseBusinessActivityTable;

// Device settings of their own, so the markers start unset.
class BusinessActivityWindowTest : public ::testing::Test {
protected:
    eng::StoredSettings::Scope stored_;
};

// A date that does not exist becomes the Unix epoch instead of throwing.
eng::DateTime Day(int month, int day, int hour = 0) {
    return eng::DateTime::FromYMDHMS(2026, month, day, hour, 0, 0).value_or(eng::DateTime::UnixEpoch);
}

TEST_F(BusinessActivityWindowTest, TheWindowOpensAfterItsStartAndClosesAtItsEnd) {
    const eng::DateTime now = Day(5, 10, 12);
    struct Case {
        const char* name;
        eng::DateTime start;
        eng::DateTime end;
        bool open;
    };
    // Both bounds are strict: a start or an end equal to now means closed. An unset start is
    // simply earlier than any moment, while an unset end is already past, so an activity without
    // an end never opens.
    const Case cases[] = {
        {"start unset", eng::DateTime::MinValue, Day(5, 11), true},
        {"start unset, ended", eng::DateTime::MinValue, Day(5, 9), false},
        {"started before now", Day(5, 1), Day(5, 11), true},
        {"starts exactly now", now, Day(5, 11), false},
        {"starts later", Day(5, 11), Day(5, 12), false},
        {"ends exactly now", Day(5, 1), now, false},
        {"no end", Day(5, 1), eng::DateTime::MinValue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseBusinessActivityTable table;
        table.StartTime = c.start;
        table.EndTime = c.end;
        EXPECT_EQ(table.CheckTime(now), c.open);
    }
}

TEST_F(BusinessActivityWindowTest, APeriodIsSeenOnlyUnderTheMarkerOfItsOwnEndDate) {
    auto& settings = eng::StoredSettings::Instance();
    // The id and the unpadded date are joined without a separator, so "130" and 7 March 2026 give
    // "1302026/3/7".
    EXPECT_EQ(BaseBusinessActivityTable::SeenMarkerKey("130", Day(3, 7, 23)), "1302026/3/7");
    BaseBusinessActivityTable first;
    first.EndTime = Day(3, 7, 23);
    BaseBusinessActivityTable second;
    second.EndTime = Day(4, 7, 23);
    // The hour is 1 instead of 23, but the day is the same, so both tables share one key.
    BaseBusinessActivityTable sameDayOtherHour;
    sameDayOtherHour.EndTime = Day(3, 7, 1);
    EXPECT_TRUE(first.Unseen("130"));
    settings.SetInt(BaseBusinessActivityTable::SeenMarkerKey("130", first.EndTime), 1);
    EXPECT_FALSE(first.Unseen("130"));
    EXPECT_FALSE(sameDayOtherHour.Unseen("130")) << "the marker holds the day only";
    EXPECT_TRUE(second.Unseen("130")) << "a later period with another end date is unseen again";
    EXPECT_TRUE(first.Unseen("131")) << "another feature's marker is its own";
}

} // namespace
