/*
 * Start-up's check without patches: it reports its progress, then has the running version read
 * from a built-in text.
 */
#include "core/PatchSteps.h"

#include "core/StartupClient.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Game {

eng::Routine PatchSteps::Default::LoadInitServerSetting(StartupClient& control) {
    control.SetInitLoadProgress(0.14f);
    control.ResetVersion(true);
    co_return;
}

void PatchSteps::Default::ResetVersion(StartupClient& control, bool) {
    auto text = eng::Resources::LoadText("Version");
    std::string version = text ? text->text() : std::string();
    // Strips the text's trailing line ends and spaces, so "1.2\r\n" gives "1.2".
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
        version.pop_back();
    // An empty version is only logged and still set.
    if (version.empty()) eng::log::Warning("built-in text \"Version\" is missing or empty");
    control.SetRunningVersion(version);
}

} // namespace Game
