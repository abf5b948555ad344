/*
 * Covers the expedition battle from the damage arithmetic up to whole fights. The first tests call
 * two static helpers, one turning a carried damage percentage into HP and one placing the
 * opponents. The fight tests start a battle from a run they describe, tick until the teams are
 * ready or the fight has ended, and then read the end request that was sent. That request carries
 * the reward flag and a damage map for both sides, where 0 is unhurt and 100 is fallen. The last
 * two tests follow the failing paths, which show a box and lead back to the lobby.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "challenges/ExpeditionBattleControl.h"
#include "challenges/data/ExpeditionData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "engine/math/Quaternion.h"
#include "support/client/ExpeditionPlayTest.h"

namespace expedition_battle_test {

using Game::ExpeditionBattleControl;
using Game::ExpeditionInfo;

// ---- the carried damage on a fighter ----

struct HPCase {
    std::int64_t maxHP;
    // Percentage of damage already taken, not of HP left: 37 leaves 63 %.
    int rate;
    std::int64_t hp;
};

class SetDamageHPTest : public ::testing::TestWithParam<HPCase> {};

TEST_P(SetDamageHPTest, TheHPIsTheSinglePrecisionShareOfTheMaximum) {
    const HPCase& c = GetParam();
    Game::AttributeStaticData row;
    row.MAX_HP = c.maxHP;
    Game::CharacterData fighter;
    fighter.Attr = std::make_shared<Game::AttributeData>();
    // A factor of 1 keeps the row's maximum as it is. The assertion after it makes sure that a
    // wrong HP comes from SetDamageHP and not from the attributes.
    fighter.Attr->CalculateAttr(&row, 1.0f);
    ASSERT_EQ(fighter.Attr->MAX_HP(), c.maxHP);
    ExpeditionBattleControl::SetDamageHP(fighter, c.rate);
    // The share is cut to a whole number: 99 on 12345 leaves 123.45, so 123. A rate of 140 counts
    // as 100 and gives 0; -3 counts as 0 and gives the full 12345.
    EXPECT_EQ(fighter.NowHP(), c.hp);
}

// 5e9 and 2^32 pass 32 bits (a 32-bit result would wrap); 0.63f x 12345 is 7777.35; 99 leaves 1 %; rates outside
// 0 to 100 count as the nearer end.
INSTANTIATE_TEST_SUITE_P(Rates, SetDamageHPTest,
                         ::testing::Values(HPCase{12345, 37, 7777}, HPCase{12345, 0, 12345}, HPCase{12345, 100, 0},
                                           HPCase{12345, 99, 123}, HPCase{5000000000LL, 50, 2500000000LL},
                                           HPCase{4294967296LL, 0, 4294967296LL}, HPCase{12345, 140, 0},
                                           HPCase{12345, -3, 12345}));

TEST(ExpeditionEnemyPlaceTest, TheOpponentsStandTwoApartAlongThePointsRight) {
    const eng::Vector3 point{-3, 0, 4};
    const eng::Quaternion turned = eng::Quaternion::Euler(0, 180, 0);
    // Turned half round, the point's right is the world's left.
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        // Each index moves the place two units along the point's right. Turned by 180 degrees that
        // is -x, so indexes 0, 1 and 2 stand at x = -3, -5 and -7 while y and z stay. The small
        // tolerance allows for rounding in the rotation.
        const eng::Vector3 place = ExpeditionBattleControl::EnemyPlace(point, turned, index);
        EXPECT_NEAR(place.x, -3.0f - 2.0f * static_cast<float>(index), 1e-4f);
        EXPECT_NEAR(place.y, 0.0f, 1e-4f);
        EXPECT_NEAR(place.z, 4.0f, 1e-4f);
    }
}

// ---- the fight ----

class ExpeditionFightTest : public gc_test::ExpeditionPlayTest {
protected:
    // The main fighter's character.
    static std::string Main() {
        // Empty when there is no main fighter or it has no character data. It reads the live
        // fighter, so a test that needs the ID after leaving the battle must store it first.
        return MainPlayer() && MainPlayer()->CharacterData ? MainPlayer()->CharacterData->StaticID : "";
    }
    // Sets the HP to 0 without a hit. The fight notices this at its next check, so the tests tick
    // on afterwards. A missing fighter is skipped.
    static void Fell(Game::CharacterControl* fighter) {
        if (fighter && fighter->CharacterData) fighter->CharacterData->DirectSetHP(0);
    }
};

TEST_F(ExpeditionFightTest, ATeamThatFellEarlierIsNotMadeAndTheFirstCheckWins) {
    // Both opponents carry 100, so neither is created. With no enemy to wait for, the first check
    // already counts as a win, which is why the test doesn't wait for the teams.
    ASSERT_TRUE(Fight(Run(0, {{"1002", 100}, {"1003", 100}})));
    ASSERT_TRUE(TickUntilEnded());
    ExpeditionBattleControl* rules = Rules();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->EnemyCount, 0);
    EXPECT_TRUE(rules->Enemys.empty());
    const auto sent = EndGames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["GetReward"], 1);
    EXPECT_EQ(sent[0]["SceneData"]["SceneID"], "1980");
    // An opponent that was not created still keeps its 100 in the request, so the run doesn't lose
    // the earlier kill.
    EXPECT_EQ(sent[0]["Expedition"]["EnemyHpMap"]["1002"], 100);
    EXPECT_EQ(sent[0]["Expedition"]["PlayerHpMap"][Main()], 0) << "an unhurt winner carries nothing";
    ASSERT_TRUE(TickUntil([] { return ResultPanel() != nullptr; }, 120));
    EXPECT_TRUE(ResultPanel()->WinObject->activeSelf());
    EXPECT_FALSE(ResultPanel()->LostObject->activeSelf());

    // The end is sent once, however long the ended battle goes on.
    Tick(90);
    EXPECT_EQ(EndGames().size(), 1u);
    // The server moved its run on to the next stage.
    bool queried = false;
    Account().ExpeditionManager->QueryData([&](auto, auto) { queried = true; });
    ASSERT_TRUE(StepUntilReal([&] { return queried; }, 10));
    // The run began at stage 0, so an accepted end shows as 1 after a fresh query.
    EXPECT_EQ(Account().ExpeditionManager->ExpeditionData->Info->Level, 1);

    ResultPanel()->OnOK();
    EXPECT_TRUE(TickUntilLobby());
}

TEST_F(ExpeditionFightTest, CarriedDamageIsOnBothSidesAndTimeUpLosesWithEveryOwnFighterFallen) {
    // Set before the fight starts so that this battle runs with the short limit; nobody is felled
    // by the test, so time running out is what ends it.
    UseTimeLimit(3);
    // The main fighter carries 40; the first opponent 99 (1 % left), the second none.
    ASSERT_TRUE(loggedIn);
    // Every player character of the table carries 40, the main fighter among them.
    std::map<std::string, int> carried;
    for (const char* character : {"1001", "1002", "1003", "1004", "1006"})
        carried[character] = 40;
    ASSERT_TRUE(Fight(Run(0, {{"1002", 99}, {"1003"}}, carried)));
    const std::string main = Main();
    ASSERT_TRUE(TickUntilTeamsReady());
    ExpeditionBattleControl* rules = Rules();
    ASSERT_EQ(rules->Enemys.size(), 2u);
    Game::CharacterControl* weak = FighterOf(rules->Enemys, "1002");
    Game::CharacterControl* fresh = FighterOf(rules->Enemys, "1003");
    ASSERT_TRUE(weak && fresh);
    // 99 carried leaves one hundredth of the maximum, with the fraction cut off.
    EXPECT_EQ(weak->CharacterData->NowHP(), weak->CharacterData->Attr->MAX_HP() / 100);
    EXPECT_EQ(fresh->CharacterData->NowHP(), fresh->CharacterData->Attr->MAX_HP());
    Game::CharacterControl* own = FighterOf(rules->Players, main);
    ASSERT_NE(own, nullptr);
    // 40 carried leaves at most 60 %, for example 600 of 1000. This is an upper bound and not an
    // exact value.
    EXPECT_LE(own->CharacterData->NowHP(), own->CharacterData->Attr->MAX_HP() * 6 / 10);

    ASSERT_TRUE(TickUntilEnded(30 * 10));
    const auto sent = EndGames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["GetReward"], 0);
    EXPECT_EQ(sent[0]["Expedition"]["PlayerHpMap"][main], 100) << "a lost fight fells the whole own side";
    // The opponents keep the damage they have now.
    EXPECT_EQ(sent[0]["Expedition"]["EnemyHpMap"]["1002"], ExpeditionInfo::GetDamageRate(*weak->CharacterData));
    EXPECT_EQ(sent[0]["Expedition"]["EnemyHpMap"]["1003"], ExpeditionInfo::GetDamageRate(*fresh->CharacterData));
    ASSERT_TRUE(TickUntil([] { return ResultPanel() != nullptr; }, 120));
    EXPECT_TRUE(ResultPanel()->LostObject->activeSelf());
}

TEST_F(ExpeditionFightTest, BothSidesDownAtOneCheckIsAWin) {
    ASSERT_TRUE(Fight(Run(0, {{"1002"}, {"1003"}})));
    ASSERT_TRUE(TickUntilTeamsReady());
    ExpeditionBattleControl* rules = Rules();
    // Both sides are felled with no tick in between, so one check sees them all down. The win
    // takes precedence, yet the own main fighter is still sent with 100.
    for (const auto* side : {&rules->Players, &rules->Enemys})
        for (const auto& fighter : *side)
            Fell(fighter.Get());
    ASSERT_TRUE(TickUntilEnded(30 * 3));
    const auto sent = EndGames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["GetReward"], 1);
    EXPECT_EQ(sent[0]["Expedition"]["EnemyHpMap"]["1002"], 100);
    EXPECT_EQ(sent[0]["Expedition"]["EnemyHpMap"]["1003"], 100);
    EXPECT_EQ(sent[0]["Expedition"]["PlayerHpMap"][Main()], 100);
}

TEST_F(ExpeditionFightTest, AnOpponentWhoseModelFailsIsNotWaitedFor) {
    const auto row = Game::CharacterStaticData::GetStaticData("1003");
    ASSERT_NE(row, nullptr);
    const std::string model = row->MODEL_NAME;
    // Changes the shared table row in place, so the opponent's model can't be found when the
    // battle tries to create it.
    row->MODEL_NAME = "NoSuchModel";
    // Puts the name back when the test is left, also when an assertion returns early; otherwise
    // later tests would read the broken row.
    struct Restore {
        std::shared_ptr<Game::CharacterStaticData> row;
        std::string model;
        ~Restore() { row->MODEL_NAME = model; }
    } restore{row, model};

    ASSERT_TRUE(Fight(Run(0, {{"1002"}, {"1003"}})));
    ASSERT_TRUE(TickUntilTeamsReady());
    ExpeditionBattleControl* rules = Rules();
    // The count drops to the fighters that really came. If it stayed at 2, felling the one present
    // would not end the fight.
    EXPECT_EQ(rules->EnemyCount, 1);
    ASSERT_EQ(rules->Enemys.size(), 1u);
    Fell(rules->Enemys.front().Get());
    ASSERT_TRUE(TickUntilEnded(30 * 3)) << "the fight waited for the fighter that never came";
    const auto sent = EndGames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["GetReward"], 1);
}

TEST_F(ExpeditionFightTest, WithoutAHeldRunTheFightDoesNotStartAndOKGoesToTheLobby) {
    // With no run to fight, the stage is marked as ended and a box appears in place of the battle.
    // No end request may go out, since there is nothing to report.
    ASSERT_TRUE(Fight(nullptr));
    ASSERT_TRUE(TickUntil([] { return Box() != nullptr; }, 120));
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_TRUE(log.HasError("no expedition run is held"));
    Box()->OnOKButtonClick();
    EXPECT_TRUE(TickUntilLobby());
    EXPECT_TRUE(EndGames().empty());
}

TEST_F(ExpeditionFightTest, ARefusedEndShowsABoxWhoseOKGoesToTheLobbyAndTheRunKeepsTheDamage) {
    // The server's run is on another stage: it refuses the end.
    ASSERT_TRUE(Fight(Run(0, {{"1002"}}), 3));
    ASSERT_TRUE(TickUntilTeamsReady());
    // Stored now because the last check runs in the lobby, where the battle's main fighter can no
    // longer be asked.
    const std::string main = Main();
    ExpeditionBattleControl* rules = Rules();
    // Only the own side falls, so this is a loss and its fighters carry 100.
    for (const auto& fighter : rules->Players)
        Fell(fighter.Get());
    ASSERT_TRUE(TickUntilEnded(30 * 3));
    ASSERT_EQ(EndGames().size(), 1u);
    ASSERT_TRUE(TickUntil([] { return Box() != nullptr; }, 120));
    EXPECT_EQ(ResultPanel(), nullptr);
    const auto& held = *Account().ExpeditionManager->ExpeditionData->Info;
    ASSERT_EQ(held.PlayerHpMap.count(Main()), 1u) << Main() << " " << held.PlayerHpMap.size();
    // The damage is written to the client's run even though the server refused the end, and the
    // opponent gets an entry as well.
    EXPECT_EQ(held.PlayerHpMap.at(Main()), 100);
    EXPECT_EQ(held.EnemyHpMap.count("1002"), 1u);
    Box()->OnOKButtonClick();
    EXPECT_TRUE(TickUntilLobby());
    // Read again through the manager after the scene change, to show that going back to the lobby
    // didn't drop the carried damage.
    EXPECT_EQ(Account().ExpeditionManager->ExpeditionData->Info->PlayerHpMap.count(main), 1u);
}

} // namespace expedition_battle_test
