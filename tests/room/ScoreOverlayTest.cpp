// The room battle overlay's bars on a manual clock: score, HP and damage displays, the own name and the members'
// states, bars made on demand and trimmed, the revive countdown, and the ranking rows' crowns.
#include "NetFighterFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingResultPanel.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "content/LocalizationText.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/KingPlayerScoreBar.h"
#include "social/data/PVERankDataList.h"
#include "stage/BattleStageControl.h"

namespace score_overlay_test {
namespace {

using Game::KingBattlePanel;
using Game::KingScoreRecord;
using State = KingScoreRecord::EState;

// Ten of these frames make one second on the stepped clock, which the countdown test relies on
// when it steps ten frames per shown number.
constexpr float kFrame = 0.1f;

// One record in short form. The state comes last with a default, so a test that does not look at
// connection states can write just the id and the score.
struct Row {
    std::string id;
    int score;
    State state = State::Connected;
};

// Builds the data a display takes from short rows. Each name is "P" plus the id, so the order of
// the bars can be read back from their names. `king` is the id of the record whose bar is expected
// to be marked; left empty, the tests expect no mark.
Game::KingFightScoresData Scores(const std::vector<Row>& rows, const std::string& king = {}) {
    Game::KingFightScoresData scores;
    for (const Row& row : rows) {
        KingScoreRecord& record = scores.ScoreMap[row.id];
        record.ScoreID = row.id;
        record.ScoreData.Name = "P" + row.id;
        record.ScoreData.Score = row.score;
        record.State = row.state;
    }
    scores.NowKingScoreID = king;
    return scores;
}

// Puts a real overlay on the fighter fixture and reads its bars back. Values, Names and Marks walk
// the same list in the same order, so index i means the same bar in all three.
class ScoreOverlayTest : public net_fighter_test::NetFighterTest {
protected:
    // The base fixture has to be up before the overlay is instantiated. A fatal assertion here
    // keeps the test body from running, so the tests use `overlay` without checking it for null.
    void SetUp() override {
        NetFighterTest::SetUp();
        const auto source = eng::Resources::LoadTemplate(KingBattlePanel::Name);
        ASSERT_NE(source, nullptr);
        overlay = eng::Instantiate(*source)->GetComponent<KingBattlePanel>();
        ASSERT_NE(overlay, nullptr);
        // One frame runs before the template is looked at, so the check covers its state after the
        // overlay's first frame.
        Step(1, kFrame);
        ASSERT_NE(overlay->ScoreBarTemplate.Get(), nullptr);
        EXPECT_FALSE(overlay->ScoreBarTemplate->gameObject().activeSelf()) << "the template stays hidden";
    }
    // A missing bar gives -1, outside the 0 to 1 range of a bar, so it keeps its place in the list
    // and cannot pass for an empty one.
    std::vector<float> Values() const {
        std::vector<float> values;
        for (const auto& bar : overlay->PlayerScoreUIList)
            values.push_back(bar.Get() ? bar->Value() : -1.0f);
        return values;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& bar : overlay->PlayerScoreUIList)
            names.push_back(bar.Get() && bar->Name ? bar->Name->text : "?");
        return names;
    }
    // A missing bar reads as unmarked here; Values and Names are what show it, as -1 and "?".
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const auto& bar : overlay->PlayerScoreUIList)
            marks.push_back(bar.Get() && bar->IsMarked());
        return marks;
    }
    static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
        // Stops before the loop could index past the shorter list. It leaves only this helper; the
        // calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-3) << "bar " << i;
    }

    KingBattlePanel* overlay = nullptr;
};

