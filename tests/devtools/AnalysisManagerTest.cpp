/*
 * Checks the pass statistics of scenes in two stages. The first tests work on result records
 * alone: how a rate becomes text and how two records are summed. The others send queries through
 * the account's AnalysisManager to the in-process devserver, wait for the answer and compare its
 * counts, and in one case also the request as it was sent. Counts from the server are mostly
 * checked as bounds or against each other, not as fixed totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/AnalysisManager.h"
#include "devtools/data/AnalysisRecords.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::AnalysisManager;
using Game::PassOneSceneAnalysisResult;
using Game::PassSceneAnalysisResult;

// The text is the expected rate, rounded to two decimals: 1 of 3 gives 33.33 and 2 of 3 gives
// 66.67. With no queries at all the rate is 0.00, so a zero count must not reach the division.
struct PercentCase {
    int query;
    int pass;
    const char* text;
};

class PercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTest, RateHasTwoDecimalsAndNoSign) {
    PassOneSceneAnalysisResult result;
    result.QueryCount = GetParam().query;
    result.PassCount = GetParam().pass;
    result.CaculatePercent();
    EXPECT_EQ(result.PercentText, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rates, PercentTest,
                         ::testing::Values(PercentCase{8, 3, "37.50"}, PercentCase{8, 8, "100.00"},
                                           PercentCase{3, 1, "33.33"}, PercentCase{3, 2, "66.67"},
                                           PercentCase{5, 0, "0.00"}, PercentCase{0, 0, "0.00"}));

// Only the counts are added: 4 + 6 = 10 queries, 2 + 1 = 3 passes and 2 + 5 = 7 failures. The rate
// text stays at 50.00 although 3 of 10 would be 30.00, so CaculatePercent has to be called again
// after summing.
TEST(AnalysisResultTest, AddResultSumsTheCountsAndKeepsTheScene) {
    PassOneSceneAnalysisResult sum;
    sum.StageID = "6";
    sum.SceneName = "name";
    sum.PercentText = "50.00";
    sum.QueryCount = 4;
    sum.PassCount = 2;
    sum.FailCount = 2;
    PassOneSceneAnalysisResult other;
    other.StageID = "7";
    other.QueryCount = 6;
    other.PassCount = 1;
    other.FailCount = 5;
    sum.AddResult(other);
    EXPECT_EQ(sum.QueryCount, 10);
    EXPECT_EQ(sum.PassCount, 3);
    EXPECT_EQ(sum.FailCount, 7);
    EXPECT_EQ(sum.StageID, "6");
    EXPECT_EQ(sum.PercentText, "50.00");
    // A default record has zero counts, so adding it changes nothing.
    sum.AddResult(PassOneSceneAnalysisResult{});
    EXPECT_EQ(sum.QueryCount, 10);

    PassSceneAnalysisResult set;
    set.QueryCount = 3;
    set.AnalysisCount = 1;
    set.AddResult(PassSceneAnalysisResult{});
    EXPECT_EQ(set.QueryCount, 3);
    EXPECT_EQ(set.AnalysisCount, 1);
    PassSceneAnalysisResult more;
    more.QueryCount = 2;
    more.AnalysisCount = 2;
    set.AddResult(more);
    EXPECT_EQ(set.QueryCount, 5);
    EXPECT_EQ(set.AnalysisCount, 3);
}

// The queries of the known (GM) account, which has passed scenes "1" and "6", against the in-process devserver.
class AnalysisManagerTest : public gc_test::RequestsServerTest {
protected:
    AnalysisManager& Analysis() { return *account->AnalysisManager; }
};

TEST_F(AnalysisManagerTest, SceneSetQuerySendsItsRecordWholeAndReadsTheCounts) {
    Game::PassSceneAnalysisRequest request;
    request.PassSceneID = "6";
    const auto result = Await<std::shared_ptr<PassSceneAnalysisResult>>(
        [&](auto done) { Analysis().GMAnalysisPassScene(request, done); });
    ASSERT_NE(result, nullptr);
    // The known account has passed scene 6, so at least one account is counted.
    EXPECT_GE(result->QueryCount, 1);
    EXPECT_GE(result->AnalysisCount, 1);
    EXPECT_LE(result->AnalysisCount, result->QueryCount);
    const auto sent = SentTo(AnalysisManager::PassSceneRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].value("PassSceneID", ""), "6");
    // An empty set goes out as an empty list.
    EXPECT_EQ(sent[0].value("SceneIDs", Json()), Json::array());
    // The request sets only the scene id, yet these fields must be sent too: unset values are
    // written out, not dropped.
    for (const char* key : {"Index", "Count", "StartTime", "EndTime"})
        EXPECT_TRUE(sent[0].contains(key)) << key;
}

TEST_F(AnalysisManagerTest, OneSceneQueriesCountPassesAndFailures) {
    // The same request object serves all the queries below. Only Index changes, before the last
    // one, so the earlier differences come from the query called and not from its input.
    Game::PassOneSceneAnalysisRequest request;
    request.PassSceneID = "6";
    const auto all = Await<std::shared_ptr<PassOneSceneAnalysisResult>>(
        [&](auto done) { Analysis().GMAnalysisPassOneScene(request, done); });
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->StageID, "6");
    EXPECT_GE(all->PassCount, 1);
    // Each examined account counts either as a pass or as a failure, so the two add up to the
    // queries.
    EXPECT_EQ(all->QueryCount, all->PassCount + all->FailCount);
    const auto fresh = Await<std::shared_ptr<PassOneSceneAnalysisResult>>(
        [&](auto done) { Analysis().GMAnalysisNewAccountPassOneScene(request, done); });
    ASSERT_NE(fresh, nullptr);
    EXPECT_LE(fresh->QueryCount, all->QueryCount);
    // A time range that holds no login examines nobody.
    const auto timed = Await<std::shared_ptr<PassOneSceneAnalysisResult>>(
        [&](auto done) { Analysis().GMAnalysisTimePassOneScene(request, done); });
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->QueryCount, 0);
    // A window past the last account examines nobody either.
    request.Index = 1'000'000;
    const auto past = Await<std::shared_ptr<PassOneSceneAnalysisResult>>(
        [&](auto done) { Analysis().GMAnalysisPassOneScene(request, done); });
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->QueryCount, 0);
}

} // namespace
