/*
 * Checks whether the data folder and the stored settings can be written, and on the first failure
 * logs it and shows a box. Both checks share one flag, which ends further probing until a new run
 * clears it.
 */
#include "core/SaveFailureNotice.h"

#include <string>

#include "core/RunState.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {

bool g_told = false;

bool Tell(const std::string& why) {
    // Told once per run: a new run may tell again.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&g_told, [] { g_told = false; });
    // Set before the box is asked for, so a box that cannot be shown is logged once and not tried
    // again at the next check.
    g_told = true;
    eng::log::Error("saving: {}; nothing of this session is kept (the settings stay in memory until exit)", why);
    if (!MessageBoxControl::ShowMessage(UiText::Get(SaveFailureNotice::TitleKey),
                                        UiText::Get(SaveFailureNotice::TextKey)))
        eng::log::Error("saving: the box \"{}\" cannot be shown", SaveFailureNotice::TextKey);
    return true;
}

} // namespace

bool SaveFailureNotice::Check() {
    // After the notice this stays true without probing again, even if writing works by then.
    if (g_told) return true;
    const std::string folder = eng::Folders::PersistentData();
    std::string why;
    if (!eng::FileUtil::CanWriteInto(folder, &why))
        return Tell("the data folder \"" + folder + "\" cannot be written: " + why);
    // Reached only with a writable folder, so a folder failure is the one reported when both fail.
    return CheckSettings();
}

bool SaveFailureNotice::CheckSettings() {
    if (g_told) return true;
    const eng::StoredSettings& settings = eng::StoredSettings::Instance();
    if (!settings.CanSave()) return Tell("the stored settings \"" + settings.Path() + "\" cannot be written");
    return false;
}

bool SaveFailureNotice::Told() {
    return g_told;
}

} // namespace Game
