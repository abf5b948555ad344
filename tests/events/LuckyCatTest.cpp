/*
 * Checks the lucky-cat draws: how the steps are sorted and the next one found, which of the two
 * variants an account gets, and how the page plays a draw. The plain tests build small tables by
 * hand, while the fixture uses an in-process server whose seeded account has already drawn step 1
 * of 3. A draw passes through the manager, which moves the held record on but leaves the balance
 * to its caller; the page takes the price at once and sets the final balance when its wheels stop.
 * Entering the lobby overwrites the account, so tests that need the page go through
 * EnterLobbyAsSeeded before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "devserver/LuckyCatHandler.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "events/LuckyCatEvent.h"
#include "events/LuckyCatManager.h"
#include "events/NewAccountLuckyCatManager.h"
#include "events/data/LuckyCatRecords.h"
#include "events/ui/LuckyCatAutoScroll.h"
#include "events/ui/LuckyCatPanel.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using devserver::LuckyCatHandler;
using Game::LuckyCatRecord;
using Game::LuckyCatStepData;
using Game::LuckyCatTable;
using Game::LuckyCatVariant;
using nlohmann::ordered_json;

// Builds a step whose prize ranges, given as least and top amount, all carry the same rate of 1.
// Tests on the fixture cannot call it by its bare name: there Step means the fixture's own frame
// stepping, which hides this function.
LuckyCatStepData Step(const char* id, int cost, std::vector<std::pair<int, int>> ranges) {
    LuckyCatStepData step;
    step.ID = id;
    step.GoldCost = cost;
    for (const auto& [min, max] : ranges)
        step.LuckyCatGoldRates.push_back({1.0f, min, max});
    return step;
}

TEST(LuckyCatSteps, SortByCostThenLeastThenTopPrizeAndTakeTheIdsOneToN) {
    LuckyCatTable table;
    // The letters show that the ids are overwritten. Three steps cost 50, so their order rests on
    // the prizes: c and d both start at 60, and d goes first because its top over both ranges is
    // 65 against 70.
    table.Datas = {Step("a", 100, {{100, 150}}), Step("b", 50, {{80, 120}}), Step("c", 50, {{60, 70}}),
                   Step("d", 50, {{60, 61}, {62, 65}})};
    table.DatasSort();
    std::vector<std::string> order;
    for (const auto& step : table.Datas)
        order.push_back(std::to_string(step.GoldCost) + "/" + std::to_string(step.GetGoldMin()) + "/" +
                        std::to_string(step.GetGoldMax()) + "=" + step.ID);
    EXPECT_EQ(order, (std::vector<std::string>{"50/60/65=1", "50/60/70=2", "50/80/120=3", "100/100/150=4"}));

    // A step without prize ranges reports 0 for both ends.
    const LuckyCatStepData none = Step("x", 10, {});
    EXPECT_EQ(none.GetGoldMin(), 0);
    EXPECT_EQ(none.GetGoldMax(), 0);
    // The ranges are given in the wrong order. After the sort the least amount is 10, from the
    // second range, and the top is 900, from the first.
    LuckyCatStepData unsorted = Step("y", 10, {{500, 900}, {10, 20}});
    unsorted.RatesSort();
    EXPECT_EQ(unsorted.GetGoldMin(), 10);
    EXPECT_EQ(unsorted.GetGoldMax(), 900);
}

TEST(LuckyCatSteps, TheNextStepFollowsTheRecordsLastStep) {
    LuckyCatTable table;
    table.Datas = {Step("1", 100, {}), Step("2", 200, {}), Step("3", 300, {}), Step("4", 400, {})};
    struct Case {
        const char* name;
        std::optional<std::string> stepId; // none: no record
        int index;
        bool known;
    };
    // An index of -1 has two meanings, and Known tells them apart: after step "4" the draws are
    // used up, while "9" is a step the table does not have. Otherwise the index is the place after
    // the recorded step, so "2" at index 1 gives 2.
    const Case cases[] = {
        {"no record", std::nullopt, 0, true},       {"nothing drawn yet", "", 0, true},
        {"after the second step", "2", 2, true},    {"after the last step", "4", -1, true},
        {"a step the table lacks", "9", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuckyCatRecord record;
        // Without an id the record is left alone and a null pointer is passed below, which counts
        // as nothing drawn.
        if (c.stepId) record.StepID = *c.stepId;
        const auto next = Game::NextLuckyCatStep(table, c.stepId ? &record : nullptr);
        EXPECT_EQ(next.Index, c.index);
        EXPECT_EQ(next.Known, c.known);
    }
    EXPECT_EQ(Game::NextLuckyCatStep(LuckyCatTable{}, nullptr).Index, -1) << "a table without steps";
}

// The lucky-cat draws over the development server's event store, every reply answered before its request returns
// (the draw's reply held where a test says so); the seeds a test changes are put back when it ends.
class LuckyCatTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(3, 10, 12));
        HoldReplies("(no route)");
        OldAccountWithTheGeneralDraw();
    }
    // The lobby's entry logs in again and takes the server's account: the switches and the age are set after it.
    bool EnterLobbyAsSeeded() {
        // Entry has to come first; the other way round the server's account would replace the age
        // and the switches set here.
        if (!EnterLobby()) return false;
        OldAccountWithTheGeneralDraw();
        return true;
    }
    // Thirty days is well past the new-account limit of 3, so the general draw is the one that
    // gets chosen.
    static void OldAccountWithTheGeneralDraw() {
        Info().CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(30);
        Switch({Game::VersionControlManager::LuckyCat});
    }
    // Replaces the whole set of switches: an id that is not listed is off, and an empty list turns
    // both draws off. The ids are text and the helper takes numbers, hence the conversion.
    static void Switch(std::initializer_list<std::string_view> ids) {
        std::vector<int> numbers;
        for (auto id : ids)
            numbers.push_back(std::stoi(std::string(id)));
        Account().AccountData->VersionControlInfo = gc_test::Switches(numbers);
    }
    static Game::LuckyCatManager& General() { return *Account().LuckyCatManager; }
    // The general draw with the account at the given step.
    static void SeedGeneral(const char* stepId) {
        DevEventStore::SetSeed(LuckyCatHandler::GeneralFamily, DevEventStore::SeedTable(LuckyCatHandler::GeneralFamily),
                               -1, 30, {{"StepID", stepId}});
    }
    // The flag is separate from the page because the callback may hand over null. A null result
    // therefore means either that no page was shown or that the wait ran out.
    Game::LuckyCatPanel* Open() {
        Game::LuckyCatPanel* page = nullptr;
        bool called = false;
        Game::LuckyCatPanel::OpenChosenVariant([&](Game::LuckyCatPanel* shown) {
            page = shown;
            called = true;
        });
        StepUntilReal([&] { return called; }, 30);
        return page;
    }
    // An unset reference gives "(none)", so a missing text fails the comparison with a readable
    // value and does not crash the test.
    static std::string Text(const eng::Ref<eng::ui::Text>& text) { return text ? text->text : "(none)"; }

    devserver::DevEventStore::Scope seeds_;
};

TEST_F(LuckyCatTest, TheVariantFollowsTheAccountsAgeAndTheTwoSwitches) {
    // The ages in the cases are chosen around this limit, so a changed value should stop the test
    // here and not as a puzzling mismatch below.
    ASSERT_EQ(Game::PublicVariableStaticData::NewAccountLuckyCat(), 3);
    const auto now = Game::TimeHelper::NowTime();
    struct Case {
        const char* name;
        double ageDays;
        std::initializer_list<std::string_view> on;
        LuckyCatVariant variant;
    };
    const std::string_view general = Game::VersionControlManager::LuckyCat;
    const std::string_view young = Game::VersionControlManager::LuckyCat_NewAccount;
    // Age counts in whole days: 3.5 days is still day 3 and within the limit, 4.0 is past it. A
    // young account whose own draw is switched off falls back to the general one.
    const Case cases[] = {
        {"three days old, both on", 3.5, {general, young}, LuckyCatVariant::NewAccount},
        {"three days old, the new-account switch only", 3.5, {young}, LuckyCatVariant::NewAccount},
        {"three days old, the general switch only", 3.5, {general}, LuckyCatVariant::General},
        {"four days old, both on", 4.0, {general, young}, LuckyCatVariant::General},
        {"both off", 1.0, {}, LuckyCatVariant::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().CreateTime = now - eng::TimeSpan::FromHours(c.ageDays * 24);
        Switch(c.on);
        EXPECT_EQ(Game::ChooseLuckyCatVariant(Account()), c.variant);
    }
}

TEST_F(LuckyCatTest, TheTableArrivesSortedAndADrawMovesTheHeldRecordOnWithoutTouchingTheBalance) {
    std::shared_ptr<LuckyCatTable> table;
    General().QueryTable(true, [&](auto got) { table = got; });
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Datas.size(), 3U);
    EXPECT_EQ(table->Datas[0].GoldCost, 100);
    EXPECT_EQ(table->Datas[2].ID, "3");
    EXPECT_EQ(table->Datas[2].GoldCost, 300);
    std::shared_ptr<LuckyCatRecord> record;
    General().QueryRecord(true, [&](auto got) { record = got; });
    ASSERT_NE(record, nullptr);
    // The seeded account has drawn step 1, so the draw below is for step 2 at 200 gems.
    ASSERT_EQ(record->StepID, "1");

    const auto before = Info().Gold();
    std::shared_ptr<Game::LuckyCatResult> result;
    General().Play([&](auto got) { result = got; });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->NowStepID, "2");
    EXPECT_EQ(result->CostGold, 200);
    EXPECT_GE(result->GetGold, 160);
    EXPECT_LE(result->GetGold, 600);
    // The server starts from 300 gems, so a prize of 160 would give 300 - 200 + 160 = 260.
    EXPECT_EQ(result->NowGold, 300 - 200 + result->GetGold);
    EXPECT_EQ(General().RecordQuery.Held->StepID, "2") << "the held record moves on";
    EXPECT_EQ(Info().Gold(), before) << "the caller applies the balance";
    ASSERT_EQ(Received("LuckyCatHandler.Play").size(), 1U);
    EXPECT_TRUE(Received("LuckyCatHandler.Play")[0].contains("AID"));
}

TEST_F(LuckyCatTest, ARefusedDrawGivesNothingAndKeepsTheRecord) {
    // Seeded before the query, so that the held record already stands on the last step.
    SeedGeneral("3");
    std::shared_ptr<LuckyCatRecord> record;
    General().QueryRecord(true, [&](auto got) { record = got; });
    ASSERT_NE(record, nullptr);
    bool called = false;
    // Starts out filled, so that the null checked below can only have come from the callback.
    std::shared_ptr<Game::LuckyCatResult> result = std::make_shared<Game::LuckyCatResult>();
    General().Play([&](auto got) {
        result = got;
        called = true;
    });
    ASSERT_TRUE(called);
    EXPECT_EQ(result, nullptr) << "after the last step the server refuses";
    EXPECT_EQ(General().RecordQuery.Held->StepID, "3");
}

TEST_F(LuckyCatTest, TheHubsWayInDrawsTheNextStepTheWinnersNewestFirstAndTheSeenMark) {
    ASSERT_TRUE(EnterLobbyAsSeeded());
    // Gives the manager a held record first. The extra request counted after Open then shows that
    // the page asks again and does not settle for the held one.
    General().QueryRecord(false, {});
    const auto askedBefore = Received("LuckyCatHandler.QueryRecord").size();
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Received("LuckyCatHandler.QueryRecord").size(), askedBefore + 1) << "the record is asked afresh";
    EXPECT_FALSE(page->_IsNewAccount);
    EXPECT_EQ(Text(page->Times), "2") << "steps 2 and 3 are left";
    EXPECT_EQ(Text(page->CostGold), "200");
    EXPECT_EQ(Text(page->MaxGold), Game::UiText::GetFormat("UI_GodOfWealth_Reward", "600"));
    EXPECT_EQ(Text(page->NowGold), Game::UiText::GetFormat("UI_GodOfWealth_NowDiamond", 300));
    EXPECT_FALSE(page->DisableButton->activeSelf());
    const std::string lines = Text(page->Message);
    // The names are compared by their position in the one text, where the newest winner has to
    // come first.
    const auto cobalt = lines.find("Cobalt"), briar = lines.find("Briar"), aster = lines.find("Aster");
    ASSERT_NE(aster, std::string::npos);
    EXPECT_LT(cobalt, briar) << lines;
    EXPECT_LT(briar, aster) << lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    // The mark's key is made from the switch id and the table's end time, so a run with another
    // end time has a mark of its own.
    EXPECT_EQ(
        eng::StoredSettings::Instance().GetInt(Game::BaseBusinessActivityTable::SeenMarkerKey(
                                                   Game::VersionControlManager::LuckyCat, page->_NowTable->EndTime),
                                               0),
        1);
    // Called by hand to draw the countdown, which shows whole days left until the end time.
    page->Update();
    EXPECT_EQ(Text(page->Day), std::to_string((page->_NowTable->EndTime - Game::TimeHelper::NowTime()).Days()));

    // After the last step: nothing left, and the button covered.
    page->_NowRecord->StepID = "3";
    // The record was changed in place, and the page shows the new state only when SetData runs
    // again.
    page->SetData(page->_NowTable, page->_NowRecord);
    EXPECT_EQ(Text(page->Times), "0");
    EXPECT_EQ(Text(page->CostGold), "0");
    EXPECT_EQ(Text(page->MaxGold), Game::UiText::GetFormat("UI_GodOfWealth_Reward", "0"));
    EXPECT_TRUE(page->DisableButton->activeSelf());
}

TEST_F(LuckyCatTest, TheWheelsRollToTheAmountTheBalanceFollowsTheLastAndThePopupHalfASecondLater) {
    ASSERT_TRUE(EnterLobbyAsSeeded());
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->LuckyCatNubers.size(), 5U);
    HoldReplies("LuckyCatHandler.Play");
    page->Play();
    // The reply to the first press is still held here, which is the state in which a second press
    // has to be ignored.
    page->Play();
    ASSERT_TRUE(StepUntilReal([&] { return !HeldReplies().empty(); }, 10));
    ASSERT_EQ(HeldReplies().size(), 1U) << "a second press during the draw sends nothing";
    // 300 - 200 = 100 is shown before any answer has come.
    EXPECT_EQ(Text(page->NowGold), Game::UiText::GetFormat("UI_GodOfWealth_NowDiamond", 100)) << "paid at once";
    // The served prize varies, so both members are rewritten to known amounts that agree with each
    // other: 300 - 200 + 730 = 830.
    ASSERT_NE(HeldReplies()[0].reply, nullptr);
    (*HeldReplies()[0].reply)["GetGold"] = 730;
    (*HeldReplies()[0].reply)["NowGold"] = 830;
    ReleaseHeld({0});
    ASSERT_TRUE(page->_IsPlaying);

    constexpr double kFrame = 0.02;
    double elapsed = 0, balanceAt = -1, popupAt = -1;
    // Four seconds are enough for the slowest run: 13 ticks of at most 0.22 seconds make 2.86, and
    // half a second for the popup brings it to about 3.4.
    while (elapsed < 4 && popupAt < 0) {
        Step(1, static_cast<float>(kFrame));
        elapsed += kFrame;
        // Both times are taken after the frame and only once, so they mark the end of the first
        // frame on which the change could be seen.
        if (balanceAt < 0 && Info().Gold() == 830) balanceAt = elapsed;
        if (popupAt < 0 && Game::ExtraRewardUIControl::IsShow()) popupAt = elapsed;
    }
    ASSERT_GT(balanceAt, 0);
    ASSERT_GT(popupAt, 0);
    std::vector<std::string> digits;
    int longest = 0;
    // The wheels may stop after different numbers of ticks, from 10 to 13. The longest count is
    // the one that decides when the balance may change.
    for (const auto& wheel : page->LuckyCatNubers) {
        digits.push_back(Text(wheel->Value1));
        EXPECT_GE(wheel->ScrollCount, 10);
        EXPECT_LE(wheel->ScrollCount, 13);
        longest = std::max(longest, wheel->ScrollCount);
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"0", "0", "7", "3", "0"}));
    // With 13 ticks the balance may not come before 2.6 seconds. The small margin absorbs rounding
    // from adding up the frames.
    EXPECT_GE(balanceAt + 1e-6, longest * 0.2) << "the balance waits for the last wheel";
    // Each 0.2 s tick ends on the first frame at or past it.
    EXPECT_LE(balanceAt, longest * (0.2 + kFrame) + kFrame + 1e-6);
    EXPECT_GE(popupAt, balanceAt + 0.5 - 1e-6);
    EXPECT_FALSE(page->_IsPlaying);
    EXPECT_EQ(Text(page->Times), "1") << "redrawn on the moved record";
}

TEST(LuckyCatWheels, ShowFiveDigitsPaddedAndAtMostNinesOnly) {
    using Digits = std::vector<std::string>;
    EXPECT_EQ(Game::LuckyCatPanel::WheelDigits(730), (Digits{"0", "0", "7", "3", "0"}));
    EXPECT_EQ(Game::LuckyCatPanel::WheelDigits(0), (Digits{"0", "0", "0", "0", "0"}));
    // An amount with more than five digits shows the highest number the wheels can hold and does
    // not lose its leading digits. A negative amount shows as zero.
    EXPECT_EQ(Game::LuckyCatPanel::WheelDigits(123456), (Digits{"9", "9", "9", "9", "9"}));
    EXPECT_EQ(Game::LuckyCatPanel::WheelDigits(-5), (Digits{"0", "0", "0", "0", "0"}));
}

TEST_F(LuckyCatTest, ShortOfTheStepsPriceShowsTheBoxAndARefusedDrawFreesTheButton) {
    ASSERT_TRUE(EnterLobbyAsSeeded());
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // One gem below the price of step 2, which is 200.
    Info().SetGold(199);
    page->Play();
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->ContentText->text.find(Game::ItemStaticData::GetStaticData("50")->ItemName()), std::string::npos);
    EXPECT_TRUE(Received("LuckyCatHandler.Play").empty());
    EXPECT_FALSE(page->_IsPlaying);

    // The client believes it can pay; the server (300 gems, every step now 5000) refuses.
    ordered_json table = DevEventStore::SeedTable(LuckyCatHandler::GeneralFamily);
    // Only the server's table changes. The open page keeps the one it was given, with a price of
    // 200, so its own check passes and the request goes out.
    for (auto& step : table["Datas"])
        step["GoldCost"] = 5000;
    DevEventStore::SetSeed(LuckyCatHandler::GeneralFamily, table, -1, 30, {{"StepID", "1"}});
    Info().SetGold(100000);
    page->Play();
    EXPECT_EQ(Received("LuckyCatHandler.Play").size(), 1U);
    EXPECT_FALSE(page->_IsPlaying) << "a failed draw frees the button";
    // The price was taken from the text on the press, 100000 - 200 = 99800, and the refusal does
    // not put it back.
    EXPECT_EQ(Text(page->NowGold), Game::UiText::GetFormat("UI_GodOfWealth_NowDiamond", 100000 - 200))
        << "the preview stays until the next redraw";
}

} // namespace
