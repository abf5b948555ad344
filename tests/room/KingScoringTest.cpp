// The room's score table: the king fight's points with their carried damage, the kill bonus and counts, the king
// status draw by fight value, the score sync and the upkeep of unknown ids.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "combat/DamageInfo.h"
#include "engine/base/Random.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetPlayerInfo.h"

namespace {

using Game::CharacterData;
using Game::DamageInfo;
using Game::KingFightScoresData;

// A fighter with the given maximum HP and HP.
CharacterData Fighter(std::int64_t maxHp, std::int64_t hp) {
    // The HP is the value after the hit, as the table is told of damage already taken; 0 means
    // that the hit killed.
    CharacterData data;
    data.Attr = std::make_shared<Game::AttributeData>();
    data.Attr->SetMaxHP(static_cast<int>(maxHp));
    data.HP = hp;
    return data;
}

DamageInfo Hit(std::int64_t damage) {
    DamageInfo hit;
    hit.Damage = damage;
    return hit;
}

// Three members "K" (the king), "A" and "B".
KingFightScoresData Table() {
    // The AID becomes the record's key in ScoreMap. The king is one of the members, so the king's
    // own points and deaths are kept in the same table.
    KingFightScoresData table;
    for (const char* id : {"K", "A", "B"}) {
        Game::NetPlayerInfo member;
        member.AID = id;
        member.Name = std::string("name ") + id;
        table.AddPlayer(member);
    }
    table.NowKingScoreID = "K";
    return table;
}

// The cases fill this by position, so a changed field order would silently shift their expected
// numbers. An empty {} means all zeros.
struct Counts {
    // The last two are damage not yet turned into points. kingDamage is the rest of what this
    // member dealt to the king; damageFromKing is the rest of what the king dealt to this member,
    // kept on the victim's record and not on the king's.
    int score, kill, bossKill, dead, kingDamage, damageFromKing;
};

Counts Of(const KingFightScoresData& table, const std::string& id) {
    // at() throws for an id the table lacks, so a lost record fails the test instead of reading as
    // zeros.
    const auto& r = table.ScoreMap.at(id);
    return {r.ScoreData.Score, r.ScoreData.Kill, r.ScoreData.BossKill,
            r.ScoreData.Dead,  r.KingDamage,     r.DamageFormKing};
}

bool operator==(const Counts& a, const Counts& b) {
    return a.score == b.score && a.kill == b.kill && a.bossKill == b.bossKill && a.dead == b.dead &&
           a.kingDamage == b.kingDamage && a.damageFromKing == b.damageFromKing;
}

// GoogleTest finds this by argument lookup and prints the counts by name when a comparison fails.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{score " << c.score << ", kill " << c.kill << ", boss kill " << c.bossKill << ", dead " << c.dead
        << ", king damage " << c.kingDamage << ", damage from king " << c.damageFromKing << "}";
}

// One hit, with the target's HP as it stands once the damage is taken.
struct HitStep {
    std::string source, target;
    std::int64_t targetMaxHp, targetHpAfter, damage;
};

struct ScoringCase {
    // Serves as the test's name suffix, so it must be unique and hold only letters and digits. The
    // test body also compares it to pick the case with preset carries, so renaming that case means
    // changing both places.
    std::string name;
    std::vector<HitStep> hits;
    bool lastKilledKing;
    Counts king, a, b;
};

class KingScoring : public ::testing::TestWithParam<ScoringCase> {};

