#pragma once

#include <memory>
#include <utility>

#include "core/ClientServices.h"

namespace gc_test {

// The settings assets (MiscSetting, NetworkSetting, EditionKeySetting, SocialSettings, NotificationSettings,
// DebugInfoSetting) are read at first use and kept with the current client services. A test gives the current
// set (its own: ClientTest, FreshClientServices) its own asset in place of the one read from the resources; it
// ends with that set. `T::Instance()` answers it from then on.
//
//     auto& misc = gc_test::UseSetting<Game::MiscSetting>();   // the initial values, not the asset
//     misc.UsePreLoad = true;
template <class T> T& UseSetting(std::shared_ptr<T> setting) {
    T& used = *setting;
    Game::ClientServices::Current().Set<T>(std::move(setting));
    return used;
}
template <class T> T& UseSetting(T setting = T()) {
    return UseSetting<T>(std::make_shared<T>(std::move(setting)));
}

// Forgets the current set's asset, so that the next `T::Instance()` reads it from the resources again.
template <class T> void ReadSettingAgain() {
    Game::ClientServices::Current().Set<T>(std::shared_ptr<T>());
}

} // namespace gc_test
