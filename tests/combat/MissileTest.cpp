/*
 * Flies missiles through the real frame loop and physics and checks whom they hit, when they end
 * and what they leave behind. A test parks a template with Prefab, launches copies with Fire, lets
 * time pass with Run and reads the hits from the target's CharacterDamageControl. A finished
 * missile goes into the pool of its template, and a later Fire with that template can hand the
 * same object out again, so what one flight leaves on it matters to the next. The skill and
 * trigger tables are static and have to be filled before a missile is fired.
 */
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/EffectControl.h"
#include "presentation/SoundControl.h"
#include "rooms/GNetCharacter.h"
#include "support/client/NetRole.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::MissileControl;

// At 0.02 s a physics step, such a frame holds two or three steps, so hit times are checked to
// within a frame or so and not exactly.
constexpr float kMissileFrame = 0.05f;

// Missiles on the real physics: a floor, fighters standing on it, and missile templates parked as the template
// cache parks them (under an inactive holder). Each trigger row names its own skill:
//   SINGLE  one hit;             CONT2  continuous, FREQUENCY 2;   CONT0  continuous, FREQUENCY 0;
//   FAST    continuous, FREQUENCY 1000 (every frame);               BIND   bind-player;   CARRY  bind-missile;
//   CAST    single hit of a skill with CAST_TIME 2.
class MissileTest : public combat_test::FighterTest {
protected:
    MissileTest() {
        Game::SkillStaticData::InitStaticData("ID,CAST_TIME\nSINGLE,0\nCONT2,0\nCONT0,0\nFAST,0\nBIND,0\nCARRY,0\n"
                                              "CAST,2\n",
                                              true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,IS_CONTINUE,FREQUENCY,BIND_TYPE,DMG_RATE\n"
                                                     "SINGLE,0,0,0,0,1\n"
                                                     "CONT2,0,1,2,0,1\n"
                                                     "CONT0,0,1,0,0,1\n"
                                                     "FAST,0,1,1000,0,1\n"
                                                     "BIND,0,0,0,1,1\n"
                                                     "CARRY,0,1,0,2,0\n"
                                                     "CAST,0,0,0,0,1\n",
                                                     true);
        auto* floor = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
        floor->SetSize({100, 1, 100});
        floor->transform().SetPosition({0, -0.5f, 0});
        holder = eng::GameObject::Create("PrefabCache");
        holder->SetActive(false);
        source = MakeReadyFighter("Source");
        // Well away from the origin, where the targets stand, so that a sphere of radius 1 fired
        // there touches the target and not the source.
        source->transform().SetPosition({-20, 0, 0});
        Step();
    }

    // A parked missile template with a trigger sphere of radius 1 that does not move by itself.
    MissileControl* Prefab(const std::string& name = "Arrow") {
        // Under the inactive holder the template itself does not fly or collide; only copies made
        // from it do. With Speed 0 a copy stays where it is fired, so what it touches depends on
        // position and radius alone.
        eng::GameObject* object = eng::GameObject::Create(name, holder);
        auto* sphere = object->AddComponent<eng::SphereCollider>();
        sphere->SetTrigger(true);
        sphere->SetRadius(1);
        auto* missile = object->AddComponent<MissileControl>();
        missile->Speed = 0;
        return missile;
    }

    // The missile starts unturned at full size, with no target to steer toward and with trigger
    // index 0 of the skill. Init follows creation at once, as it ties the missile to its source
    // and its trigger row before a frame passes. Null is handed on when no missile could be
    // created.
    MissileControl* Fire(MissileControl* prefab, const std::string& skill, eng::Vector3 at,
                         CharacterControl* from = nullptr) {
        MissileControl* missile = MissileControl::CreateMissileControl(prefab, at, {}, {1, 1, 1});
        if (missile)
            missile->Init(from ? from : source, nullptr, Game::SkillTriggerStaticData::GetStaticData(skill, 0));
        return missile;
    }

    CharacterControl* Fighter(const std::string& name, eng::Vector3 at, CampEnum camp = CampEnum::ENEMY_CAMP) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data("STILL"), camp, true);
        fighter->transform().SetPosition(at);
        return fighter;
    }

    static std::size_t Hits(CharacterControl* fighter) { return fighter->CharacterDamageControl->MissileHits.size(); }
    static std::vector<float> HitTimes(CharacterControl* fighter) {
        std::vector<float> times;
        for (const auto& hit : fighter->CharacterDamageControl->MissileHits)
            times.push_back(hit.Time);
        return times;
    }
    // Rounds instead of cutting off: a quotient such as 0.95 / 0.05 can come out just under 19 in
    // floats, and a cut would lose a frame.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kMissileFrame)), kMissileFrame); }
    float Now() const { return static_cast<float>(eng::Time::time()); }

    eng::GameObject* holder = nullptr;
    CharacterControl* source = nullptr;
};

