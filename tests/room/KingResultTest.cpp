// The king result panel over a king room's score table on a manual clock: the rows by score with their places
// written back, the own row's colour, and the exit button's wait for the result.
#include "NetFighterFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingResultPanel.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rooms/PVPBattlePolicy.h"

namespace king_result_test {
namespace {

// Seconds of game time per stepped frame, so the 2 s wait of the exit button takes 20 frames.
constexpr float kFrame = 0.1f;

// Puts a battle policy with four scored members on the fixture's control and opens a panel made
// from its template on that control. The tests change the scores through the policy and read them
// back from the same table.
class KingResultTest : public net_fighter_test::NetFighterTest {
protected:
    void SetUp() override {
        NetFighterTest::SetUp();
        auto made = std::make_shared<Game::PVPBattlePolicy>(*control);
        // The control's shared pointer keeps the policy alive, so this raw pointer is good only
        // while the control holds this policy.
        policy = made.get();
        control->BattlePolicy = made;
        // The scores do not follow the order of the ids, so rows left in map order would fail: the
        // order by score is B, C, A, D.
        for (const auto& [id, score] :
             std::vector<std::pair<std::string, int>>{{"A", 500}, {"B", 1200}, {"C", 800}, {"D", 0}}) {
            Game::KingScoreRecord& record = policy->KingFightScoreData.ScoreMap[id];
            record.ScoreID = id;
            record.ScoreData.Name = "P" + id;
            record.ScoreData.Score = score;
        }
        const auto source = eng::Resources::LoadTemplate(Game::KingResultPanel::Name);
        ASSERT_NE(source, nullptr);
        panel = eng::Instantiate(*source)->GetComponent<Game::KingResultPanel>();
        ASSERT_NE(panel, nullptr);
        // The panel reads the table through Room, so this has to be set before a test calls
        // RefleshData.
        panel->Room.Reset(control);
    }
    Game::PVPBattlePolicy* policy = nullptr;
    Game::KingResultPanel* panel = nullptr;
};

TEST_F(KingResultTest, RowsFollowTheScoresAndTheirPlacesAreWrittenBack) {
    const Game::KingScoreRecord* own = panel->RefleshData();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ScoreID, "A") << "the link's member";
    std::vector<std::string> names;
    for (const auto& row : panel->KingPlayerInfoUIList)
        names.push_back(row->Name->text);
    // The own row is marked by colour tags inside its text; the other names stay plain.
    EXPECT_EQ(names, (std::vector<std::string>{"PB", "PC", "<color=#F9B4AC>PA</color>", "PD"}));
    const auto& map = policy->KingFightScoreData.ScoreMap;
    // Places count from 1 and land in the policy's own records, not just in the rows.
    EXPECT_EQ(map.at("B").ScoreData.Rank, 1);
    EXPECT_EQ(map.at("C").ScoreData.Rank, 2);
    EXPECT_EQ(map.at("A").ScoreData.Rank, 3);
    EXPECT_EQ(map.at("D").ScoreData.Rank, 4);
    EXPECT_TRUE(panel->KingPlayerInfoUIList[0]->Crown->gameObject().activeSelf());
    EXPECT_FALSE(panel->KingPlayerInfoUIList[3]->Crown->gameObject().activeSelf());

    // A later sync in a new order rebuilds the rows.
    policy->KingFightScoreData.ScoreMap["D"].ScoreData.Score = 5000;
    panel->RefleshData();
    // Four rows, not eight: the refresh replaces the old rows instead of adding to them. D's 5000
    // now leads, which moves B from place 1 to 2.
    ASSERT_EQ(panel->KingPlayerInfoUIList.size(), 4u);
    EXPECT_EQ(panel->KingPlayerInfoUIList[0]->Name->text, "PD");
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at("B").ScoreData.Rank, 2);
}

TEST_F(KingResultTest, TheExitButtonWaitsForTwoSecondsAndForTheResult) {
    ASSERT_NE(panel->ExitButton.Get(), nullptr);
    // A result at once still waits for the 2 s; a later one brings the button with it.
    for (const float resultAt : {0.0f, 3.0f}) {
        SCOPED_TRACE(resultAt);
        // Off and on again restarts the panel's wait, so both passes count from t = 0.
        panel->gameObject().SetActive(false);
        panel->gameObject().SetActive(true);
        float t = 0;
        // Half a frame of slack absorbs the rounding of the summed floats. With the result at 0
        // the last step starts near 1.9 s and ends near 2.0 s, which passes the 1.95 bound.
        for (; t < resultAt || t < 2.0f - kFrame / 2; t += kFrame) {
            if (t >= resultAt) panel->IsGotResult = true;
            Step(1, kFrame);
            // This only forbids a button that shows too early; that it does show is checked after
            // the loop.
            const bool mayShow = panel->IsGotResult && t + kFrame >= 2.0f - kFrame / 2;
            EXPECT_TRUE(mayShow || !panel->ExitButton->gameObject().activeSelf()) << "at " << t + kFrame;
        }
        // In the 3 s pass the loop ends before t reaches resultAt, so the result arrives here,
        // well after the 2 s are over.
        panel->IsGotResult = true;
        Step(2, kFrame);
        EXPECT_TRUE(panel->ExitButton->gameObject().activeSelf());
    }
}

} // namespace
} // namespace king_result_test
