#include "core/ContentWiring.h"

#include "content/ContentHooks.h"
#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

namespace {
// The exit status of a quit the client asks for after a fatal box.
constexpr int kFatalExitCode = 1;
} // namespace

void InstallContentHooks() {
    ContentHooks::IsAssetBundleMode = [] {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->IsAssetBundleMode();
    };
    ContentHooks::OnFatal = [](const std::string& messageKey) {
        eng::log::Error("start-up cannot go on: {}", messageKey);
        auto quit = [](auto) { eng::device::Services::Get().application().Quit(kFatalExitCode); };
        if (!MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Title"), UiText::Get(messageKey), quit, true)) {
            // No box could be shown: quit at once rather than hang behind nothing.
            eng::device::Services::Get().application().Quit(kFatalExitCode);
        }
    };
}

} // namespace Game