TEST_F(MissileTest, ASingleHitMissileTouchedByTwoEnemiesInOneFrameHitsTheLastCollectedAndFinishes) {
    CharacterControl* first = Fighter("First", {0, 0, 0});
    CharacterControl* second = Fighter("Second", {0.5f, 0, 0});
    MissileControl* prefab = Prefab();
    // Five seconds of life against half a second of running: if the missile is gone at the end,
    // the hit finished it.
    prefab->LiveTime = 5;
    // Midway between the two fighters, so the sphere touches both and only the order of collecting
    // decides who is hit.
    MissileControl* missile = Fire(prefab, "SINGLE", {0.25f, 1, 0});
    Run(0.5f);

    EXPECT_EQ(Hits(first) + Hits(second), 1u);
    EXPECT_EQ(Hits(second), 1u) << "the pair of the later collider is collected last";
    EXPECT_FALSE(missile->gameObject().activeSelf());
    EXPECT_EQ(MissileControl::PooledCount(prefab), 1u);
}

TEST_F(MissileTest, AContinuousMissileHitsEachFighterOncePerPeriodOrOnceForItsLife) {
    struct Case {
        std::string row;
        std::size_t hits;
    };
    for (const Case& c : std::vector<Case>{{"CONT2", 4}, {"CONT0", 1}}) {
        SCOPED_TRACE(c.row);
        CharacterControl* target = Fighter("Target" + c.row, {0, 0, 0});
        MissileControl* prefab = Prefab(c.row);
        // FREQUENCY 2 means a period of 0.5 s: hits fall at about 0, 0.5, 1.0 and 1.5 s, and a
        // life of 1.9 s ends before the one at 2.0. FREQUENCY 0 means no repeat at all, so that
        // row gives 1.
        prefab->LiveTime = 1.9f;
        Fire(prefab, c.row, {0, 1, 0});
        Run(2.0f);
        ASSERT_EQ(Hits(target), c.hits);
        const auto times = HitTimes(target);
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], 0.5f, kMissileFrame + 1e-3f);
        // The next row puts its target on the same spot; the step lets the old one go first, or
        // both would stand in the new missile's way.
        eng::Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(MissileTest, FightersAreCollectedOnlyInsideTheDamageWindow) {
    struct Case {
        float delay;
        float off;
        float firstHit;
        float lastHit;
    };
    // The window opens after DamageDelayTime and closes after DamageOffTime (0: at the end of the life, 1 s).
    for (const Case& c : std::vector<Case>{{0.3f, 0.5f, 0.3f, 0.5f}, {0.3f, 0, 0.3f, 1.0f}}) {
        SCOPED_TRACE(c.off);
        CharacterControl* target = Fighter("Target", {0, 0, 0});
        MissileControl* prefab = Prefab();
        prefab->DamageDelayTime = c.delay;
        prefab->DamageOffTime = c.off;
        const float start = Now();
        Fire(prefab, "FAST", {0, 1, 0});
        Run(1.5f);
        // FAST hits in each frame in which the target is collected, so the first and the last hit
        // time trace the edges of the window.
        const auto times = HitTimes(target);
        ASSERT_FALSE(times.empty());
        // Collected by the physics steps of the frame after the window opens, so up to two frames late.
        EXPECT_NEAR(times.front() - start, c.firstHit + kMissileFrame, kMissileFrame + 1e-3f);
        EXPECT_NEAR(times.back() - start, c.lastHit, kMissileFrame + 1e-3f);
        eng::Destroy(&target->gameObject());
        MissileControl::ClearAllCache();
        Step();
    }
}

TEST_F(MissileTest, ManyPhysicsStepsInOneFrameGiveOneHit) {
    CharacterControl* target = Fighter("Target", {0, 0, 0});
    MissileControl* prefab = Prefab();
    prefab->LiveTime = 10;
    Fire(prefab, "FAST", {0, 1, 0});
    Step(1);
    // The count starts after a first frame, so it does not matter whether the missile has already
    // hit in that one.
    const std::size_t before = Hits(target);
    // A period of 1 / 1000 s is over again at each physics step, yet hits go by frames: 3 frames
    // of 0.1 s hold 15 steps and give 3 hits.
    Step(3, 0.1f); // five physics steps a frame
    EXPECT_EQ(Hits(target) - before, 3u);
}

