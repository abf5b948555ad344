#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "core/CustomSetting.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/EffectControl.h"
#include "presentation/SoundControl.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::EffectControl;
using Game::MissileControl;

constexpr const char* HitFxBang = "Effect/FX_Bang";
constexpr const char* HitFxOwn = "Effect/FX_Own";
constexpr const char* HitFxShort = "Effect/FX_Short";
constexpr const char* HitFxShortOwn = "Effect/FX_ShortOwn";

// Hits of missiles whose hit effect is "FX_Bang" (the critical one "FX_BangCrit"), on fighters
// whose own hit effect is "Effect/FX_Own"; these effects last 10 s, the "FX_Short" ones 0.2 s.
class HitEffectTest : public combat_test::FighterTest {
protected:
    // The template "Effect/FX_Loud", whose effect sounds "boom", and the sound control once it is ready (null if it
    // never gets ready).
    Game::SoundControl* LoudEffectAndSound() {
        eng::Resources::AddDocument("Effect/FX_Loud", R"({"name": "FX_Loud", "components": [{"type": "EffectControl",
                                        "fields": {"LiveTime": 10, "Sound": "boom"}}]})");
        eng::Engine::Current().System<eng::AudioSystem>().CreateClip("boom", 5);
        Game::SoundControl* sound = Game::SoundControl::Instance();
        return StepUntil([&] { return sound->Ready; }, 120) ? sound : nullptr;
    }
    HitEffectTest() {
        Game::CustomSetting().SetIsShowEffect(true);
        for (const char* path : {HitFxBang, HitFxOwn, "Effect/FX_BangCrit", HitFxShort, HitFxShortOwn}) {
            const float life = std::string(path).find("Short") != std::string::npos ? 0.2f : 10.0f;
            const std::string name = std::string(path).substr(std::string("Effect/").size());
            eng::Resources::AddDocument(path,
                                        R"({"name": ")" + name +
                                            R"(", "components": [{"type": "EffectControl", "fields": {"LiveTime": )" +
                                            std::to_string(life) + "}}]}");
        }
        Game::SkillStaticData::InitStaticData("ID,TYPE\nHIT,8\n", true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DMG_CONSTANT\nHIT,0,10\n", true);
        MakeStage();
        source = MakeReadyFighter("Source");
    }
    ~HitEffectTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    CharacterControl* Target(const std::string& name, const std::string& ownEffect = {}) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->HitEffect = ownEffect;
        fighter->Init(Data("STILL"), CampEnum::ENEMY_CAMP, true);
        return fighter;
    }
    MissileControl* Missile(const char* effect = HitFxBang) {
        auto* holder = eng::GameObject::Create("HitFxHolder");
        holder->SetActive(false);
        auto* prefab = eng::GameObject::Create("Shot", holder)->AddComponent<MissileControl>();
        prefab->Speed = 0;
        prefab->ExplosionEffectPrefab = std::string(effect).substr(std::string("Effect/").size()); // by name
        prefab->CriticalExplosionEffectPrefab = "FX_BangCrit";
        MissileControl* missile = MissileControl::CreateMissileControl(prefab, {0, 1, -2}, {}, {1, 1, 1});
        missile->Init(source, nullptr, Game::SkillTriggerStaticData::GetStaticData("HIT", 0));
        return missile;
    }
    std::vector<EffectControl*> Effects(const std::string& path, bool includeInactive = false) {
        std::vector<EffectControl*> out;
        for (EffectControl* effect : engine->FindObjectsOfType<EffectControl>(includeInactive))
            if (const std::string& made = effect->gameObject().name();
                path == "Effect/" + made || path + "(Clone)" == "Effect/" + made)
                out.push_back(effect);
        return out;
    }

    CharacterControl* source = nullptr;
};

TEST_F(HitEffectTest, OneMissileMakesAtMostFourHitEffects) {
    MissileControl* missile = Missile();
    for (int i = 0; i < 5; ++i)
        Target("Target" + std::to_string(i))->CharacterDamageControl->OnMissileHit(missile, nullptr);
    EXPECT_EQ(Effects(HitFxBang).size(), 4u);
    EXPECT_EQ(missile->NowEffectCount, 4);
}