// Whole points are paid out and the remainder waits for the next hit. With 2 HP per point, a hit
// of 5 on the king gives 2 points and carries 1; a hit of 3 by the king gives 1 point and leaves 1
// on the victim. A blow of 5 that kills the king pays 2 points plus a bonus of 10, which makes 12,
// and clears the carries.
TEST_P(KingScoring, HitsBecomePointsWithTheRestCarried) {
    const ScoringCase& c = GetParam();
    KingFightScoresData table = Table();
    // "B" carries damage on both sides before the kill, so that the reset shows.
    if (c.name == "KingKillResetsEveryCarry") {
        // B takes no part in the hits of this case, so only the reset can bring these two values
        // to zero.
        table.ScoreMap.at("B").KingDamage = 7;
        table.ScoreMap.at("B").DamageFormKing = 3;
    }
    bool killed = false;
    // All hits of a case go to the same table, which lets a carry from one reach the next. Only
    // the last hit's answer is kept.
    for (const HitStep& hit : c.hits) {
        const CharacterData source = Fighter(1000, 1000);
        const CharacterData target = Fighter(hit.targetMaxHp, hit.targetHpAfter);
        killed = table.ProcessKingDamaged(hit.source, source, hit.target, target, Hit(hit.damage));
    }
    // True stands for the king's death alone: a member killed by the king counts as a kill and a
    // death but answers false.
    EXPECT_EQ(killed, c.lastKilledKing);
    EXPECT_EQ(Of(table, "K"), c.king);
    EXPECT_EQ(Of(table, "A"), c.a);
    EXPECT_EQ(Of(table, "B"), c.b);
}

// A king of maximum HP 20000 gives a point per 2 HP dealt; a victim of 5000 gives the king a point per 2 HP.
INSTANTIATE_TEST_SUITE_P(
    Cases, KingScoring,
    ::testing::Values(
        ScoringCase{"AHitOfOneOnlyCarries", {{"A", "K", 20000, 19999, 1}}, false, {}, {0, 0, 0, 0, 1, 0}, {}},
        ScoringCase{"ASecondOneMakesAPoint",
                    {{"A", "K", 20000, 19999, 1}, {"A", "K", 20000, 19998, 1}},
                    false,
                    {},
                    {1, 0, 0, 0, 0, 0},
                    {}},
        ScoringCase{"FiveMakesTwoAndCarriesOne", {{"A", "K", 20000, 19995, 5}}, false, {}, {2, 0, 0, 0, 1, 0}, {}},
        ScoringCase{
            "TheKingHitsAVictim", {{"K", "A", 5000, 4997, 3}}, false, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {}},
        ScoringCase{"KingKillResetsEveryCarry",
                    {{"A", "K", 20000, 0, 5}},
                    true,
                    {0, 0, 0, 1, 0, 0},
                    {12, 0, 1, 0, 0, 0},
                    {0, 0, 0, 0, 0, 0}},
        ScoringCase{"TheKingKillsAMember", {{"K", "B", 5000, 0, 4}}, false, {2, 1, 0, 0, 0, 0}, {}, {0, 0, 0, 1, 0, 0}},
        ScoringCase{"NoMaximumHPScoresNothing", {{"A", "K", 0, 10, 5}}, false, {}, {}, {}},
        ScoringCase{"AMemberHittingAnotherScoresNothing", {{"A", "B", 5000, 100, 50}}, false, {}, {}, {}},
        ScoringCase{"AHitFromOutsideTheTableScoresNothing", {{"monster", "K", 20000, 0, 500}}, false, {}, {}, {}}),
    [](const ::testing::TestParamInfo<ScoringCase>& param) { return param.param.name; });

TEST(KingScoringPlus, TheMultiplierScalesEveryAward) {
    KingFightScoresData table = Table();
    table.ScorePlus = 2;
    const CharacterData source = Fighter(1000, 1000);
    EXPECT_TRUE(table.ProcessKingDamaged("A", source, "K", Fighter(20000, 0), Hit(6)));
    // The 6 damage makes 3 points and the kill adds 10; both are doubled, which gives 26.
    EXPECT_EQ(table.ScoreMap.at("A").ScoreData.Score, 2 * 3 + 2 * 10);
}

// The candidates by fight value, drawn often enough from a seeded generator that every one shows.
struct BuffCase {
    int fightValue;
    std::set<std::string> candidates;
};

