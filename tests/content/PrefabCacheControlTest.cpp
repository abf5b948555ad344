#include <gtest/gtest.h>

#include <string>

#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "content/PrefabCacheControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace prefab_cache_test {

// Stand-ins for the battle's describing components.
class TestMissile : public eng::Component {
public:
    float speed = 0;
    int awakeCount = 0;
    std::string_view TypeName() const override { return "TestMissile"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override { ++awakeCount; }
};
ENG_RECORD(TestMissile, ENG_FIELD(speed))
ENG_REGISTER_COMPONENT(TestMissile)

class TestEffect : public eng::Component {
public:
    std::string_view TypeName() const override { return "TestEffect"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(TestEffect)

} // namespace prefab_cache_test

namespace {

using Game::PrefabCacheControl;
using prefab_cache_test::TestEffect;
using prefab_cache_test::TestMissile;

// One delivery: how many times the callback ran and with what.
template <class T> struct Delivery {
    int calls = 0;
    T* component = nullptr;
    std::function<void(T*)> Callback() {
        return [this](T* c) {
            ++calls;
            component = c;
        };
    }
};

class PrefabCacheControlTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    PrefabCacheControlTest() {
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<Game::CanvasControl>();
        AddMissile("Missile/Arrow", 7);
        AddMissile("Other/Arrow", 99);
        eng::Resources::AddDocument("Missile/Plain", R"({"name": "Plain"})");
        eng::Resources::AddDocument("Effect/Hit", R"({"name": "Hit", "components": [{"type": "TestEffect"}]})");
    }
    ~PrefabCacheControlTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    static void AddMissile(const std::string& path, int speed) {
        eng::Resources::AddDocument(path,
                                    R"({"name": "Arrow", "components": [{"type": "TestMissile", "fields": {"speed": )" +
                                        std::to_string(speed) + "}}]}");
    }

    template <class T> void WaitFor(const Delivery<T>& delivery) {
        ASSERT_TRUE(StepUntil([&] { return delivery.calls > 0; }, 20));
        EXPECT_EQ(delivery.calls, 1);
    }

    PrefabCacheControl& Cache() { return *PrefabCacheControl::Instance(); }

