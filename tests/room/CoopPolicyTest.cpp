// The co-operative battle policy on a link whose connection only records: the room's messages (start, damage,
// clock, score sync, end), the deaths the room hears of, members going and the HP share in the score table.
#include "NetFighterFixture.h"

#include "character/data/CharacterData.h"
#include "engine/core/Time.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageTimeControl.h"

namespace net_fighter_test {
namespace coop_policy {
namespace {

// The control owns the policy, and `policy` is a plain pointer to the same object with its
// concrete type, so it holds only while control->BattlePolicy is not replaced. Members A and B are
// in the score table before any fighter is bound.
class CoopPolicyTest : public NetFighterTest {
protected:
    CoopPolicyTest() {
        auto made = std::make_shared<Game::PVEBattlePolicy>(*control);
        policy = made.get();
        control->BattlePolicy = made;
        Game::NetPlayerInfo member;
        member.AID = "A";
        policy->KingFightScoreData.AddPlayer(member);
        member.AID = "B";
        policy->KingFightScoreData.AddPlayer(member);
    }
    // `id` names the fighter and `member` the row of the score table it counts for, so "A_1"
    // played by member "A" changes the row "A". Bind's third argument is false here and true for
    // the monster below.
    GNetCharacter* Player(bool owned, const std::string& id, const std::string& member) {
        GNetCharacter* character = Bind(MakeReadyFighter("Fighter " + id), owned, false, id);
        character->Info->ScoreID = member;
        return character;
    }
    // The lookup uses at(), so a member without a row throws and fails the test instead of adding
    // an empty record.
    Game::KingScoreRecord::EState StateOf(const std::string& member) const {
        return policy->KingFightScoreData.ScoreMap.at(member).State;
    }
    Game::PVEBattlePolicy* policy = nullptr;
};

// The last three fields are what must hold after the message: whether the fight is over, the
// damage kept, and whether the clock's finish time became 12.5 (true) or stayed at 0 (false).
struct MessageCase {
    const char* name;
    Json message;
    bool over;
    int damage;
    bool clockSet;
};

class CoopMessages : public CoopPolicyTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CoopMessages, EachKeyTakesItsStepInOrder) {
    const MessageCase& c = GetParam();
    // The level and its clock are hung on the stage by hand before the message comes, so that an
    // STime value has a clock to land in.
    auto* level = stage->gameObject().AddComponent<Game::LevelDesignControl>();
    stage->LevelDesignControl.Reset(level);
    auto* clock = stage->gameObject().AddComponent<Game::StageTimeControl>();
    level->StageTimeControl.Reset(clock);
    stage->GameStartTime = static_cast<float>(eng::Time::time());
    Receive(c.message);
    EXPECT_EQ(policy->_IsGameOver, c.over);
    EXPECT_EQ(policy->PVEDamage, c.damage);
    if (c.clockSet)
        EXPECT_NEAR(clock->GetFinishTime(), 12.5f, 0.01f);
    else
        EXPECT_NEAR(clock->GetFinishTime(), 0.0f, 0.01f);
    // The game-over flag is set as soon as the message is received, but the result and the stage's
    // end flag are checked only after one more frame.
    if (c.over) {
        Step();
        ASSERT_NE(policy->Result, nullptr) << "the end sequence runs";
        EXPECT_TRUE(stage->IsEndGame);
    }
}

// A start beside a BossDamage of 50 leaves the damage at 0. The message with both GameOver and
// STime must still set the clock to 12.5, so the end must not cut off the clock's step.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoopMessages,
    ::testing::Values(
        MessageCase{"TheDamageOfThisFight", {{"BossDamage", 50}}, false, 50, false},
        MessageCase{"ADamageAsNumericText", {{"BossDamage", "70"}}, false, 70, false},
        MessageCase{"AStartIgnoresTheDamageBesideIt", {{"PVEStart", 1}, {"BossDamage", 50}}, false, 0, false},
        MessageCase{
            "AScoreSyncIsReadAndKeptNowhere", {{"ScoreMap", {{"ScoreMap", {{"A", {{"Score", 9}}}}}}}}, false, 0, false},
        MessageCase{"TheClockFirstThenTheEnd",
                    {{"GameOver", {{"Win", false}, {"BossAlreadyDead", true}}}, {"STime", 12.5}},
                    true,
                    0,
                    true},
        MessageCase{"AClockAsText", {{"STime", "12.5"}}, false, 0, true}),
    [](const ::testing::TestParamInfo<MessageCase>& param) { return std::string(param.param.name); });

TEST_F(CoopPolicyTest, OnlyTheOwnerOfADeadPlayerFighterTellsTheRoomAndMonstersAreTheStagesAffair) {
    GNetCharacter* own = Player(true, "A_1", "A");
    GNetCharacter* remote = Player(false, "B_1", "B");
    GNetCharacter* monster = Bind(MakeReadyFighter("Monster"), false, true, "A_9");
    // Drops whatever binding the fighters sent, so that only messages of the death checks are
    // looked at.
    connection->sent.clear();

    // False leaves the death to the stage. Both player fighters get true, whoever owns them;
    // ownership only decides whether a message goes out.
    EXPECT_FALSE(policy->CheckReviveProcess(*monster));
    EXPECT_TRUE(policy->CheckReviveProcess(*remote));
    EXPECT_TRUE(Sent("Dead").empty()) << "a remote death is its owner's to tell";
    EXPECT_TRUE(policy->CheckReviveProcess(*own));
    const auto dead = Sent("Dead");
    ASSERT_EQ(dead.size(), 1u);
    // "Dead" carries the member, "ID" the fighter and "CI" the component, so one message names
    // both the row "A" and the fighter "A_1".
    EXPECT_EQ(dead[0].at("Dead"), "A");
    EXPECT_EQ(dead[0].at("CI"), Game::NetFighterComponents::Character);
    EXPECT_EQ(dead[0].at("ID"), "A_1");
}

TEST_F(CoopPolicyTest, AMemberGoneDuringTheFightIsMarkedButNotOnceTheFightHasEnded) {
    GNetCharacter* remote = Player(false, "B_1", "B");
    policy->OnNewNetCharacter(*remote);
    EXPECT_EQ(StateOf("B"), Game::KingScoreRecord::EState::Connected);
    // The same fighter is reported destroyed twice and only this flag differs, so the changed
    // outcome can come from nothing else.
    stage->IsEndGame = true;
    policy->OnDestroyNetCharacter(*remote);
    EXPECT_EQ(StateOf("B"), Game::KingScoreRecord::EState::Connected) << "destroyed after the end";
    stage->IsEndGame = false;
    policy->OnDestroyNetCharacter(*remote);
    EXPECT_EQ(StateOf("B"), Game::KingScoreRecord::EState::DisConnect);
}

TEST_F(CoopPolicyTest, TheHPShareIsTheMembersScoreAndAMissingMaximumGivesNothing) {
    GNetCharacter* own = Player(true, "A_1", "A");
    auto& data = *own->CharacterControl->CharacterData;
    // A quarter of the maximum must score 2500, which puts full HP at 10000.
    data.HP = data.MaxHP() / 4;
    policy->SetHPValue(*own);
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at("A").ScoreData.Score, 2500);
    // With a maximum of 0 there is no share to divide out; the score must be written as 0, not
    // left at the 2500 from before.
    data.Attr->SetMaxHP(0);
    ASSERT_EQ(data.MaxHP(), 0);
    policy->SetHPValue(*own);
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at("A").ScoreData.Score, 0);
}

} // namespace
} // namespace coop_policy
} // namespace net_fighter_test
