/*
 * Checks what the client object GameControl offers: accessors that forward to the account model,
 * services that start empty, the permission bridge and the portal controller. The accessor tests
 * take a bare control from the fixture and swap its account model. The others call
 * GameControl::Instance, and where the result depends on a setting or service, they install it
 * beforehand. Managers are compared by address, because a separate object of the same type would
 * mean that a stale one was returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "account/AccountStartupServices.h"
#include "account/NalvexControl.h"
#include "account/UniAndroidPermission.h"
#include "account/data/AccountData.h"
#include "account/data/DataAnalysis.h"
#include "core/StartupFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/client/FakeSettings.h"

namespace {

using core_test::StartupTest;
using Game::GameControl;

// One manager accessor of the client object beside the account model's field it must return.
struct AccessorCase {
    const char* name;
    // Returning const void* lets managers of unrelated types share one case type and be compared
    // by address.
    std::function<const void*(const GameControl&)> accessor;
    std::function<const void*(const Game::AccountManager&)> field;
};

// #Accessor turns the method's name into the case name, so a failing test names the accessor. The
// two lambdas capture nothing and read the accessor's result and the raw pointer held by the
// field.
#define GC_ACCESSOR_CASE(Accessor, Field)                                                                              \
    AccessorCase {                                                                                                     \
#Accessor, [](const GameControl& c)                                                                            \
                        -> const void* { return c.Accessor(); }, [](const Game::AccountManager& a)                     \
                                                                      -> const void* { return a.Field.get(); }         \
    }

class GameControlAccessorTest : public StartupTest, public ::testing::WithParamInterface<AccessorCase> {};

TEST_P(GameControlAccessorTest, ReturnsTheManagerOfTheAccountModelHeldNow) {
    const AccessorCase& c = GetParam();
    GameControl* control = MakeBareControl();
    const void* first = c.accessor(*control);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, c.field(*control->AccountManager));

    // The login screen replaces the account model on a re-login: the accessor must not keep the old manager.
    auto old = std::move(control->AccountManager);
    // old still owns the first model, so its managers stay alive and the new ones cannot be given
    // the same addresses; without that, the EXPECT_NE below could fail on a reused address.
    control->AccountManager = std::make_unique<Game::AccountManager>();
    EXPECT_EQ(c.accessor(*control), c.field(*control->AccountManager));
    EXPECT_NE(c.accessor(*control), c.field(*old));

    // With no model the accessor must answer null instead of reaching through the empty pointer.
    // c.field is not called here, since its argument would need a model to dereference.
    control->AccountManager.reset();
    EXPECT_EQ(c.accessor(*control), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Managers, GameControlAccessorTest,
    ::testing::Values(
        GC_ACCESSOR_CASE(VersionControlManager, VersionControlManager), GC_ACCESSOR_CASE(ItemManager, ItemManager),
        GC_ACCESSOR_CASE(StageManager, StageManager), GC_ACCESSOR_CASE(SetManager, SetManager),
        GC_ACCESSOR_CASE(RoleManager, RoleManager), GC_ACCESSOR_CASE(SkillManager, SkillManager),
        GC_ACCESSOR_CASE(StarManager, StarManager), GC_ACCESSOR_CASE(GuildManager, GuildManager),
        GC_ACCESSOR_CASE(PetManager, PetManager), GC_ACCESSOR_CASE(StoreManager, StoreManager),
        GC_ACCESSOR_CASE(CustomStoreManager, CustomStoreManager), GC_ACCESSOR_CASE(FriendManager, FriendManager),
        GC_ACCESSOR_CASE(SerialNumberManager, SerialNumberManager), GC_ACCESSOR_CASE(SdkManager, SdkManager),
        GC_ACCESSOR_CASE(UnlimitedTowerManager, UnlimitedTowerManager)),
    [](const auto& testParam) { return std::string(testParam.param.name); });

#undef GC_ACCESSOR_CASE

using GameControlFieldsTest = StartupTest;

// A new AccountManager starts without AccountData, so null is the right answer after the
// replacement and the former model's data must not linger.
TEST_F(GameControlFieldsTest, AccountDataFollowsTheAccountModelHeldNow) {
    GameControl* control = MakeBareControl();
    EXPECT_EQ(control->AccountData(), nullptr);
    control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
    EXPECT_EQ(control->AccountData(), control->AccountManager->AccountData);
    control->AccountManager = std::make_unique<Game::AccountManager>();
    EXPECT_EQ(control->AccountData(), nullptr);
}

TEST_F(GameControlFieldsTest, LaterServicesStartAsNoneAndTheStatisticsRecordComesWithInit) {
    GameControl* control = GameControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->SelectDBInfo, nullptr);
    EXPECT_FALSE(control->LocalNotificationControl);
    EXPECT_FALSE(control->MobileAdsControl);
    // DataAnalysis is static, not part of one control, and has to point at the shared record once
    // Instance has made the client object.
    ASSERT_NE(GameControl::DataAnalysis, nullptr);
    EXPECT_EQ(GameControl::DataAnalysis, &Game::DataAnalysis::Instance());
}

TEST_F(GameControlFieldsTest, InstanceMakesThePermissionBridgeOnAnObjectThatASceneChangeRemoves) {
    engine->RegisterScene("Other", [](const std::string&) { return true; });
    // The account folder's platform controllers, as the shipped client installs them.
    Game::ClientServices::Current().Set<Game::PlatformBridge>(std::make_shared<Game::AccountPlatformBridge>());
    GameControl::Instance();
    eng::GameObject* bridge = engine->FindObject(Game::UniAndroidPermission::ObjectName);
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(bridge->GetComponent<Game::UniAndroidPermission>(), nullptr);

    // An eng::Ref turns false when its object is destroyed, whereas the raw bridge pointer would
    // dangle after the scene change.
    eng::Ref<eng::GameObject> kept(bridge);
    engine->LoadScene("Other");
    // The steps let the scene change and the removal of the old objects finish before the checks.
    Step();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_NE(GameControl::Existing(), nullptr);
}

// The portal controller is always there: detached without the portal edition, a component of the client object
// with it.
class GameControlNalvexTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameControlNalvexTest, HoldsAPortalControllerAttachedOnlyInThePortalEdition) {
    const bool portal = GetParam();
    auto settings = std::make_shared<Game::MiscSetting>();
    settings->CanNalvexLogin = portal;
    // The edition switch has to be in place before Instance makes the client object, or the test
    // would see the controller of the previous setting.
    gc_test::UseSetting<Game::MiscSetting>(settings);

    GameControl* control = GameControl::Instance();
    Game::NalvexControl* nalvex = control->NalvexControl();
    ASSERT_NE(nalvex, nullptr);
    EXPECT_FALSE(nalvex->isFinish);
    EXPECT_EQ(nalvex->nalvexLogin, nullptr);
    Game::NalvexControl* attached = control->gameObject().GetComponent<Game::NalvexControl>();
    if (portal) {
        EXPECT_EQ(nalvex, attached);
    } else {
        // The controller returned above is not a component of the client object here, so it must
        // also report itself as not active.
        EXPECT_EQ(attached, nullptr);
        EXPECT_FALSE(nalvex->isActiveAndEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, GameControlNalvexTest, ::testing::Bool(), [](const auto& testParam) {
    return testParam.param ? std::string("Portal") : std::string("Other");
});

} // namespace
