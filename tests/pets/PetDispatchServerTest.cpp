/*
 * Checks, on a clock moved by hand, that logging in again a day later refreshes the account's last
 * login time.
 */
#include <gtest/gtest.h>

#include "PetsServerTest.h"
#include "account/data/AccountInfo.h"
#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"

namespace {

class PetDispatchServerTest : public gc_test::PetsServerTest {};

TEST_F(PetDispatchServerTest, ALoginAgainAfterADayMovesTheLastLoginToTheGameClocksNow) {
    const eng::DateTime first = Info().LastLogin;
    EXPECT_LT((Game::TimeHelper::NowTime() - first).Duration(), eng::TimeSpan::FromSeconds(2));
    // Moving 25 hours crosses midnight whatever the starting time, so the day of year must differ.
    engine->manualClock()->SetUtcNow(engine->manualClock()->UtcNow().AddHours(25));
    ASSERT_TRUE(Login());
    const eng::DateTime now = Game::TimeHelper::NowTime();
    EXPECT_NE(Info().LastLogin.DayOfYear(), first.DayOfYear());
    EXPECT_LT((now - Info().LastLogin).Duration(), eng::TimeSpan::FromSeconds(2));
}

} // namespace