TEST_F(MissileTest, TheCampRulesDecideWhoIsCollected) {
    enum class Who { Enemy, Ally, Self, InvincibleMain, InvincibleOther, FromRemotePlayer };
    struct Case {
        const char* name;
        Who who;
        bool sameCamp;
        bool hit;
    };
    for (const Case& c : std::vector<Case>{{"enemy", Who::Enemy, false, true},
                                           {"ally", Who::Ally, false, false},
                                           {"ally, same camp only", Who::Ally, true, true},
                                           {"enemy, same camp only", Who::Enemy, true, false},
                                           {"the source itself, same camp only", Who::Self, true, false},
                                           {"the invincible main character", Who::InvincibleMain, false, false},
                                           {"another invincible fighter", Who::InvincibleOther, false, true},
                                           {"a remote player's missile", Who::FromRemotePlayer, false, false}}) {
        SCOPED_TRACE(c.name);
        MissileControl::ClearAllCache();
        Game::BattleStageControl* stage = MakeStage();
        CharacterControl* from = Fighter("From", {0, 0, 5}, CampEnum::PLAYER_CAMP);
        const CampEnum targetCamp = c.who == Who::Ally ? CampEnum::PLAYER_CAMP : CampEnum::ENEMY_CAMP;
        // For Self, source and target are one fighter, moved onto the missile's spot; sharing the
        // camp is not enough there, as a missile leaves its own source out. Otherwise the source
        // stands 5 away, out of reach of the sphere.
        CharacterControl* target = c.who == Who::Self ? from : Fighter("Target", {0, 0, 0}, targetCamp);
        if (c.who == Who::Self) from->transform().SetPosition({0, 0, 0});
        if (c.who == Who::InvincibleMain || c.who == Who::InvincibleOther) {
            // Long enough to last through the run. Invincibility spares only the main character
            // from being collected; another fighter still gets its entry in MissileHits.
            target->CharacterAnimatorControl()->InvincibilityTime = 1e6f;
            if (c.who == Who::InvincibleMain) {
                // The main character is the missile's enemy here: a monster fires at the player.
                target->Camp = CampEnum::PLAYER_CAMP;
                // The camps are changed before the missile is fired, because Init picks the
                // missile's layer by the camp of its source.
                from->Camp = CampEnum::ENEMY_CAMP;
                stage->MainPlayerControl = target;
            }
        }
        if (c.who == Who::FromRemotePlayer) {
            auto* net = from->gameObject().AddComponent<Game::GNetCharacter>();
            // With this role on the source the missile touches the enemy without recording a hit,
            // and as no hit finishes it, it is still active after 0.3 s.
            gc_test::SetNetRole(*net, Game::ENetCharacterType::RemotePlayer);
            from->GNetCharacter = net;
        }
        MissileControl* prefab = Prefab();
        prefab->OnlyHitTheSameCamp = c.sameCamp;
        MissileControl* missile = Fire(prefab, "SINGLE", {0, 1, 0}, from);
        Run(0.3f);
        EXPECT_EQ(Hits(target), c.hit ? 1u : 0u);
        if (c.who == Who::FromRemotePlayer) {
            EXPECT_TRUE(missile->gameObject().activeSelf()) << "it still flies";
        }
        eng::Destroy(&stage->gameObject());
        eng::Destroy(&from->gameObject());
        // For Self both pointers name the same object, which is to be destroyed once.
        if (target != from) eng::Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(MissileTest, AFinishedMissileIsPutAwayCleanAndReusedWithFreshWindows) {
    CharacterControl* target = Fighter("Target", {0, 0, 0});
    MissileControl* prefab = Prefab();
    prefab->LiveTime = 3;
    prefab->DamageDelayTime = 0.2f;
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    MissileControl* missile = Fire(prefab, "CONT0", {0, 1, 0});
    // Hung under a parent on purpose, to see that Finish takes it off again; a pooled missile
    // still attached would share the fate of its parent.
    missile->gameObject().SetParent(parent, true);
    Run(0.5f);
    ASSERT_EQ(Hits(target), 1u);
    // A CONT0 hit does not end the missile and 2.5 s of its life are left, so this call is what
    // finishes it.
    missile->Finish(nullptr, false);

    EXPECT_FALSE(missile->gameObject().activeSelf());
    EXPECT_EQ(missile->gameObject().parent(), nullptr);
    EXPECT_FALSE(missile->FakeRoot);
    EXPECT_TRUE(missile->m_HitPlayerMap.empty());
    EXPECT_TRUE(missile->m_IgnoreHitPlayerMap.empty());
    EXPECT_EQ(MissileControl::PooledCount(prefab), 1u);
    missile->Finish(nullptr, false);
    EXPECT_EQ(MissileControl::PooledCount(prefab), 1u) << "a second finish does not pool it twice";

    MissileControl* again = Fire(prefab, "CONT0", {0, 1, 0});
    EXPECT_EQ(again, missile);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(again->NowLiveTime, 3);
    EXPECT_FLOAT_EQ(again->NowDamageDelayTime, 0.2f);
    // CONT0 hits a fighter once per life, and the target has not moved. A second hit within 0.5 s
    // needs an emptied ignore list and a damage delay of 0.2 s that has run afresh.
    Run(0.5f);
    EXPECT_EQ(Hits(target), 2u) << "the ignore list of its first life is gone";
}

TEST_F(MissileTest, APooledMissilesEffectsBelongToItAndStartAgainWithEachFlight) {
    MissileControl* prefab = Prefab("Flare");
    prefab->LiveTime = 0.3f;
    auto* glow = eng::GameObject::Create("Glow", &prefab->gameObject())->AddComponent<Game::EffectControl>();
    glow->Sound = "whoosh";
    // A clip of 5 s outlasts all three flights of about 0.6 s each, so each sound started still
    // holds its source. AudioSourceList is the stock of free sources and is therefore shorter by
    // 1, 2 and 3 in the three flights.
    eng::Engine::Current().System<eng::AudioSystem>().CreateClip("whoosh", 5);
    Game::SoundControl* sound = Game::SoundControl::Instance();
    ASSERT_TRUE(StepUntil([&] { return sound->Ready; }, 120));
    const std::size_t free = sound->AudioSourceList.size();

    MissileControl* first = nullptr;
    for (int flight = 1; flight <= 3; ++flight) {
        SCOPED_TRACE(flight);
        MissileControl* missile = Fire(prefab, "SINGLE", {0, 1, 0});
        ASSERT_NE(missile, nullptr);
        if (!first) first = missile;
        EXPECT_EQ(missile, first) << "the pool hands the same missile out again";
        Step(2, kMissileFrame);
        auto* effect = missile->gameObject().GetComponentInChildren<Game::EffectControl>(true);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->m_OwnerMissile.Get(), missile);
        EXPECT_TRUE(effect->gameObject().activeInHierarchy());
        EXPECT_EQ(effect->StartCount(), flight) << "sound, shake, life timer and bone binding start every flight";
        EXPECT_EQ(free - sound->AudioSourceList.size(), static_cast<std::size_t>(flight)) << "its sound each time";
        // Together with the two frames above this passes the life of 0.3 s, so the missile is back
        // in the pool before the next Fire.
        Run(0.5f);
        ASSERT_EQ(MissileControl::PooledCount(prefab), 1u);
    }
}

TEST_F(MissileTest, APooledParabolaMissileFiredFromAnotherHeightFlies) {
    // A rising arc that comes back to the source's height after its life: T = 1 s, UpVelocity 4.
    MissileControl* prefab = Prefab("Lob");
    prefab->UpVelocity = 4;
    prefab->Speed = 1;
    prefab->LiveTime = 1;
    // The second flight takes the missile of the first out of the pool and starts 5 higher. A
    // start height left over from the first flight would put the whole arc at the old level.
    for (const float height : {0.0f, 5.0f}) {
        SCOPED_TRACE(height);
        source->transform().SetPosition({-20, height, 0});
        Step();
        const eng::Vector3 at{-20, height + 1, 0};
        MissileControl* missile = Fire(prefab, "SINGLE", at);
        // Both values are there right after Init, before a frame has passed. The arc has to drop
        // by 1 within 1 s after starting upward at 4: -1 = 4 + a / 2 gives a = -10.
        EXPECT_FLOAT_EQ(missile->InitY, height + 1);
        // h = 1 above the source: a = 2 (-1 - 4) / 1.
        EXPECT_FLOAT_EQ(missile->UpAcceleration, -10);
        // The apex comes at t = 4 / 10 = 0.4 s, where 4 x 0.4 - 5 x 0.16 = 0.8. It is looked for
        // frame by frame, as the missile is only seen at the ends of frames.
        float top = at.y;
        // Stops with about a frame of life left, so that the position below is read in flight and
        // not after the missile was put away.
        while (missile->gameObject().activeSelf() && missile->NowLiveTime > kMissileFrame) {
            Step(1, kMissileFrame);
            top = std::max(top, missile->transform().position().y);
        }
        // The apex of y0 + 4t - 5t^2 is y0 + 0.8.
        EXPECT_NEAR(top, at.y + 0.8f, 0.05f);
        // The last step flew at t of the frame before: y = y0 + 4t - 5t^2 above the source, landing on its height.
        const float t = 1 - missile->NowLiveTime - kMissileFrame;
        EXPECT_NEAR(missile->transform().position().y, at.y + 4 * t - 5 * t * t, 0.02f);
        Run(0.2f);
        ASSERT_EQ(MissileControl::PooledCount(prefab), 1u);
    }
}

TEST_F(MissileTest, AfterTheBattleStageIsGoneFinishedMissilesAreDestroyed) {
    Game::BattleStageControl* stage = MakeStage();
    MissileControl* prefab = Prefab();
    MissileControl* missile = Fire(prefab, "SINGLE", {0, 1, 0});
    // The stage goes while the missile is still flying, so its finish falls after the end of the
    // battle.
    eng::Destroy(&stage->gameObject());
    Step();
    // A Ref turns false once its object is destroyed, which the raw pointer cannot show. The step
    // after Finish carries the destruction out.
    eng::Ref<MissileControl> ref(missile);
    missile->Finish(nullptr, true);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(MissileControl::PooledCount(prefab), 0u);
}

TEST_F(MissileTest, FollowUpsFireAtTheFinishWithTheHitFighterAndAtEachPeriod) {
    std::vector<std::tuple<MissileControl*, int, CharacterControl*>> fired;
    // Notes each follow-up: the missile it comes from, the index set on the template and the
    // fighter hit, or null.
    source->CharacterSkillControl->MissileFollowUp = [&fired](MissileControl* m, int index, CharacterControl* hit) {
        fired.emplace_back(m, index, hit);
    };
    CharacterControl* target = Fighter("Target", {0, 0, 0});
    MissileControl* prefab = Prefab();
    prefab->TriggerSkillID_OnFinish = 3;
    MissileControl* missile = Fire(prefab, "SINGLE", {0, 1, 0});
    // The hit finishes the SINGLE missile, which is a normal end, so the finish index 3 goes out
    // together with the target.
    Run(0.3f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], std::make_tuple(missile, 3, target));

    // Finished by the duplicate bookkeeping (not a normal end): nothing is fired.
    fired.clear();
    // At x 30 it touches nobody, so the call of Finish with false is the only thing that ends it.
    MissileControl* other = Fire(prefab, "SINGLE", {30, 1, 0});
    other->Finish(nullptr, false);
    EXPECT_TRUE(fired.empty());

    MissileControl* periodic = Prefab("Periodic");
    periodic->TriggerSkillID_OnTriggerPeriod = 2;
    periodic->TriggerPeriod = 0.2f;
    // Periods of 0.2 s in a life of 1 s fall at 0.2, 0.4, 0.6 and 0.8 s; one at 1.0 depends on
    // rounding, hence at least 4. This template has no finish index, so all entries carry index 2,
    // and as nobody is touched the fighter is null.
    periodic->LiveTime = 1;
    Fire(periodic, "SINGLE", {30, 1, 0});
    Run(1.1f);
    ASSERT_GE(fired.size(), 4u);
    for (const auto& [from, index, hit] : fired) {
        EXPECT_EQ(index, 2);
        EXPECT_EQ(hit, nullptr);
    }
}

