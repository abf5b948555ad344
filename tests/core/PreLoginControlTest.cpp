#include <gtest/gtest.h>

#include "core/client/PreLoginControl.h"
#include "core/ui/UiToolkitTest.h"
#include "engine/device/FakeJavaBridge.h"
#include "engine/device/ServicesOverride.h"
#include "engine/storage/StoredSettings.h"
#include "support/client/FakeConfirm.h"

namespace {

using Game::PreLoginControl;

// The pre-login step on a scripted Java: the API level, and a permission plug-in that grants the permission
// once it has been requested `grantAfter` times.
class PreLoginControlTest : public ui_toolkit_test::UiToolkitTest {
protected:
    PreLoginControlTest() {
        java = std::make_shared<eng::device::FakeJavaBridge>();
        services.services().SetJava(java);
        java->Script(
            PreLoginControl::PluginClass, "hasPermission",
            [this](const eng::device::JavaArgs&) -> eng::device::JavaValue { return Requests() >= grantAfter; });
        java->Script(PreLoginControl::PluginClass, "hasForeverPermission",
                     [](const eng::device::JavaArgs&) -> eng::device::JavaValue { return false; });
    }
    int Requests() const { return static_cast<int>(java->CallsTo("requestLocationPermission").size()); }
    // Runs the step to its end; returns the number of frames in which a box was open.
    int RunStep(int apiLevel) {
        java->ScriptStatic("android.os.Build$VERSION", "SDK_INT", apiLevel);
        bool done = false;
        canvasObject->AddComponent<Marker>()->StartCoroutine(
            PreLoginControl::ProcessPreLogin(*main, [&] { done = true; }));
        int boxes = 0;
        for (int frame = 0; frame < 2000 && !done; ++frame) {
            if (CountUnder<Game::MessageBoxControl>(*canvasObject, false) > 0) ++boxes; // frames with a box open
            Step(1, 0.1f);
        }
        EXPECT_TRUE(done);
        return boxes;
    }
    class Marker final : public eng::Component {};

    eng::StoredSettings::Scope stored;
    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeJavaBridge> java;
    int grantAfter = 1;
};

TEST_F(PreLoginControlTest, BelowAndroid6NothingIsAsked) {
    grantAfter = 100;
    EXPECT_EQ(RunStep(22), 0);
    EXPECT_EQ(Requests(), 0);
}

TEST_F(PreLoginControlTest, OnAndroid6ThePermissionIsRequestedAgainWithoutABoxUntilGranted) {
    grantAfter = 3;
    EXPECT_EQ(RunStep(23), 0);
    EXPECT_EQ(Requests(), 3);
}

TEST_F(PreLoginControlTest, OnFirstStartTheExplanationBoxComesBeforeTheRequestAndIsRemembered) {
    gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    EXPECT_GT(RunStep(30), 0);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(PreLoginControl::PermissionKey, 0), 1);
}

} // namespace