TEST_F(ScoreOverlayTest, ScoreAndHPBarsFollowTheirDisplaysRule) {
    // What is shown and what each bar must then be: `order`, `values` and `marks` have one entry
    // per bar, in list order.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string king;
        bool hp; // ShowHPData, else ShowKingScoreData sorted
        std::vector<std::string> order;
        std::vector<float> values;
        std::vector<bool> marks;
    };
    // The best of 900, 300 and 0 fills its bar, so 300 gives 300 / 900 = 1/3. HP is divided by a
    // fixed 10000 instead: 2500 gives 0.25. The cases share one overlay and their order matters:
    // the HP display does not trim, so it follows a case that leaves two bars, not the one that
    // leaves three.
    const Case cases[] = {
        {"king scores sorted, relative to the best",
         {{"C", 0}, {"B", 900}, {"D", 300}},
         "B",
         false,
         {"PB", "PD", "PC"},
         {1.0f, 1.0f / 3.0f, 0.0f},
         {true, false, false}},
        {"all scores 0: empty bars", {{"B", 0}, {"C", 0}}, "", false, {"PB", "PC"}, {0.0f, 0.0f}, {false, false}},
        {"HP shares in ten-thousandths, unsorted",
         {{"C", 2500}, {"B", 10000}},
         "",
         true,
         {"PB", "PC"},
         {1.0f, 0.25f},
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scores = Scores(c.rows, c.king);
        if (c.hp)
            overlay->ShowHPData(scores);
        else
            overlay->ShowKingScoreData(scores, true);
        EXPECT_EQ(Names(), c.order);
        ExpectValues(Values(), c.values);
        EXPECT_EQ(Marks(), c.marks);
        // With a best score of 0 a plain division would be 0 / 0, which is NaN.
        for (float value : Values())
            EXPECT_FALSE(std::isnan(value));
    }
    // Looked at after the last case, an HP display, so the title has to be on still at that point.
    ASSERT_NE(overlay->Title.Get(), nullptr);
    EXPECT_TRUE(overlay->Title->activeSelf()) << "the king display shows the title";
}

TEST_F(ScoreOverlayTest, TheOwnNameIsColouredAndPeersCarryTheirStateWithoutTheirMarkup) {
    // The fixture's link is "A": the own record.
    auto scores = Scores({{"A", 10, State::Connected}, {"B", 5, State::DisConnect}, {"C", 1, State::Connecting}});
    // Replaces the plain name with one inside two nested tags. Only "Bob" may be left of it,
    // followed by the localised state, while the own name gets the overlay's colour tag and, being
    // connected, no state text.
    scores.ScoreMap["B"].ScoreData.Name = "<color=#00FF00><b>Bob</b></color>";
    overlay->ShowKingScoreData(scores, true);
    EXPECT_EQ(Names(), (std::vector<std::string>{
                           "<color=#F9B4AC>PA</color>",
                           "Bob" + Game::LocalizationText::Get("UI_Activity_DisconnectState"),
                           "PC" + Game::LocalizationText::Get("UI_Activity_ConnectingState"),
                       }));
}

TEST_F(ScoreOverlayTest, FewerRecordsTrimTheScoreBarsButHPBarsKeepTheirLastValues) {
    const std::vector<Row> five{{"B", 100}, {"C", 200}, {"D", 300}, {"E", 400}, {"F", 500}};
    const std::vector<Row> three{{"B", 1000}, {"C", 1000}, {"D", 1000}};
    overlay->ShowFightScoreData(Scores(five), false);
    ASSERT_EQ(overlay->PlayerScoreUIList.size(), 5u);
    overlay->ShowFightScoreData(Scores(three), false);
    EXPECT_EQ(overlay->PlayerScoreUIList.size(), 3u) << "trimmed";
    Step(1, kFrame);

    // The list holds three bars from the first half, so this call also has to make two more.
    overlay->ShowHPData(Scores(five));
    overlay->ShowHPData(Scores(three));
    ASSERT_EQ(overlay->PlayerScoreUIList.size(), 5u);
    // The first HP call set 0.01 to 0.05 (100 to 500 out of 10000). The second rewrote the first
    // three to 1000 / 10000 = 0.1, and the bars of E and F kept 0.04 and 0.05.
    ExpectValues(Values(), {0.1f, 0.1f, 0.1f, 0.04f, 0.05f});
    EXPECT_EQ(Names()[4], "PF") << "the stale bar is left as it was";
}

