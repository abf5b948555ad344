/*
 * Fills the content layer's hooks and the start-up's step slots with small lambdas, through which
 * content code reaches the client object and the message boxes. The hooks look GameControl up on
 * every call and keep no pointer to it, so they can be installed before it exists. The steps hand
 * over to AssetBundleControl and StaticDataControl.
 */
#include "core/ContentWiring.h"

#include "content/AssetBundleControl.h"
#include "content/ContentHooks.h"
#include "content/GamePatchHelper.h"
#include "content/Languages.h"
#include "content/StaticDataControl.h"
#include "core/GameControl.h"
#include "core/StartupSteps.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

namespace {
// The exit status of a quit the client asks for after a fatal box.
constexpr int kFatalExitCode = 1;

// A routine that finishes on its first step without yielding. Steps with nothing to do return it,
// so that their caller can run the result like any other routine and needs no check for an empty
// one.
eng::Routine EndAtOnce() { co_return; }
} // namespace

void InstallContentHooks() {
    // Patch unpacking runs on the client object while it is active, so that it ends with the client.
    GamePatchHelper::RoutineHost = []() -> eng::Component* {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->isActiveAndEnabled() ? control : nullptr;
    };
    // Looked up on each call; without a client object the answer is false, the same as outside
    // package mode.
    ContentHooks::IsAssetBundleMode = [] {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->IsAssetBundleMode();
    };
    ContentHooks::OnFatal = [](const std::string& messageKey) {
        eng::log::Error("start-up cannot go on: {}", messageKey);
        // Ignores the box's answer, so whatever the box reports back leads to the same quit.
        auto quit = [](auto) { eng::device::Services::Get().application().Quit(kFatalExitCode); };
        if (!MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Title"), UiText::Get(messageKey), quit, true)) {
            // No box could be shown: quit at once rather than hang behind nothing.
            eng::device::Services::Get().application().Quit(kFatalExitCode);
        }
    };
}

void InstallContentSteps(StartupSteps& steps) {
    steps.CoInitStreaming = []() -> eng::Routine {
        AssetBundleControl* control = AssetBundleControl::Instance();
        if (control == nullptr) return EndAtOnce();
        return control->CoInitStreaming();
    };
    steps.InitLanguagesText = [](int language, bool force, bool builtIn) -> eng::Routine {
        // The loader takes a known language, not a number, so an unknown number ends the step
        // here.
        auto known = LanguageInfo::FromNumber(language);
        if (!known) {
            eng::log::Warning("language {} is not known; texts stay as they are", language);
            return EndAtOnce();
        }
        return StaticDataControl::InitLanguagesText(*known, force, builtIn);
    };
    steps.SetTableGameArea = [](GameArea area) { StaticDataControl::GameArea = static_cast<int>(area); };
    steps.LoadAssetBundleStaticDataByAll = [](std::function<void(float)> progress) {
        return StaticDataControl::LoadAssetBundleStaticDataByAll(false, std::move(progress));
    };
    steps.InitAllStaticData = [](bool force) { StaticDataControl::InitAllStaticData(force); };
    steps.IsStaticDataFinish = [] { return StaticDataControl::IsFinish(); };
}

} // namespace Game