    eng::GameObject* canvas = nullptr;
};

TEST_F(PrefabCacheControlTest, LivesOnTheMainCanvasAndIsNoneWithoutOne) {
    EXPECT_EQ(&Cache().gameObject(), canvas);
    eng::Destroy(*canvas);
    Step();
    EXPECT_EQ(PrefabCacheControl::Existing(), nullptr);
    EXPECT_EQ(PrefabCacheControl::Instance(), nullptr);
}

TEST_F(PrefabCacheControlTest, AMissileIsLoadedOnceAndItsNameKeepsTheFirstFoldersMissile) {
    Delivery<TestMissile> first;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Arrow", first.Callback());
    EXPECT_EQ(first.calls, 0);
    WaitFor(first);
    ASSERT_NE(first.component, nullptr);
    EXPECT_EQ(first.component->speed, 7);
    EXPECT_EQ(first.component->gameObject().name(), "Arrow");

    Delivery<TestMissile> again;
    Cache().GetMissilePrefab<TestMissile>("Other", "Arrow", again.Callback());
    EXPECT_EQ(again.calls, 1);
    EXPECT_EQ(again.component, first.component);
}

TEST_F(PrefabCacheControlTest, TwoLoadsOfOneMissileNameEachGetTheirOwnAndTheFirstToArriveStays) {
    Delivery<TestMissile> first;
    Delivery<TestMissile> second;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Arrow", first.Callback());
    Cache().GetMissilePrefab<TestMissile>("Other", "Arrow", second.Callback());
    WaitFor(first);
    WaitFor(second);
    ASSERT_NE(first.component, nullptr);
    ASSERT_NE(second.component, nullptr);
    EXPECT_EQ(second.component->speed, 99);
    EXPECT_EQ(Cache().MissilePrefabMap.at("Arrow").Get(), first.component);
}

TEST_F(PrefabCacheControlTest, ParkedTemplatesNeverWakeButCopiesOfThemComeOutActive) {
    Delivery<TestMissile> missile;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Arrow", missile.Callback());
    WaitFor(missile);
    ASSERT_NE(missile.component, nullptr);
    EXPECT_EQ(missile.component->awakeCount, 0);
    EXPECT_FALSE(missile.component->gameObject().activeInHierarchy());

    TestMissile* copy = Game::FileSystem::InstantiateObject(missile.component);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(copy->awakeCount, 1);
    EXPECT_EQ(copy->speed, 7);
    EXPECT_EQ(copy->gameObject().name(), "Arrow(Clone)");
}

TEST_F(PrefabCacheControlTest, ATemplateWithoutTheComponentGivesNoneAndIsNotCached) {
    Delivery<TestMissile> plain;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Plain", plain.Callback());
    WaitFor(plain);
    EXPECT_EQ(plain.component, nullptr);
    EXPECT_FALSE(Cache().MissilePrefabMap.contains("Plain"));

    // The next request asks the loader again and finds what the template holds now.
    AddMissile("Missile/Plain", 3);
    Game::FileSystem::Instance()->ClearCacheMap();
    Delivery<TestMissile> again;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Plain", again.Callback());
    WaitFor(again);
    ASSERT_NE(again.component, nullptr);
    EXPECT_EQ(again.component->speed, 3);
}

TEST_F(PrefabCacheControlTest, EmptyNamesAreAnsweredAtOnceAndMissingTemplatesWithNone) {
    Delivery<TestMissile> emptyMissile;
    Delivery<TestEffect> emptyEffect;
    Cache().GetMissilePrefab<TestMissile>("Missile", "", emptyMissile.Callback());
    Cache().GetEffectPrefab<TestEffect>("", "", emptyEffect.Callback());
    EXPECT_EQ(emptyMissile.calls, 1);
    EXPECT_EQ(emptyMissile.component, nullptr);
    EXPECT_EQ(emptyEffect.calls, 1);

    Delivery<TestMissile> missing;
    Delivery<TestEffect> missingEffect;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Nope", missing.Callback());
    Cache().GetEffectPrefab<TestEffect>("", "Nope", missingEffect.Callback());
    WaitFor(missing);
    WaitFor(missingEffect);
    EXPECT_EQ(missing.component, nullptr);
    EXPECT_EQ(missingEffect.component, nullptr);
    EXPECT_TRUE(Cache().MissilePrefabMap.empty());
    EXPECT_TRUE(Cache().EffectPrefabMap.empty());
}

TEST_F(PrefabCacheControlTest, AnEffectWhoseObjectIsGoneIsLoadedAgainAndAFailedLoadKeepsTheEntry) {
    Delivery<TestEffect> first;
    Cache().GetEffectPrefab<TestEffect>("ignored", "Hit", first.Callback());
    WaitFor(first);
    ASSERT_NE(first.component, nullptr);
    Delivery<TestEffect> cached;
    Cache().GetEffectPrefab<TestEffect>("", "Hit", cached.Callback());
    EXPECT_EQ(cached.calls, 1);
    EXPECT_EQ(cached.component, first.component);

    eng::Destroy(first.component->gameObject());
    Step();
    Delivery<TestEffect> reloaded;
    Cache().GetEffectPrefab<TestEffect>("", "Hit", reloaded.Callback());
    WaitFor(reloaded);
    ASSERT_NE(reloaded.component, nullptr);
    EXPECT_EQ(Cache().EffectPrefabMap.at("Hit").Get(), reloaded.component);

    // The effect disappears from the scene and from the assets: the load fails, the entry stays where it was.
    eng::Destroy(reloaded.component->gameObject());
    eng::Resources::RemoveMemoryAsset("Effect/Hit");
    Game::FileSystem::Instance()->ClearCacheMap();
    Step();
    Delivery<TestEffect> failed;
    Cache().GetEffectPrefab<TestEffect>("", "Hit", failed.Callback());
    WaitFor(failed);
    EXPECT_EQ(failed.component, nullptr);
    EXPECT_TRUE(Cache().EffectPrefabMap.contains("Hit"));
}

TEST_F(PrefabCacheControlTest, TheEndOfTheCanvasEmptiesTheCacheAndTheNextCanvasGetsAFreshOne) {
    Delivery<TestMissile> missile;
    Cache().GetMissilePrefab<TestMissile>("Missile", "Arrow", missile.Callback());
    WaitFor(missile);
    ASSERT_NE(missile.component, nullptr);
    eng::Ref<TestMissile> parked(missile.component);

    eng::Destroy(*canvas);
    Step();
    EXPECT_EQ(PrefabCacheControl::Existing(), nullptr);
    EXPECT_FALSE(parked);

    auto* next = eng::GameObject::Create("NextCanvas");
    next->AddComponent<Game::CanvasControl>();
    EXPECT_EQ(&Cache().gameObject(), next);
    EXPECT_TRUE(Cache().MissilePrefabMap.empty());
}

} // namespace