TEST_F(ScoreOverlayTest, DamageBarsAddOrSetThePlayersDamage) {
    auto other = std::make_shared<Game::PVERankData>();
    other->Player = std::make_shared<Game::AccountInfo>();
    other->Player->_id = "B";
    other->Player->Name = "Peer";
    other->Damage = 4600;
    overlay->PVERankDataList->Ranks.push_back(other);
    overlay->PVEDamage = 500;
    overlay->ShowAllPlayerScore();
    ASSERT_EQ(overlay->PVERankDataList->Ranks.size(), 2u) << "the player's entry is added";
    // The second call must find the player's entry again and add to it: 500 + 500 = 1000.
    overlay->ShowAllPlayerScore();
    // Looks the entry up by account id, since its place in the list may change with sorting; -1
    // means there is none.
    const auto own = [&] {
        for (const auto& row : overlay->PVERankDataList->Ranks)
            if (row->Player->_id == "A") return row->Damage;
        return std::int64_t{-1};
    };
    EXPECT_EQ(own(), 1000);
    overlay->thePlayerInitDamage = 2000;
    overlay->PVEDamage = 300;
    // This display sets the damage instead of adding to it: 2000 + 300 = 2300, with nothing left
    // of the earlier 1000. Against the peer's 4600 that is half a bar.
    overlay->ShowAllPVEPlayerScore();
    EXPECT_EQ(own(), 2300);
    // Highest first, relative to the best, unmarked.
    ExpectValues(Values(), {1.0f, 0.5f});
    EXPECT_EQ(Names()[0], "Peer");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

TEST_F(ScoreOverlayTest, OwnFightersHPBarsDivideSafelyWithoutAMaximum) {
    Game::CharacterControl* main = MakeReadyFighter("Main");
    Game::CharacterControl* partner = MakeReadyFighter("Partner");
    // Only the partner loses its maximum; the main fighter stands at a quarter of its own, so one
    // call covers both an ordinary share and a division without a divisor.
    partner->CharacterData->Attr = std::make_shared<Game::AttributeData>(); // no maximum HP
    main->CharacterData->HP = main->CharacterData->Attr->MAX_HP() / 4;
    stage->MainPlayerControl.Reset(main);
    stage->HelperControl.Reset(partner);
    overlay->ShowAllPlayerCharactersHP();
    ASSERT_EQ(overlay->PlayerScoreUIList.size(), 2u);
    EXPECT_NEAR(Values()[0], 0.25f, 1e-3);
    // The exact value is left open for a fighter without a maximum; it just has to be a number a
    // bar can show.
    EXPECT_FALSE(std::isnan(Values()[1]));
    EXPECT_GE(Values()[1], 0.0f);
    EXPECT_LE(Values()[1], 1.0f);
}

TEST_F(ScoreOverlayTest, TheCountdownShowsEachSecondAndHidesAtItsEnd) {
    overlay->StartCountDown(3);
    ASSERT_NE(overlay->CountDownPanel.Get(), nullptr);
    std::vector<std::string> shown;
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(overlay->CountDownPanel->activeSelf());
        // Read before the second passes, so the texts belong to 0, 1 and 2 seconds after the
        // start.
        shown.push_back(overlay->CountDown->text);
        Step(10, kFrame);
    }
    // Thirty frames of 0.1f add up to three seconds only within rounding; one more frame takes the
    // clock clearly past the end.
    Step(1, kFrame);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(overlay->CountDownPanel->activeSelf()) << "hidden after three seconds";
}

TEST_F(ScoreOverlayTest, RankingRowsWearACrownOnlyForTheCrownedPlaces) {
    const auto source = eng::Resources::LoadTemplate(Game::KingResultPanel::Name);
    ASSERT_NE(source, nullptr);
    eng::GameObject* panel = eng::Instantiate(*source);
    auto* row = panel->GetComponent<Game::KingResultPanel>()->RowTemplate.Get();
    ASSERT_NE(row, nullptr);
    row->gameObject().SetActive(true); // as the panel's copies are
    // The sprite lookup below indexes this list with rank - 1, so ranks 1 to 3 need exactly the
    // entries 0 to 2.
    ASSERT_EQ(row->CrownSprites.size(), 3u);
    ASSERT_NE(row->Crown.Get(), nullptr);
    // Ranks 0 and 4 lie just outside the crowned places. The same row is used throughout, so rank
    // 4 also shows that the crown left on by rank 3 is taken off again.
    for (int rank : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(rank);
        Game::KingRankData data;
        data.Rank = rank;
        data.Name = "N";
        data.Score = 7;
        data.BossKill = 2;
        row->SetKingScore(data);
        const bool crowned = rank >= 1 && rank <= 3;
        EXPECT_EQ(row->Crown->gameObject().activeSelf(), crowned);
        // For rank 0 the index would be -1, a huge number once cast to an unsigned type, so the
        // sprite is compared for crowned places only.
        if (crowned) {
            EXPECT_EQ(row->Crown->sprite, row->CrownSprites[static_cast<std::size_t>(rank - 1)]);
        }
        EXPECT_EQ(row->Kill->text, "2") << "king kills";
        EXPECT_EQ(row->Rank->text, std::to_string(rank));
    }
}

} // namespace
} // namespace score_overlay_test