TEST_F(HitEffectTest, ATemplateAndTheFightersOwnEffectKeepTheirIntervalsOnOneFighter) {
    CharacterControl* target = Target("Target", HitFxOwn);
    struct Case {
        float at; // seconds after the first hit
        std::size_t explosions;
        std::size_t own;
    };
    // At 0.85 s the fighter's own effect is due, but the explosion's gate is shut, and then nothing but the
    // explosion's sound happens.
    const Case cases[] = {{0, 1, 1}, {0.5f, 1, 1}, {0.6f, 2, 1}, {0.85f, 2, 1}, {1.2f, 3, 2}};
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Step(static_cast<int>((c.at - now) / 0.05f + 0.5f), 0.05f);
        now = c.at;
        target->CharacterDamageControl->OnMissileHit(Missile(), nullptr); // a fresh missile each time
        EXPECT_EQ(Effects(HitFxBang).size(), c.explosions);
        EXPECT_EQ(Effects(HitFxOwn).size(), c.own);
    }
}

TEST_F(HitEffectTest, MissesAndSwitchedOffEffectsMakeNone) {
    CharacterControl* target = Target("Target", HitFxOwn);
    target->CharacterAnimatorControl()->InvincibilityTime = 100; // every hit misses
    target->CharacterDamageControl->OnMissileHit(Missile(), nullptr);
    EXPECT_TRUE(Effects(HitFxBang).empty());
    target->CharacterAnimatorControl()->InvincibilityTime = -1;
    Game::CustomSetting().SetIsShowEffect(false);
    target->CharacterDamageControl->OnMissileHit(Missile(), nullptr);
    EXPECT_TRUE(Effects(HitFxBang).empty());
    EXPECT_TRUE(Effects(HitFxOwn).empty());
}

// Past a shut gate only the effect's sound plays, and only while effects show: the switch decides on every hit,
// also once the effect's sound is known.
TEST_F(HitEffectTest, AShutGatePlaysTheEffectsSoundOnlyWhileEffectsShow) {
    Game::SoundControl* sound = LoudEffectAndSound();
    ASSERT_TRUE(sound);
    CharacterControl* target = Target("Target");
    target->CharacterDamageControl->OnMissileHit(Missile("Effect/FX_Loud"), nullptr);
    ASSERT_EQ(Effects("Effect/FX_Loud").size(), 1u) << "the first hit opens the gate; it is shut for 0.55 s after";
    Step(2); // past the clip's replay guard
    const std::size_t free = sound->AudioSourceList.size();
    struct Case {
        bool effectsShown;
        std::size_t soundsPlayed; // since the first hit
    };
    const Case cases[] = {{false, 0}, {true, 1}, {false, 1}, {true, 2}, {true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.effectsShown << ", sounds " << c.soundsPlayed);
        Game::CustomSetting().SetIsShowEffect(c.effectsShown);
        target->CharacterDamageControl->OnMissileHit(Missile("Effect/FX_Loud"), nullptr); // a fresh missile each time
        Step(2); // a clip asked for again within its replay guard does not start again
        EXPECT_EQ(free - sound->AudioSourceList.size(), c.soundsPlayed);
        EXPECT_EQ(Effects("Effect/FX_Loud").size(), 1u);
    }
}

