/*
 * Tests social invites and shares from the manager's requests to the panels that show the result,
 * with a server answering. Invite steps are claimed by friend count: the client refuses some
 * claims itself, and the server refuses others. Shares follow two stored times, which decide the
 * button that a panel shows. Replies arrive over later frames, so tests wait for a callback, or
 * let traffic settle and compare request counts when no callback may come. The last tests check
 * file addresses, the screenshot screen, the loaded templates and the reward table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformServicesFixture.h"
#include "account/AccountTableRegistration.h"
#include "account/FBManager.h"
#include "account/data/FBInviteData.h"
#include "account/data/FBShareData.h"
#include "account/ui/FBInviteRewardObject.h"
#include "account/ui/FBSharePanel.h"
#include "account/ui/widgets/ScreenshotShareControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "items/data/CreateItemResult.h"
#include "items/ui/ExtraRewardUIControl.h"

namespace {

using Game::FBManager;
using Game::FBSharePanel;

class InvitesAndSharesTest : public platform_test::PlatformTest {
protected:
    FBManager& Social() { return *account->FBManager; }
    // Reports the invite count to the server and waits for the record.
    void ReportInvites(int count) {
        // The callback writes to this local, so the helper has to wait here for the answer before
        // it returns.
        bool done = false;
        Social().InviteCount(count, [&](bool ok) {
            done = true;
            EXPECT_TRUE(ok);
        });
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }
    struct Claim {
        bool called = false;
        bool ok = false;
        std::shared_ptr<Game::CreateItemResult> reward;
    };
    // The callback holds its own reference to the claim, so the record outlives both this helper
    // and a test that ends before an answer comes.
    std::shared_ptr<Claim> ClaimStep(int step) {
        auto claim = std::make_shared<Claim>();
        Social().InviteReward(step, [claim](bool ok, std::shared_ptr<Game::CreateItemResult> reward) {
            claim->called = true;
            claim->ok = ok;
            claim->reward = std::move(reward);
        });
        return claim;
    }
    // Gives nullptr for a missing template, a failed instantiation or a missing component, so
    // check the result with ASSERT_NE before using it.
    template <class T> T* Load(const char* path) {
        auto tpl = eng::Resources::LoadTemplate(path);
        if (!tpl) return nullptr;
        eng::GameObject* object = eng::Instantiate(*tpl, canvasObject);
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
};

// ---- invites ----

struct RefusedStep {
    const char* name;
    int step;
    bool alreadyReceived;
};
class RefusedInviteStepTest : public InvitesAndSharesTest, public ::testing::WithParamInterface<RefusedStep> {};

TEST_P(RefusedInviteStepTest, SendsNothingAndCallsNobodyBack) {
    ASSERT_TRUE(Login());
    Social().FBInviteData = std::make_shared<Game::FBInviteData>();
    // A count of 20 is above the steps tried here, so too few friends cannot be the reason for the
    // refusal.
    Social().FBInviteData->InviteCount = 20;
    if (GetParam().alreadyReceived) Social().FBInviteData->GetedList = {GetParam().step};
    // Login traffic has to finish before the count is taken, or a late request of its own would
    // look like one made by the claim.
    Settle();
    const std::size_t before = Requests();
    auto claim = ClaimStep(GetParam().step);
    Settle();
    EXPECT_FALSE(claim->called);
    EXPECT_EQ(Requests(), before);
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedInviteStepTest,
                         ::testing::Values(RefusedStep{"NotInTheTable", 2, false}, RefusedStep{"Zero", 0, false},
                                           RefusedStep{"AlreadyReceived", 3, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InvitesAndSharesTest, AReachedInviteStepIsPaidThroughTheRewardMergeAndRemembered) {
    ASSERT_TRUE(Login());
    // The invites are reported first, because the server checks a claim against its own count.
    // Step 3 then pays 5000 money, measured against the balance just before the claim.
    ReportInvites(3);
    ASSERT_NE(Social().FBInviteData, nullptr);
    EXPECT_EQ(Social().FBInviteData->InviteCount, 3);
    const int moneyBefore = Info().Money;
    auto claim = ClaimStep(3);
    ASSERT_TRUE(WaitFor([&] { return claim->called; }));
    EXPECT_TRUE(claim->ok);
    ASSERT_NE(claim->reward, nullptr);
    ASSERT_EQ(claim->reward->Items.size(), 1u);
    EXPECT_EQ(Info().Money, moneyBefore + 5000);
    EXPECT_EQ(Social().FBInviteData->GetedList, std::vector<int>{3});
    // The step is not asked for twice.
    Settle();
    const std::size_t before = Requests();
    auto again = ClaimStep(3);
    Settle();
    EXPECT_FALSE(again->called);
    EXPECT_EQ(Requests(), before);
}

TEST_F(InvitesAndSharesTest, AStepTheServerRefusesCallsBackFalse) {
    ASSERT_TRUE(Login());
    // Step 5 passes the client's check, which does not compare the count, and the server turns it
    // down. The refusal leaves GetedList empty, so the step is not marked as received.
    ReportInvites(1);
    auto claim = ClaimStep(5); // in the table, but only one friend invited
    ASSERT_TRUE(WaitFor([&] { return claim->called; }));
    EXPECT_FALSE(claim->ok);
    EXPECT_TRUE(Social().FBInviteData->GetedList.empty());
}

TEST_F(InvitesAndSharesTest, TheQueriedInviteRecordListsTheReceivedStepsHighestFirst) {
    ASSERT_TRUE(Login());
    ReportInvites(10);
    // Claims made in the order 1, 5, 3 must come back as 5, 3, 1, which is neither the claim order
    // nor its reverse.
    for (int step : {1, 5, 3}) {
        auto claim = ClaimStep(step);
        ASSERT_TRUE(WaitFor([&] { return claim->called; }));
    }
    bool done = false;
    Social().QueryFBInviteData([&](auto error, auto record) {
        done = true;
        EXPECT_EQ(error, nullptr);
        ASSERT_NE(record, nullptr);
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_EQ(Social().FBInviteData->GetedList, (std::vector<int>{5, 3, 1}));
}

struct RowCase {
    const char* name;
    int invited;
    bool received;
    bool greyed;
    const char* buttonText;
    bool clickCalls;
};
class InviteRowTest : public InvitesAndSharesTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(InviteRowTest, ShowsTheStepsStateAndClaimsOnlyWhenReached) {
    const RowCase& c = GetParam();
    Social().FBInviteData = std::make_shared<Game::FBInviteData>();
    Social().FBInviteData->InviteCount = c.invited;
    if (c.received) Social().FBInviteData->GetedList = {5};
    auto* row = Load<Game::FBInviteRewardObject>(Game::FBInviteRewardObject::Name);
    ASSERT_NE(row, nullptr);
    int clicks = 0;
    row->onClick = [&](std::shared_ptr<Game::FBInviteRewardStaticData> step) {
        ++clicks;
        EXPECT_EQ(step->InviteCount, 5);
    };
    row->SetStaticData(Game::FBInviteRewardStaticData::GetStaticData(5));
    EXPECT_EQ(row->Hide->activeSelf(), c.greyed);
    EXPECT_EQ(row->ButtonText->text, c.buttonText);
    EXPECT_EQ(row->Reward->text, "GoldX50");
    row->Button->Press();
    EXPECT_EQ(clicks, c.clickCalls ? 1 : 0);
}

// A received row changes its text but still passes the click on; the repeated claim is stopped
// later, in InviteReward. Below the step, with 4 of 5 friends, the row is greyed and the click
// goes nowhere.
INSTANTIATE_TEST_SUITE_P(Rows, InviteRowTest,
                         ::testing::Values(RowCase{"BelowTheStep", 4, false, true, "UI_Friend_Get", false},
                                           RowCase{"Reached", 5, false, false, "UI_Friend_Get", true},
                                           RowCase{"Received", 7, true, false, "UI_Friend_Geted", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- shares ----

eng::DateTime At(int day, int hour) {
    // The result is dereferenced unchecked, so pass a real day and an hour from 0 to 23.
    return *eng::DateTime::FromYMDHMS(2026, 3, day, hour, 0, 0);
}

struct ShareStateCase {
    const char* name;
    eng::DateTime share;
    eng::DateTime next;
    eng::DateTime now;
    FBSharePanel::ButtonState state;
};
class ShareButtonStateTest : public ::testing::TestWithParam<ShareStateCase> {};

// Two comparisons decide the state: whether now is past NextTime, and whether ShareTime is. A now
// equal to NextTime counts as still running. A share on day 2 at 9:00, with a next time of day 2
// at 0:00 and now at 10:00, sets the second flag, the reward. A share time past a next time that
// is still ahead sets no flag.
TEST_P(ShareButtonStateTest, FollowsTheShareTimeTheNextTimeAndNow) {
    Game::FBShareData record;
    record.ShareTime = GetParam().share;
    record.NextTime = GetParam().next;
    EXPECT_EQ(FBSharePanel::ButtonStates(record, GetParam().now), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ShareButtonStateTest,
    ::testing::Values(ShareStateCase{"NotSharedPeriodOver", At(1, 9), At(2, 0), At(2, 10), {true, false, false}},
                      ShareStateCase{"SharedPeriodOver", At(2, 9), At(2, 0), At(2, 10), {false, true, false}},
                      ShareStateCase{"RewardedPeriodRunning", At(2, 9), At(3, 0), At(2, 10), {false, false, true}},
                      ShareStateCase{"NowExactlyAtNextTime", At(1, 9), At(2, 0), At(2, 0), {false, false, true}},
                      ShareStateCase{"SharedButPeriodRunning", At(3, 9), At(3, 0), At(2, 10), {false, false, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InvitesAndSharesTest, ASharedScreenshotIsRewardedWithItsPremiumCurrencyLocallyThenBlocked) {
    // The server keeps the share period on the real clock.
    engine->manualClock()->SetUtcNow(eng::DateTime::SystemUtcNow());
    ASSERT_TRUE(Login());
    auto* panel = Load<FBSharePanel>(FBSharePanel::Name);
    ASSERT_NE(panel, nullptr);
    // Enabling the panel fetched the record: nothing shared yet, so the go-share button shows.
    ASSERT_TRUE(WaitFor([&] { return Social().FBShareData != nullptr; }));
    panel->SetData();
    EXPECT_TRUE(panel->GoShareButton->activeSelf());
    EXPECT_FALSE(panel->GetRewardButton->activeSelf());

    bool shared = false;
    // Records a share without going through the button. The share time now lies past the next
    // time, so the next SetData swaps the go-share button for the reward button.
    Social().UpdateFBShareData([&](auto error, auto) { shared = !error; });
    ASSERT_TRUE(WaitFor([&] { return shared; }));
    panel->SetData();
    ASSERT_TRUE(panel->GetRewardButton->activeSelf());

    const int moneyBefore = Info().Money;
    const std::int64_t goldBefore = Info().Gold();
    // Pressing the button covers the whole path: request, reply, currency, reward window and the
    // block that replaces the button.
    panel->GetRewardButton->GetComponent<eng::ui::Button>()->Press();
    ASSERT_TRUE(WaitFor([&] { return Game::ExtraRewardUIControl::IsShow(); }));
    EXPECT_EQ(Info().Gold(), goldBefore + 50);
    EXPECT_EQ(Info().Money, moneyBefore) << "the reply's other lines are only shown";
    EXPECT_FALSE(panel->GetRewardButton->activeSelf());
    EXPECT_TRUE(panel->RewardButtonBlock->activeSelf());
}

TEST_F(InvitesAndSharesTest, AFailedShareRewardChangesNothing) {
    ASSERT_TRUE(Login());
    auto* panel = Load<FBSharePanel>(FBSharePanel::Name);
    ASSERT_NE(panel, nullptr);
    const int moneyBefore = Info().Money;
    panel->OnGetReward(); // nothing shared: the server refuses
    // A later request's answer arrives after the refusal's.
    bool later = false;
    Social().QueryFBShareData([&](auto, auto) { later = true; });
    ASSERT_TRUE(WaitFor([&] { return later; }));
    Step(3);
    EXPECT_EQ(Info().Money, moneyBefore);
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow());
}

// ---- screenshot share ----

struct UriCase {
    const char* name;
    const char* path;
    const char* uri;
};
class FileUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(FileUriTest, NamesTheSameFile) {
    EXPECT_EQ(Game::ScreenshotShareControl::FileUri(GetParam().path), GetParam().uri);
}

// Slashes stay as separators while other special bytes are percent-encoded: a blank becomes %20
// and the percent sign itself %25, so the address can be decoded back. Non-ASCII text is encoded
// byte by byte, so the two UTF-8 bytes C3 A9 become %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUriTest,
    ::testing::Values(UriCase{"Plain", "/data/shots/Screenshot_Share.png", "file:///data/shots/Screenshot_Share.png"},
                      UriCase{"Blanks", "/data/My Shots/Screen Share.png",
                              "file:///data/My%20Shots/Screen%20Share.png"},
                      UriCase{"Reserved", "/data/a#b/%c?.png", "file:///data/a%23b/%25c%3F.png"},
                      UriCase{"NonAscii", "/data/\xC3\xA9t\xC3\xA9.png", "file:///data/%C3%A9t%C3%A9.png"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FileUriRelativeTest, ARelativePathBecomesAnAbsoluteAddress) {
    const std::string uri = Game::ScreenshotShareControl::FileUri("shots/a b.png");
    // The absolute start depends on the working directory, so the checks cover the scheme, the
    // part that was given and the absence of blanks.
    EXPECT_EQ(uri.rfind("file:///", 0), 0u);
    EXPECT_NE(uri.find("/shots/a%20b.png"), std::string::npos);
    EXPECT_EQ(uri.find(' '), std::string::npos);
}

TEST_F(InvitesAndSharesTest, PreparingTheShareShowsTheAccountAndClosingUndoesIt) {
    ASSERT_TRUE(Login());
    account->CUID = "F-1234";
    auto* share = Load<Game::ScreenshotShareControl>(Game::ScreenshotShareControl::ShareScreenName);
    ASSERT_NE(share, nullptr);
    // An object in ShareHideList must be switched off by OnShare and come back on OnCloseShare;
    // one in ShareShowList does the opposite.
    auto* hidden = eng::GameObject::Create("Lobby", canvasObject);
    share->ShareHideList.emplace_back(hidden);
    int closed = 0;
    share->OnCloseAction = [&] { ++closed; };

    share->OnShare();
    EXPECT_TRUE(share->gameObject().activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(share->ShareShowList[0]->activeSelf());
    EXPECT_TRUE(share->ShareSelectList->activeSelf());
    EXPECT_EQ(share->AccountNameText->text, Info().Name);
    EXPECT_EQ(share->AccountLevelText->text, "UI_Share_Level " + std::to_string(Info().Level));
    EXPECT_EQ(share->FriendInviteCode->text, "UI_Share_InviteCode F-1234");

    share->OnCloseShare();
    EXPECT_FALSE(share->gameObject().activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(share->ShareShowList[0]->activeSelf());
    EXPECT_FALSE(share->ShareSelectList->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(InvitesAndSharesTest, SharingToTheSocialNetworkRecordsTheShareOnTheServer) {
    ASSERT_TRUE(Login());
    auto* share = Load<Game::ScreenshotShareControl>(Game::ScreenshotShareControl::ShareScreenName);
    ASSERT_NE(share, nullptr);
    share->OnShareToFB();
    ASSERT_TRUE(WaitFor([&] { return Social().FBShareData != nullptr; }));
    // A share time past the next time is the state that offers the reward once the period is over,
    // as the button state cases show.
    EXPECT_GT(Social().FBShareData->ShareTime, Social().FBShareData->NextTime);
}

// ---- content ----

class ContentTemplateTest : public InvitesAndSharesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ContentTemplateTest, LoadsWithoutErrorsOrUnknownComponents) {
    auto tpl = eng::Resources::LoadTemplate(GetParam());
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->ErrorCount(), 0);
    EXPECT_EQ(tpl->MissingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Templates, ContentTemplateTest,
                         ::testing::Values("UI/Sdk/AdMobPanel", "UI/FBShare/FBSharePanel",
                                           "UI/FBShare/FBInviteRewardObject", "UI/FBShare/ShareScreen"),
                         [](const auto& p) {
                             // Test names may hold only letters, digits and underscores, so the
                             // slashes of the path are replaced: UI/Sdk/AdMobPanel becomes
                             // UI_Sdk_AdMobPanel.
                             std::string name = p.param;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

} // namespace

namespace {

TEST(InviteRewardDemoTableTest, IsRegisteredAndHoldsAscendingSteps) {
    EXPECT_TRUE(Game::AccountTableRegistration::RegisterParseEntries());
    auto text = eng::Resources::LoadText(Game::FBInviteRewardStaticData::TableName);
    ASSERT_NE(text, nullptr);
    Game::FBInviteRewardStaticData::InitStaticData(text->text(), true);
    const auto& rows = Game::FBInviteRewardStaticData::StaticDataList();
    ASSERT_FALSE(rows.empty());
    // The strict comparison also rejects duplicate steps, which would make a claim by count
    // ambiguous. Starting at 1 keeps i - 1 in range.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]->InviteCount, rows[i]->InviteCount);
    // With ascending rows the last one is the largest, so this one check holds them all to the
    // manager's highest count.
    EXPECT_LE(rows.back()->InviteCount, Game::FBManager::MaxFBInviteCount);
    // The static table is emptied again so that its rows do not carry over into other tests in the
    // process.
    Game::FBInviteRewardStaticData::Clear();
}

} // namespace
