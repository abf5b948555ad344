/*
 * Checks a component that hides its object when the account's switch for it is off. It waits,
 * leaving the object visible, until an account text exists, and then decides within a frame. The
 * tests change the text through a reference into the fake account and step the engine to let the
 * component act. Hiding is not undone by a later text; the object has to be enabled again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/BaseBitData.h"
#include "core/VersionControlManager.h"
#include "core/VersionVisibleControl.h"
#include "engine/core/GameObject.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeAccountView.h"

using Game::VersionControlManager;
using Game::VersionVisibleControl;

namespace {

// An account model whose switch text the test sets; none means no account data yet.
class VersionVisibleControlTest : public gc_test::ClientTest {
protected:
    // The account starts without a text and is registered before a test creates its first gated
    // object.
    VersionVisibleControlTest() {
        account->switchText = std::nullopt;
        services.Set<Game::AccountView>(account);
    }

    static std::string Bits(std::initializer_list<int> bits) {
        Game::BaseBitData data;
        for (int bit : bits) {
            data.SetIndex(bit);
        }
        return data.BitString();
    }

    // The object is inactive while the component is added, so VersionCheck is already filled in
    // when activation starts the component.
    eng::GameObject* MakeGated(const std::string& versionCheck) {
        auto* object = eng::GameObject::Create("Gated");
        object->SetActive(false);
        object->AddComponent<VersionVisibleControl>()->VersionCheck = versionCheck;
        object->SetActive(true);
        return object;
    }

    // Must be declared before switches, which binds to a field of this object during construction.
    std::shared_ptr<gc_test::FakeAccountView> account = std::make_shared<gc_test::FakeAccountView>();
    std::optional<std::string>& switches = account->switchText;
};

// Five frames without a text show that waiting is not taken for "off". Once bits 1 and 9 arrive, a
// single frame is enough to hide the object for 3.
TEST_F(VersionVisibleControlTest, WaitsForTheAccountThenHidesTheObjectWhoseSwitchIsOff) {
    eng::GameObject* gated = MakeGated("3");
    Step(5);
    EXPECT_TRUE(gated->activeSelf());

    switches = Bits({1, 9});
    Step();
    EXPECT_FALSE(gated->activeSelf());
}

TEST_F(VersionVisibleControlTest, NoAccountModelAtAllKeepsWaiting) {
    account->hasModel = false;
    eng::GameObject* gated = MakeGated("3");
    Step(5);
    EXPECT_TRUE(gated->activeSelf());
}

struct GateCase {
    const char* versionCheck;
    bool visible;
};

class VersionVisibleGateTest : public VersionVisibleControlTest, public ::testing::WithParamInterface<GateCase> {};

// An empty check leaves the object visible, while one that is not a number hides it like an unset
// bit.
TEST_P(VersionVisibleGateTest, DecidesByTheAccountsSwitch) {
    switches = Bits({1, 9});
    eng::GameObject* gated = MakeGated(GetParam().versionCheck);
    Step();
    EXPECT_EQ(gated->activeSelf(), GetParam().visible) << "VersionCheck \"" << GetParam().versionCheck << "\"";
}

INSTANTIATE_TEST_SUITE_P(Switches, VersionVisibleGateTest,
                         ::testing::Values(GateCase{"", true}, GateCase{"9", true}, GateCase{"3", false},
                                           GateCase{"abc", false}));

TEST_F(VersionVisibleControlTest, AnEmptySwitchTextHidesEveryGatedObjectButTheUngated) {
    // An empty text counts as account data, unlike std::nullopt, so the component decides instead
    // of waiting on.
    switches = std::string();
    eng::GameObject* gated = MakeGated("1");
    eng::GameObject* ungated = MakeGated("");
    Step();
    EXPECT_FALSE(gated->activeSelf());
    EXPECT_TRUE(ungated->activeSelf());
}

TEST_F(VersionVisibleControlTest, AHiddenObjectIsTestedAgainOnlyWhenSomethingEnablesIt) {
    switches = Bits({1});
    eng::GameObject* gated = MakeGated("9");
    Step();
    ASSERT_FALSE(gated->activeSelf());

    switches = Bits({1, 9});
    // Bit 9 is now on, but the hidden object does not look again by itself.
    Step(3);
    EXPECT_FALSE(gated->activeSelf());
    gated->SetActive(true);
    // The frame is needed for the new decision; straight after SetActive the object would be
    // active whatever the switch says.
    Step();
    EXPECT_TRUE(gated->activeSelf());
}

} // namespace
