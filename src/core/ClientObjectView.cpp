/*
 * Defines the no-client-object answers that need the routine host, MiscSetting or the log, so that
 * ClientObjectView.h need not include those headers.
 */
#include "core/ClientObjectView.h"

#include "core/MiscSetting.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/base/Log.h"

namespace Game {

eng::Component* ClientObjectView::Default::RoutineHost() {
    return &UiRoutineHost::Get();
}

int ClientObjectView::Default::NowLanguage() const {
    return MiscSetting::ENG;
}

void ClientObjectView::Default::ChangeLanguage(int language) {
    eng::log::Error("no client object to change the language to {}", language);
}

} // namespace Game