TEST_F(MissileTest, ItsLifeEndsWithTheCastingTimeTheSourcesDeathOrTheSkillsEnd) {
    struct Case {
        const char* name;
        std::string row;
        bool byCastingTime;
        bool onSkillEnd;
        bool killSource;
        float livesAbout;
    };
    // The first two rows fire the same skill: its CAST_TIME of 2 s replaces the default life of 1
    // s only when DestoryByCastingTime is set. The last two rows expect the missile to end almost
    // at once, within the tolerance of two frames.
    for (const Case& c : std::vector<Case>{{"a casting time of 2 s", "CAST", true, false, false, 2.0f},
                                           {"its life", "CAST", false, false, false, 1.0f},
                                           {"its source runs no skill", "SINGLE", false, true, false, 0},
                                           {"its source died", "SINGLE", false, false, true, 0}}) {
        SCOPED_TRACE(c.name);
        MissileControl* prefab = Prefab(c.name);
        prefab->DestoryByCastingTime = c.byCastingTime;
        prefab->IsDestoryOnSkillEnd = c.onSkillEnd;
        CharacterControl* from = MakeReadyFighter("From");
        from->transform().SetPosition({40, 0, 0});
        // Fired 30 away from its source with nobody near, so that a hit cannot be what ends it.
        MissileControl* missile = Fire(prefab, c.row, {40, 1, 30}, from);
        // Health drops to 0 after Init, so the missile has to notice the death while it flies.
        if (c.killSource) from->CharacterData->HP = 0;
        const float start = Now();
        // The limit of 5 s keeps a missile that does not finish from holding the test in this
        // loop; the check below then fails.
        while (missile->gameObject().activeSelf() && Now() - start < 5)
            Step(1, kMissileFrame);
        EXPECT_NEAR(Now() - start, c.livesAbout, 2 * kMissileFrame + 1e-3f);
        eng::Destroy(&from->gameObject());
        Step();
    }
}

