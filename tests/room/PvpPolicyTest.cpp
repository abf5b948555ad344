// The king fight's and the one-against-one fight's battle policies on a link whose connection only records: the
// king change (the first king starts the fight, the camps, the HUD's boss, the toasts, the old king's status), the
// order in which room messages are taken, an own fighter back on its spawn point 5 s after its death, the spawn
// points by sorted member ids, the one-against-one side scores and placing, and damage after the result.
#include "NetFighterFixture.h"

#include "character/data/CharacterData.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/HelpersControl.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageTimeControl.h"

namespace net_fighter_test {
namespace pvp_policy {
namespace {

using Game::CampEnum;

// The room's members "A" (this client) and "B", a level design with a stage clock that has a 60 s mark and
// spawn points, and the HUD.
class PvpPolicyTest : public NetFighterTest {
protected:
    // Installs a small text table so that the toasts can be compared with fixed strings. The {0}
    // and {1} places take the players' names: one name for a first king, the old and then the new
    // name for a change.
    static void Texts() {
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                               "KEY@VALUE\nUI_PVP_KingStart@crowned\nUI_PVP_OtherStart@{0} crowned\n"
                                               "UI_PVP_KingChange@{0} to {1}\nUI_PVP_KingScoreDouble@double\n",
                                               true);
    }
    // The set-up sits in the constructor because the derived fixtures build their policies in
    // their own constructors, which run after this one and already need the member map, the stage
    // clock and the HUD.
    PvpPolicyTest() {
        control->NetPlayerInfoMap = std::make_shared<std::map<std::string, std::shared_ptr<Game::NetPlayerInfo>>>();
        for (const char* id : {"A", "B"}) {
            auto member = std::make_shared<Game::NetPlayerInfo>();
            member->AID = id;
            member->Name = std::string("Player ") + id;
            (*control->NetPlayerInfoMap)[id] = member;
        }
        // Each component is both added to the stage's object and set in the stage's reference to
        // it; adding it alone would not fill that reference.
        level = stage->gameObject().AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(level);
        clock = stage->gameObject().AddComponent<Game::StageTimeControl>();
        level->StageTimeControl.Reset(clock);
        // A point's x tells its index: x = 10 * (index + 1), so a fighter found at 20 stands on
        // point 1. The tests read the chosen point from this.
        for (float x : {10.0f, 20.0f, 30.0f, 40.0f}) {
            eng::GameObject* point = eng::GameObject::Create("Born");
            point->transform().SetPosition(eng::Vector3{x, 0, 0});
            level->RandomPlayerBornPositions.emplace_back(point);
        }
        hud = stage->gameObject().AddComponent<Game::BattleHUDControl>();
        stage->BattleHUDControl.Reset(hud);
    }
    // A member's fighter, described (its member, its name) before it is bound, as the room control does.
    GNetCharacter* Player(bool owned, const std::string& id, const std::string& member) {
        // The net object is first made without a fighter, which leaves room to fill in its
        // description. InitCharacterControl then attaches the fighter, and that binding reaches
        // the battle policy, so the description has to be complete by then.
        GNetCharacter* character = Bind(nullptr, owned, false, id);
        // Scores are kept by member id, not by net object id: "A_1" and "A_2" are two fighters
        // that both score for "A".
        character->Info->ScoreID = member;
        character->Info->Name = "Player " + member;
        character->InitCharacterControl(MakeReadyFighter("Fighter " + id));
        return character;
    }
    // Collects the text of the toasts that exist at this moment; one without a text component is
    // left out.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
    static bool HasStatus(GNetCharacter* character, const std::string& id) {
        return character->CharacterControl->CharacterStatusControl->ContainStatusID(id);
    }
    // Plain pointers to components that belong to the stage's object; the fixture does not own
    // them.
    Game::LevelDesignControl* level = nullptr;
    Game::StageTimeControl* clock = nullptr;
    Game::BattleHUDControl* hud = nullptr;
};

class KingPolicyTest : public PvpPolicyTest {
protected:
    // The order matters: the policy is installed and its scores are set up before the two fighters
    // are bound, because binding already calls into the policy.
    KingPolicyTest() {
        // The control's shared pointer keeps the policy alive after this constructor. The raw
        // pointer only gives the tests access to the concrete type.
        auto made = std::make_shared<Game::PVPBattlePolicy>(*control);
        policy = made.get();
        control->BattlePolicy = made;
        // Creates the score entries for the room's members; the tests look them up with at(),
        // which throws for an id that has none.
        policy->KingFightScoreData.Init(*control->NetPlayerInfoMap);
        own = Player(true, "A_1", "A");
        remote = Player(false, "B_1", "B");
        stage->MainPlayerControl.Reset(own->CharacterControl.Get());
    }
    // Builds the room message that crowns the fighter with this net object id. The status is the
    // one the king receives, and the old king's net object id is added only when there was a king
    // before.
    static Json KingOn(const std::string& id, const char* status, const char* old = nullptr) {
        Json command{{"CI", Game::NetFighterComponents::Character}, {"ID", id}, {"King", status}};
        if (old) command["OKing"] = old;
        return command;
    }
    Game::PVPBattlePolicy* policy = nullptr;
    GNetCharacter* own = nullptr;
    GNetCharacter* remote = nullptr;
};

TEST_F(KingPolicyTest, TheKingChangeTakesItsStepsByWhetherItIsTheFirstAndWhoIsCrowned) {
    struct Case {
        const char* what;
        bool first;
        bool ownKing; // else the remote member's fighter
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"the first king, another member's", true, false, {"Player B crowned"}},
        {"the first king, the local main fighter", true, true, {"crowned"}},
        {"a later king with its predecessor", false, false, {"Player A to Player B"}},
    };
    Texts();
    // Looks the mark up anew on each call and returns a pointer into the clock's own list, so a
    // caller can both clear and read its message.
    const auto mark60 = [&]() -> std::string* {
        for (auto& mark : clock->TimeShowInfoList)
            if (mark.Time == 60) return &mark.Message;
        return nullptr;
    };
    ASSERT_NE(mark60(), nullptr) << "the stage clock's 60 s mark";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Toasts of the case before are removed, and the step after the loop lets that removal
        // take effect. Otherwise the exact comparison of toast texts would see them too.
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            eng::Destroy(&toast->gameObject());
        Step();
        // The three cases share one stage and one pair of fighters, so whatever a crowning changes
        // is put back first: the game start, the mark's text, the statuses and the current king.
        stage->IsGameStart = false;
        mark60()->clear();
        own->CharacterControl->CharacterStatusControl->RemoveAllStatus();
        // With no current king recorded, the next crowning counts as the first one.
        policy->KingFightScoreData.NowKingScoreID.clear();
        GNetCharacter* king = c.ownKing ? own : remote;
        // Calling SetKing directly prepares a reigning king without the announcements. The checks
        // of this case still expect the game not started, an empty mark and only the toast of the
        // change itself.
        if (!c.first) {
            // The local member was king with the same status.
            policy->SetKing(*own, "996");
            ASSERT_TRUE(HasStatus(own, "996"));
        }
        Texts(); // a stepped frame may load the shipped texts again
        // A first king's message has no old king in it; the later one names "A_1", the fighter
        // crowned just above.
        Receive(c.first ? KingOn(king->NetObjectID(), "996") : KingOn(king->NetObjectID(), "996", "A_1"));
        // The mark's text is read before the next step, so it must be set while the message is
        // being handled. Only a first king sets it.
        EXPECT_EQ(*mark60(), c.first ? "double" : "");
        Step();
        EXPECT_EQ(policy->KingFightScoreData.NowKingScoreID, king->Info->ScoreID);
        EXPECT_TRUE(HasStatus(king, "996"));
        EXPECT_EQ(stage->IsGameStart, c.first) << "only the first king starts the waves";
        // The whole list is compared, so an extra toast fails as well. The local king gets the
        // text without a name, since it is addressed to that player.
        EXPECT_EQ(Toasts(), c.toasts);
        // The king stands alone: in the player camp on its own client, in the enemy camp elsewhere.
        EXPECT_EQ(own->CharacterControl->Camp, CampEnum::PLAYER_CAMP);
        EXPECT_EQ(remote->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
        EXPECT_EQ(hud->Boss.Get(), c.ownKing ? nullptr : remote->CharacterControl.Get())
            << "no boss on the king's own client";
        // Both kings carry the same status id, so the change has to take it from the old fighter
        // and leave it on the new one.
        if (!c.first) {
            EXPECT_FALSE(HasStatus(own, "996")) << "the old king's status goes";
        }
    }
}

TEST_F(KingPolicyTest, AnotherKingMakesTheOthersAlliesAndTheLocalKingIsAloneInThePlayerCamp) {
    // "C" and "M" are not in the room's member map. Their camps still have to follow the king, so
    // camps are dealt out over the bound fighters and not over the member list.
    GNetCharacter* third = Player(false, "C_1", "C");
    // A networked monster is one of the others too.
    GNetCharacter* beast = Player(false, "M_1", "M");
    ASSERT_TRUE(beast->Info && beast->CharacterControl);
    // Marked as a monster before the first crowning, so that both crownings treat it as one.
    beast->Info->IsMonster = true;
    policy->SetKing(*remote, "996");
    EXPECT_EQ(own->CharacterControl->Camp, CampEnum::PLAYER_CAMP);
    EXPECT_EQ(third->CharacterControl->Camp, CampEnum::PLAYER_CAMP) << "the others are allies";
    EXPECT_EQ(beast->CharacterControl->Camp, CampEnum::PLAYER_CAMP);
    EXPECT_EQ(remote->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
    // The crown passes straight to the local fighter with nothing reset in between. Fighters that
    // were allies a moment ago must change camp, so every fighter's camp is worked out again at
    // each crowning.
    policy->SetKing(*own, "996");
    EXPECT_EQ(own->CharacterControl->Camp, CampEnum::PLAYER_CAMP);
    EXPECT_EQ(third->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
    EXPECT_EQ(beast->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
    EXPECT_EQ(remote->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
    EXPECT_EQ(hud->Boss.Get(), nullptr);
}

TEST_F(KingPolicyTest, MessagesAreTakenByTheirFirstKey) {
    // A start with scores only starts: the scores stay.
    Receive({{"GStart", "A"}, {"ScoreMap", {{"ScoreMap", {{"B", {{"Score", 9}}}}}}}});
    // Member "A" is this client, so a start message naming "A" makes it the master.
    EXPECT_TRUE(control->IsRoomMaster) << "the start names this client master";
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at("B").ScoreData.Score, 0);
    // The time alone is not the king fight's.
    stage->GameStartTime = static_cast<float>(eng::Time::time());
    // A message with only the time is ignored here, so the finish time stays near 0.
    Receive({{"STime", 30.0}});
    EXPECT_NEAR(clock->GetFinishTime(), 0.0f, 0.5f);
    // The same time beside scores is accepted: the score message carries both, and the finish time
    // moves to 30.
    Receive({{"ScoreMap", {{"ScoreMap", {{"B", {{"Score", 9}}}}}}}, {"STime", 30.0}});
    EXPECT_EQ(policy->KingFightScoreData.ScoreMap.at("B").ScoreData.Score, 9);
    EXPECT_NEAR(clock->GetFinishTime(), 30.0f, 0.5f);
    // Checked before the end message to show that none of the messages so far has ended the fight.
    EXPECT_FALSE(policy->_IsGameOver);
    Receive({{"GameOver", 1}});
    EXPECT_TRUE(policy->_IsGameOver);
}

TEST_F(KingPolicyTest, AnOwnedFighterGoesBackToItsSpawnPointFiveSecondsAfterItsDeath) {
    // Both fighters are put at x = 0, where no spawn point lies, so any return to a point shows in
    // their position.
    own->CharacterControl->DirectChangePosition({0, 0, 0});
    remote->CharacterControl->DirectChangePosition({0, 0, 0});
    // The call reports true for both fighters, but only the owned one is moved later. The result
    // alone therefore does not tell whether this client will place the fighter.
    EXPECT_TRUE(policy->CheckReviveProcess(*own));
    EXPECT_TRUE(policy->CheckReviveProcess(*remote)) << "a remote fighter is its owner's to move";
    // 4.8 s and then another 0.4 s enclose the 5 s delay: the fighter is still in place at 4.8 s
    // and back on its point by 5.2 s.
    Run(4.8f);
    EXPECT_NEAR(own->CharacterControl->gameObject().transform().position().x, 0.0f, 0.01f);
    Run(0.4f);
    EXPECT_NEAR(own->CharacterControl->gameObject().transform().position().x, 10.0f, 0.01f) << "A's point: first";
    EXPECT_NEAR(remote->CharacterControl->gameObject().transform().position().x, 0.0f, 0.01f);
}

TEST_F(KingPolicyTest, TwoMembersTakeTheSameSpawnPointsWhateverTheOrderTheyJoinedIn) {
    for (const auto& order : {std::vector<std::string>{"B", "A"}, std::vector<std::string>{"A", "B"}}) {
        Game::RoomControl& room = *control;
        // The map sorts by member id, so both insertion orders give "A" index 0 and "B" index 1.
        // Every client can thus work out the same points without exchanging them.
        room.NetPlayerInfoMap = std::make_shared<std::map<std::string, std::shared_ptr<Game::NetPlayerInfo>>>();
        for (const std::string& id : order)
            (*room.NetPlayerInfoMap)[id] = std::make_shared<Game::NetPlayerInfo>();
        EXPECT_EQ(Game::PVPBattlePolicy::SpawnIndex(room, "A", 4), 0u);
        EXPECT_EQ(Game::PVPBattlePolicy::SpawnIndex(room, "B", 4), 1u);
        // The last argument is the number of points. "B" would be index 1, which a single point
        // does not have, so it falls back to 0 instead of reading past the end.
        EXPECT_EQ(Game::PVPBattlePolicy::SpawnIndex(room, "B", 1), 0u) << "outside the points: point 0";
        EXPECT_EQ(Game::PVPBattlePolicy::SpawnIndex(room, "Z", 4), 0u) << "no such member: point 0";
    }
}

class DuelPolicyTest : public PvpPolicyTest {
protected:
    // Binds no fighters, unlike the king fixture, because the tests here depend on which fighter
    // is bound first and on who is the main player at that time.
    DuelPolicyTest() {
        auto made = std::make_shared<Game::PVP1V1BattlePolicy>(*control);
        policy = made.get();
        control->BattlePolicy = made;
        policy->KingFightScoreData.Init(*control->NetPlayerInfoMap);
    }
    int ScoreOf(const std::string& member) const {
        return policy->KingFightScoreData.ScoreMap.at(member).ScoreData.Score;
    }
    Game::PVP1V1BattlePolicy* policy = nullptr;
};

TEST_F(DuelPolicyTest, ASidesScoreIsItsShareOfItsTeamsHPAndDamageAfterTheResultChangesNothing) {
    // Bound the way the room binds them: the own main fighter, then the other member's.
    GNetCharacter* own = Player(true, "A_1", "A");
    // The main player is set before the enemy is bound, so the policy can already tell the two
    // sides apart when the enemy arrives.
    stage->MainPlayerControl.Reset(own->CharacterControl.Get());
    GNetCharacter* enemy = Player(false, "B_1", "B");
    ASSERT_EQ(policy->AllMyCharacters.size(), 1u) << "binding reaches the rules";
    ASSERT_EQ(policy->AllEnemyCharacters.size(), 1u);
    EXPECT_EQ(enemy->CharacterControl->Camp, CampEnum::ENEMY_CAMP);
    EXPECT_EQ(ScoreOf("A"), 10000) << "a full side";
    auto& data = *enemy->CharacterControl->CharacterData;
    data.HP = data.MaxHP() / 2;
    policy->OnDamaged(*enemy, Game::DamageInfo{});
    // The multiplication comes before the division, and both are whole-number steps. A maximum of
    // 10001 would give 5000 * 10000 / 10001 = 4999, hence the tolerance of 1 in the next check.
    EXPECT_EQ(ScoreOf("B"), static_cast<int>(data.MaxHP() / 2 * 10000 / data.MaxHP()));
    EXPECT_NEAR(ScoreOf("B"), 5000, 1);
    // The fighter still has HP but no maximum, which would make the share a division by zero; the
    // score must become 0.
    data.Attr->SetMaxHP(0);
    ASSERT_EQ(data.MaxHP(), 0);
    policy->OnDamaged(*enemy, Game::DamageInfo{});
    EXPECT_EQ(ScoreOf("B"), 0) << "no maximum: 0";
    Receive({{"IsWin", true}, {"NowScore", 120}, {"AddScore", 20}});
    ASSERT_TRUE(policy->_IsGameOver);
    auto& mine = *own->CharacterControl->CharacterData;
    // A quarter of the HP would bring the score down to about 2500 if this hit were still counted.
    mine.HP = mine.MaxHP() / 4;
    policy->OnDamaged(*own, Game::DamageInfo{});
    EXPECT_EQ(ScoreOf("A"), 10000) << "damage after the result";
}

TEST_F(DuelPolicyTest, TheTimeEndsTheHandlingOfItsMessageAndAStartWithScoresOnlyStarts) {
    // The finish time is measured from the game's start, so the start is set to now and the
    // received 12 s can be compared directly.
    stage->GameStartTime = static_cast<float>(eng::Time::time());
    Receive({{"STime", 12.0}, {"PVPStart", 1}});
    EXPECT_NEAR(clock->GetFinishTime(), 12.0f, 0.5f);
    // Longer than the 2.5 s that a handled start is given at the end of this test, so a start that
    // had been taken would show by now.
    Run(4.0f);
    EXPECT_FALSE(policy->IsFightStarted) << "the start beside the time is left unhandled";
    // The same rule with another key: the result beside the time is not handled, so the fight goes
    // on.
    Receive({{"STime", 12.0}, {"IsWin", true}});
    EXPECT_FALSE(policy->_IsGameOver);
    Receive({{"GStart", "B"}, {"ScoreMap", {{"ScoreMap", {{"B", {{"Score", 9}}}}}}}});
    // The start names "B", which leaves this client without the master's role.
    EXPECT_FALSE(control->IsRoomMaster);
    EXPECT_EQ(ScoreOf("B"), 0) << "the scores beside the start are ignored";
    Receive({{"ScoreMap", {{"ScoreMap", {{"B", {{"Score", 9}}}}}}}});
    EXPECT_EQ(ScoreOf("B"), 9);
    Receive({{"PVPStart", 1}});
    // The fight does not have to be on in the same frame as its start message; it gets 2.5 s.
    Run(2.5f);
    EXPECT_TRUE(policy->IsFightStarted);
}

TEST_F(DuelPolicyTest, HelpersStandBesideTheMainFighterAndAIPlayersByTheirPlace) {
    // With no helpers on the stage the AI members' fighters are placed by their index: 0 on the point, 1 two
    // units to the right, any other two to the left.
    const float x = 20.0f; // B's point: second among the sorted ids
    struct Case {
        int index;
        float dx;
    };
    // With B's point at 20, index 0 is expected at 20, index 1 at 22 and index 2 at 18.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 2.0f}, Case{2, -2.0f}}) {
        SCOPED_TRACE(c.index);
        // The AI list is rebuilt for each case, because a fighter's place is its index in this
        // list.
        control->AIPlayers.clear();
        std::vector<GNetCharacter*> ais;
        // Adds index + 1 fighters, so the last one added has the index under test; only that one
        // is placed and checked.
        for (int j = 0; j <= c.index; ++j) {
            // Owned by this client but scoring for "B", so the spawn point follows the member and
            // not the owner. Numbers from 10 on keep these ids apart from "A_1" to "A_3" below.
            GNetCharacter* ai = Player(true, "A_" + std::to_string(10 + j), "B");
            ai->Info->IsAI = true;
            control->AIPlayers.emplace_back(ai);
            ais.push_back(ai);
        }
        policy->SetPosition(*ais.back());
        const eng::Vector3 at = ais.back()->CharacterControl->gameObject().transform().position();
        EXPECT_NEAR(at.x, x + c.dx, 0.01f);
    }
    // With helpers: the main fighter on the point, the first helper 2 to the right, the others 2 to the left.
    auto* helpers = stage->gameObject().AddComponent<Game::HelpersControl>();
    // Set only now, since the first half relies on a stage without helpers.
    stage->HelpersControl.Reset(helpers);
    // All three fighters belong to member "A" and so share the point at x = 10; only their role
    // decides the offset.
    GNetCharacter* main = Player(true, "A_1", "A");
    GNetCharacter* first = Player(true, "A_2", "A");
    GNetCharacter* second = Player(true, "A_3", "A");
    stage->MainPlayerControl.Reset(main->CharacterControl.Get());
    // The order in this list decides the side: the first helper stands at 12, the second at 8.
    helpers->Helpers.emplace_back(first->CharacterControl.Get());
    helpers->Helpers.emplace_back(second->CharacterControl.Get());
    for (GNetCharacter* each : {main, first, second})
        policy->SetPosition(*each);
    EXPECT_NEAR(main->CharacterControl->gameObject().transform().position().x, 10.0f, 0.01f);
    EXPECT_NEAR(first->CharacterControl->gameObject().transform().position().x, 12.0f, 0.01f);
    EXPECT_NEAR(second->CharacterControl->gameObject().transform().position().x, 8.0f, 0.01f);
}

} // namespace
} // namespace pvp_policy
} // namespace net_fighter_test
