/*
 * Drives the two bonus gift managers of a logged-in account and checks which requests they send.
 * The fixture reaches both managers through the account, and a test first picks the account's
 * switches, because the bonus gift record depends on one while the new account record does not.
 * Answers arrive through callbacks: Await steps until the callback has run, and SentTo then shows
 * what went out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "events/BonusGiftManager.h"
#include "events/NewAccountBonusGiftManager.h"
#include "support/client/AccountServerTest.h"

namespace bonus_gift {

using Game::BonusGiftRecord;
using Game::BonusGiftTable;

class BonusGiftManagersTest : public gc_test::RequestsServerTest {
protected:
    // Replaces the account's whole switch information, so an earlier choice does not add up with a
    // later one.
    void SwitchesOn(std::vector<int> ids) { account->AccountData->VersionControlInfo = gc_test::Switches(ids); }
    Game::BonusGiftManager& Bonus() { return *account->BonusGiftManager; }
    Game::NewAccountBonusGiftManager& NewAccount() { return *account->NewAccountBonusGiftManager; }
};

TEST_F(BonusGiftManagersTest, WithItsSwitchOffTheBonusGiftRecordIsNeverAskedFor) {
    SwitchesOn({});
    bool called = false;
    // Starts as a real object, so the null check below can pass only if the callback delivered
    // null.
    std::shared_ptr<BonusGiftRecord> record = std::make_shared<BonusGiftRecord>();
    Bonus().QueryRecord([&](std::shared_ptr<BonusGiftRecord> answer) {
        called = true;
        record = std::move(answer);
    });
    EXPECT_TRUE(called) << "answered at once";
    EXPECT_EQ(record, nullptr);
    // Leaves a few steps for a delayed request to go out before the log of sent requests is read.
    Step(3);
    EXPECT_TRUE(SentTo("BonusGiftHandler.QueryRecord").empty());
}

TEST_F(BonusGiftManagersTest, WithItsSwitchOnTheRecordIsAskedOnceAndKept) {
    SwitchesOn({111});
    const auto first = Await<std::shared_ptr<BonusGiftRecord>>([this](auto done) { Bonus().QueryRecord(done); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RewardedIDs, std::vector<std::string>{"1"});
    // Compares pointers: the second query must hand back the same kept object, not an equal copy
    // fetched again.
    EXPECT_EQ(Await<std::shared_ptr<BonusGiftRecord>>([this](auto done) { Bonus().QueryRecord(done); }), first);
    EXPECT_EQ(SentTo("BonusGiftHandler.QueryRecord").size(), 1u);
}

TEST_F(BonusGiftManagersTest, BothTablesComeWithTheirTimeWindowsAndTheNewAccountRecordNeedsNoSwitch) {
    SwitchesOn({});
    const auto table = Await<std::shared_ptr<BonusGiftTable>>([this](auto done) { Bonus().QueryTable(done); });
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_id, "BG-DEMO");
    EXPECT_TRUE(table->CheckTime());
    const auto fresh = Await<std::shared_ptr<BonusGiftTable>>([this](auto done) { NewAccount().QueryTable(done); });
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->_id, "NBG-DEMO");
    const auto record = Await<std::shared_ptr<BonusGiftRecord>>([this](auto done) { NewAccount().QueryRecord(done); });
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->RewardedIDs.empty());
    EXPECT_EQ(SentTo("NewAccountBonusGiftHandler.QueryRecord").size(), 1u);
    // Past its end the window is closed.
    EXPECT_FALSE(fresh->CheckTime(fresh->EndTime));
}

} // namespace bonus_gift