TEST_F(MissileTest, ABindMissileCarriesItsUserAlongFacingItsWay) {
    MissileControl* prefab = Prefab("Dash");
    prefab->Speed = 10;
    prefab->LiveTime = 0.5f;
    const eng::Quaternion east = eng::Quaternion::Euler(0, 90, 0);
    // Created directly, as Fire passes no rotation. Yaw 90 turns forward to +x, so a speed of 10
    // for 0.4 s makes about 4 of travel; the bound of 3 leaves room for lost frames.
    MissileControl* missile =
        MissileControl::CreateMissileControl(prefab, source->transform().position(), east, {1, 1, 1});
    missile->Init(source, nullptr, Game::SkillTriggerStaticData::GetStaticData("CARRY", 0));
    const float startX = source->transform().position().x;
    // Stops before the life of 0.5 s is over, while the missile still carries its user and their
    // positions have to agree.
    Run(0.4f);
    EXPECT_GT(source->transform().position().x - startX, 3.0f);
    EXPECT_NEAR(source->transform().eulerAngles().y, 90, 1);
    EXPECT_NEAR(missile->transform().position().x, source->transform().position().x, 1e-3f);
}

TEST_F(MissileTest, ABindPlayerMissileStaysWithItsUserAndSetsTheBindSpeedUntilItEnds) {
    MissileControl* prefab = Prefab("Aura");
    prefab->Speed = 4;
    prefab->ShiftPosition = {0, 0, 2};
    prefab->LiveTime = 0.5f;
    // BIND works the other way round from CARRY: the missile follows its user, and its Speed is
    // handed over as the user's MissileBindSpeed.
    MissileControl* missile = Fire(prefab, "BIND", source->transform().position());
    EXPECT_FLOAT_EQ(source->MissileBindSpeed, 4);
    // The user jumps 5 to the side; a missile that had merely started at the user would be left
    // behind.
    source->transform().SetPosition({-25, 0, 0});
    Step(2, kMissileFrame);
    const eng::Vector3 expected =
        source->transform().position() + missile->transform().rotation() * eng::Vector3{0, 0, 2};
    EXPECT_NEAR((missile->transform().position() - expected).Magnitude(), 0, 0.2f);
    // Past the life of 0.5 s. The bind speed has to be back at 0 by then, or the user would keep
    // it without a missile.
    Run(0.6f);
    EXPECT_FLOAT_EQ(source->MissileBindSpeed, 0);
}