// The rows sit on both sides of the limits: 1999 and 2000 show that "997" joins at 2000, and 3999
// and 4000 that "994" joins at 4000. For "995" they show only that it joins above 2000 and by
// 3999.
class KingBuff : public ::testing::TestWithParam<BuffCase> {};

TEST_P(KingBuff, TheFightValueBoundsTheCandidates) {
    // The fixed seed makes the draws the same on each run, so a candidate cannot go missing by
    // chance in one run and not in another.
    eng::Random random(112);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(KingFightScoresData::DrawKingBuffCandidate(GetParam().fightValue, random));
    // Comparing whole sets checks both ways: each candidate was drawn, and nothing outside the
    // list was.
    EXPECT_EQ(seen, GetParam().candidates);
}

// The empty entry stands for the role type's king status.
INSTANTIATE_TEST_SUITE_P(Values, KingBuff,
                         ::testing::Values(BuffCase{1999, {"", "996"}}, BuffCase{2000, {"", "996", "997"}},
                                           BuffCase{3999, {"", "996", "997", "995"}},
                                           BuffCase{4000, {"", "996", "997", "995", "994"}}));

TEST(KingScoreSync, AMemberTheSyncLacksKeepsItsValues) {
    KingFightScoresData table = Table();
    // These values differ from a new record's zeros, so a sync that cleared absent members would
    // show.
    table.ScoreMap.at("A").ScoreData.Score = 40;
    table.ScoreMap.at("A").ScoreData.Kill = 2;
    auto sync = std::make_shared<Game::KingScoreSyncData>();
    auto k = std::make_shared<Game::KingScore>();
    k->Score = 90;
    k->Dead = 3;
    k->HeadPic = "pic";
    sync->ScoreMap["K"] = k;
    // An id the table does not know must be skipped, not added as a new member.
    sync->ScoreMap["stranger"] = std::make_shared<Game::KingScore>();
    table.SetKingScoreSyncData(*sync);
    EXPECT_EQ(table.ScoreMap.at("K").ScoreData.Score, 90);
    EXPECT_EQ(table.ScoreMap.at("K").ScoreData.Dead, 3);
    EXPECT_EQ(table.ScoreMap.at("K").ScoreData.HeadPic, "pic");
    // The sync sets no name for K, and the name given by AddPlayer stays.
    EXPECT_EQ(table.ScoreMap.at("K").ScoreData.Name, "name K");
    EXPECT_EQ(table.ScoreMap.at("A").ScoreData.Score, 40);
    EXPECT_EQ(table.ScoreMap.at("A").ScoreData.Kill, 2);
    EXPECT_FALSE(table.ScoreMap.contains("stranger"));
    // The table's own sync round-trips its values.
    const auto back = table.CreateKingScoreSyncData();
    EXPECT_EQ(back->GetScore("K"), 90);
    EXPECT_EQ(back->GetScore("A"), 40);
}

TEST(KingScoreSync, AnUnknownIdHasNoScoreAndNoShare) {
    KingFightScoresData table = Table();
    table.ScoreMap.at("A").ScoreData.Score = 30;
    table.ScoreMap.at("B").ScoreData.Score = 10;
    // -1 sets an unknown id apart from a member who has scored 0.
    EXPECT_EQ(table.CreateKingScoreSyncData()->GetScore("ghost"), -1);
    EXPECT_FLOAT_EQ(table.GetDamageRate("ghost"), 0.0f);
    // The share is the member's score over the sum of all scores: 30 / (30 + 10 + 0) = 0.75.
    EXPECT_FLOAT_EQ(table.GetDamageRate("A"), 0.75f);
    // None of these three calls may create a record for an unknown id, as an indexed write to the
    // map would; the size stays at the three members.
    table.SetScore("ghost", 5);
    table.OnPlayerConnect("ghost");
    table.RemovePlayer(std::string("ghost"));
    EXPECT_EQ(table.ScoreMap.size(), 3u);
}

} // namespace