// Two templates taking turns on one fighter: each keeps its own gate, and past a shut gate each its own sound (the
// gate's entry and the sound's answer last asked for are kept by the template's name).
TEST_F(HitEffectTest, TwoTemplatesInTurnKeepTheirOwnGatesAndSounds) {
    Game::SoundControl* sound = LoudEffectAndSound();
    ASSERT_TRUE(sound);
    CharacterControl* target = Target("Target");
    target->CharacterDamageControl->OnMissileHit(Missile(HitFxBang), nullptr);
    target->CharacterDamageControl->OnMissileHit(Missile("Effect/FX_Loud"), nullptr);
    ASSERT_EQ(Effects(HitFxBang).size(), 1u) << "each template's first hit opens its own gate";
    ASSERT_EQ(Effects("Effect/FX_Loud").size(), 1u);
    Step(2, 0.05f);   // past the clip's replay guard
    float now = 0.1f; // seconds since the first hits
    const std::size_t free = sound->AudioSourceList.size();
    struct Case {
        float at; // seconds after the first hits
        const char* effect;
        std::size_t bangs;
        std::size_t louds;
        std::size_t soundsPlayed; // since the first hits
    };
    // FX_Bang has no sound, FX_Loud's plays when it shows and past its shut gate; each gate is shut for 0.55 s after
    // its template showed; each hit is followed by 0.1 s (the clip's replay guard), so the hits "at 0.3" come at
    // 0.3, 0.4 and 0.5 s.
    const Case cases[] = {{0.3f, HitFxBang, 1, 1, 0}, {0.3f, "Effect/FX_Loud", 1, 1, 1},
                          {0.3f, HitFxBang, 1, 1, 1}, {0.6f, "Effect/FX_Loud", 1, 2, 2},
                          {0.6f, HitFxBang, 2, 2, 2}, {0.9f, "Effect/FX_Loud", 2, 2, 3},
                          {0.9f, HitFxBang, 2, 2, 3}, {1.0f, "Effect/FX_Loud", 2, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " s, " << c.effect);
        if (c.at > now + 0.01f) {
            const int frames = static_cast<int>((c.at - now) / 0.05f + 0.5f);
            Step(frames, 0.05f);
            now += static_cast<float>(frames) * 0.05f;
        }
        target->CharacterDamageControl->OnMissileHit(Missile(c.effect), nullptr); // a fresh missile each time
        EXPECT_EQ(Effects(HitFxBang).size(), c.bangs);
        EXPECT_EQ(Effects("Effect/FX_Loud").size(), c.louds);
        Step(2, 0.05f);
        now += 0.1f;
        EXPECT_EQ(free - sound->AudioSourceList.size(), c.soundsPlayed);
    }
}

TEST_F(HitEffectTest, AnEndedEffectGoesBackToItsMissileOrFighterAndIsReused) {
    CharacterControl* target = Target("Target", HitFxShortOwn);
    MissileControl* missile = Missile(HitFxShort);
    target->CharacterDamageControl->OnMissileHit(missile, nullptr);
    const std::vector<EffectControl*> explosion = Effects(HitFxShort);
    const std::vector<EffectControl*> own = Effects(HitFxShortOwn);
    ASSERT_EQ(explosion.size(), 1u);
    ASSERT_EQ(own.size(), 1u);

    Step(20, 0.05f); // past the effects' 0.2 s and both gates
    EXPECT_TRUE(Effects(HitFxShort).empty()) << "ended effects wait inactive";
    ASSERT_EQ(missile->CacheExplosionEffects.size(), 1u);
    EXPECT_EQ(missile->CacheExplosionEffects[0].Get(), explosion[0]);
    ASSERT_EQ(target->CharacterDamageControl->CacheHitEffects.size(), 1u);

    target->CharacterDamageControl->OnMissileHit(missile, nullptr);
    EXPECT_EQ(Effects(HitFxShort), explosion) << "the missile's cached effect is shown again";
    EXPECT_EQ(Effects(HitFxShortOwn), own) << "the fighter's cached hit effect is shown again";
    EXPECT_EQ(Effects(HitFxShort, true).size(), 1u);
    EXPECT_TRUE(target->CharacterDamageControl->CacheHitEffects.empty());
}

TEST_F(HitEffectTest, CollectEffectsStopOnDemandAndCachedEffectsGoWithTheFighter) {
    CharacterControl* target = Target("Target", HitFxShortOwn);
    auto* damage = target->CharacterDamageControl.Get();
    auto* collect = eng::GameObject::Create("Collect")->AddComponent<EffectControl>();
    damage->CacheCollectSkillEffectMap["Collect"] = collect;
    damage->StopAllCollectEffect();
    Step();
    EXPECT_FALSE(damage->CacheCollectSkillEffectMap["Collect"]) << "destroyed";
    EXPECT_EQ(damage->CacheCollectSkillEffectMap.size(), 1u) << "the map keeps its entries";

    damage->OnMissileHit(Missile(), nullptr);
    Step(20, 0.05f);
    ASSERT_EQ(damage->CacheHitEffects.size(), 1u);
    eng::Ref<EffectControl> cached = damage->CacheHitEffects[0];
    eng::Destroy(&target->gameObject());
    Step();
    EXPECT_FALSE(cached) << "a fighter's waiting hit effects go with it";
}

} // namespace