TEST_F(MissileTest, HitSoundsOfOneMissilePlayAtMostEveryThreeTenthsOfASecond) {
    CharacterControl* target = Fighter("Target", {0, 0, 0});
    MissileControl* prefab = Prefab();
    prefab->LiveTime = 5;
    prefab->HitSoundList = {"hit"};
    // A two-second clip: every hit sound started is still on its effect channel at the end.
    eng::Engine::Current().System<eng::AudioSystem>().CreateClip("hit", 2);
    Game::SoundControl* sound = Game::SoundControl::Instance();
    ASSERT_TRUE(StepUntil([&] { return sound->Ready; }, 120));
    // Each sound started takes one free source, so the drop from this number counts the sounds.
    const std::size_t free = sound->AudioSourceList.size();
    Fire(prefab, "FAST", {0, 1, 0});
    // 19 frames with a hit in nearly every one: without the limit of 0.3 s there would be a sound
    // for each hit instead of 4.
    Run(0.95f);
    ASSERT_GE(Hits(target), 15u);
    EXPECT_EQ(free - sound->AudioSourceList.size(), 4u) << "at 0, 0.3, 0.6 and 0.9 s";
}

TEST_F(MissileTest, AMissileWithAControlAnimatorHangsUnderAFakeRootOnTheBoneAndIsReleasedByItsAnimation) {
    eng::GameObject* hand = eng::GameObject::Create("Hand", &source->gameObject());
    hand->transform().localPosition = {1, 2, 0};
    MissileControl* prefab = Prefab("Blade");
    prefab->BindBoneName = "Hand";
    prefab->ControlAnimator = prefab->gameObject().AddComponent<eng::Animator>();
    prefab->LiveTime = 2;
    MissileControl* missile = Fire(prefab, "SINGLE", {0, 0, 0});
    // A bone together with an animator gives the chain hand, fake root, missile. Without an
    // animator the missile hangs on the bone directly, as the test of the bones further down
    // shows.
    ASSERT_TRUE(missile->FakeRoot);
    EXPECT_EQ(missile->gameObject().parent(), missile->FakeRoot.Get());
    EXPECT_EQ(missile->FakeRoot->parent(), hand);
    // No shift is set on the template, so the missile sits at the hand, raised by the source's
    // radius.
    const float radius = source->Radius();
    EXPECT_NEAR(
        (missile->transform().position() - (hand->transform().position() + eng::Vector3{0, radius, 0})).Magnitude(), 0,
        1e-3f);
    Run(1.0f);
    // Sent by name, the way an animation event reaches its object. It takes the missile off the
    // bone, switches the animator off and sets the life back to the full 2 s, even though a second
    // has passed.
    missile->gameObject().SendMessage("OnDisableAnimator");
    Step();
    EXPECT_EQ(missile->gameObject().parent(), nullptr);
    EXPECT_FALSE(missile->ControlAnimator->enabled());
    EXPECT_NEAR(missile->NowLiveTime, 2, kMissileFrame + 1e-3f) << "its life starts again";
    // Finish has to remove the fake root as well, or each flight would leave an empty object on
    // the bone.
    missile->Finish(nullptr, false);
    EXPECT_FALSE(missile->FakeRoot);
}

TEST_F(MissileTest, InitPutsTheMissileOnItsCampsLayerAndShrinksAPureMover) {
    struct Case {
        CampEnum camp;
        std::string row;
        int layer;
        float radius;
    };
    // CARRY binds its user to the missile and has DMG_RATE 0, so its sphere shrinks from 1 to 0.1.
    // A new template for each row keeps the shrunken collider from being reused by another.
    for (const Case& c : std::vector<Case>{{CampEnum::PLAYER_CAMP, "SINGLE", 10, 1},
                                           {CampEnum::ENEMY_CAMP, "SINGLE", 12, 1},
                                           {CampEnum::ENEMY_CAMP, "CARRY", 12, 0.1f}}) {
        SCOPED_TRACE(c.row + std::to_string(c.layer));
        CharacterControl* from = Fighter("From", {30, 0, 30}, c.camp);
        MissileControl* missile = Fire(Prefab(), c.row, {30, 1, 35}, from);
        EXPECT_EQ(missile->gameObject().layer(), c.layer);
        EXPECT_FLOAT_EQ(missile->gameObject().GetComponent<eng::SphereCollider>()->radius(), c.radius);
        missile->Finish(nullptr, false);
        eng::Destroy(&from->gameObject());
        Step();
    }
}

TEST_F(MissileTest, ASteeringMissileTurnsTowardItsTargetAndKeepsLevelWithoutTheUpAxis) {
    for (const bool useY : {true, false}) {
        SCOPED_TRACE(useY);
        CharacterControl* target = Fighter("Target", {10, 0, 10});
        MissileControl* prefab = Prefab("Homing");
        prefab->IsFollowTarget = true;
        prefab->IsFollowTargetUseY = useY;
        prefab->FollowTargetRotationSpeed = 10;
        prefab->LiveTime = 5;
        // It starts 5 below the target and 10 before it, facing away from it.
        MissileControl* missile =
            MissileControl::CreateMissileControl(prefab, {10, -5, 0}, eng::Quaternion::Euler(0, 180, 0), {1, 1, 1});
        missile->Init(source, target, Game::SkillTriggerStaticData::GetStaticData("SINGLE", 0));
        Step(6, kMissileFrame);
        // Speed is 0, so only the turning shows. From (10, -5, 0) the target's feet lie 5 up and
        // 10 ahead, a unit direction of about (0, 0.45, 0.89); the bounds 0.3 and 0.8 leave some
        // room. Without the up axis the height difference is ignored and forward stays level.
        const eng::Vector3 forward = missile->transform().forward();
        EXPECT_GT(forward.z, 0.8f) << "it turned round toward the target";
        if (useY) {
            EXPECT_GT(forward.y, 0.3f) << "it aims up at the target";
        } else {
            EXPECT_NEAR(forward.y, 0, 1e-4f);
        }
        missile->Finish(nullptr, false);
        eng::Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(MissileTest, BonesPlaceTheMissileBoundToOrCreatedAtThem) {
    eng::GameObject* hand = eng::GameObject::Create("Hand", &source->gameObject());
    hand->transform().localPosition = {1, 2, 0};
    hand->transform().localRotation = eng::Quaternion::Euler(0, 90, 0);
    const eng::Vector3 handAt = hand->transform().position();
    struct Case {
        const char* name;
        bool bind;
        bool boneRotation;
        eng::Vector3 expected;
        float yaw;
    };
    // Shift (0, 0, 1): turned by the bone when bound (plus up by the source's radius), by the source otherwise.
    const float radius = source->Radius();
    // The hand is turned by 90 degrees, so the bound shift (0, 0, 1) becomes (1, 0, 0) and the yaw
    // is 90. A missile created at the bone takes only its position: shift and yaw follow the
    // source. With IsRefrenceBoneRotation the yaw is the bone's 90 plus the 45 given, 135, while
    // the shift still goes by the source.
    for (const Case& c :
         std::vector<Case>{{"bound", true, false, handAt + eng::Vector3{1, radius, 0}, 90},
                           {"created at", false, false, handAt + eng::Vector3{0, 0, 1}, 0},
                           {"created at, bone rotation", false, true, handAt + eng::Vector3{0, 0, 1}, 135}}) {
        SCOPED_TRACE(c.name);
        MissileControl* prefab = Prefab(c.name);
        prefab->ShiftPosition = {0, 0, 1};
        (c.bind ? prefab->BindBoneName : prefab->CreateOnBoneName) = "Hand";
        prefab->IsRefrenceBoneRotation = c.boneRotation;
        // Set in each row, but it counts only where IsRefrenceBoneRotation is on: the other rows
        // come out at 90 and 0.
        prefab->RefrenceBoneRotation = {0, 45, 0};
        MissileControl* missile = Fire(prefab, "SINGLE", {0, 0, 0});
        EXPECT_NEAR((missile->transform().position() - c.expected).Magnitude(), 0, 1e-3f);
        EXPECT_NEAR(missile->transform().eulerAngles().y, c.yaw, 0.1f);
        // Only a bound missile hangs on the hand; one created at the bone has no parent and does
        // not follow it.
        EXPECT_EQ(missile->gameObject().parent(), c.bind ? hand : nullptr);
        missile->Finish(nullptr, false);
    }
}

TEST_F(MissileTest, ScaleSpeedGrowsOrShrinksTheMissileEachPhysicsStep) {
    for (const float speed : {1.0f, -0.5f}) {
        SCOPED_TRACE(speed);
        MissileControl* prefab = Prefab();
        prefab->ScaleSpeed = speed;
        prefab->LiveTime = 5;
        MissileControl* missile = Fire(prefab, "SINGLE", {30, 1, 30});
        const int steps = 10;
        // A frame as long as a physics step gives one step each. At 0.02 s ten steps bring the
        // scale to 1 + 1 x 10 x 0.02 = 1.2, or to 0.9 at speed -0.5; the tolerance of 0.03 allows
        // for one step more or less.
        for (int i = 0; i < steps; ++i)
            Step(1, eng::Time::fixedDeltaTime());
        EXPECT_NEAR(missile->transform().localScale.x, 1 + speed * steps * eng::Time::fixedDeltaTime(), 0.03f);
        missile->Finish(nullptr, false);
    }
}

TEST_F(MissileTest, AHitOnABodyPartGoesToItsOwnerAndNamesThePart) {
    CharacterControl* boss = Fighter("Boss", {0, 0, 0});
    eng::GameObject* arm = eng::GameObject::Create("Arm", &boss->gameObject());
    // The arm is 4 to the side of the boss. The missile at x 4.5 with radius 1 reaches in to 3.5
    // only, so it touches the arm's sphere and stays clear of the body.
    arm->transform().localPosition = {4, 1, 0};
    arm->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    auto* part = arm->AddComponent<Game::CharacterControlProxy>();
    // Lets the proxy pick up the fighter it belongs to, which is checked before the missile is
    // fired.
    Step();
    ASSERT_EQ(part->CharacterControl.Get(), boss);
    MissileControl* prefab = Prefab();
    prefab->LiveTime = 2;
    Fire(prefab, "SINGLE", {4.5f, 1, 0});
    Run(0.3f);
    ASSERT_EQ(Hits(boss), 1u);
    EXPECT_EQ(boss->CharacterDamageControl->MissileHits[0].Proxy.Get(), part);
}

} // namespace
