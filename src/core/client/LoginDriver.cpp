/*
 * Serves as the fallback login driver: GameReady is set during the call itself, and the returned
 * routine ends without waiting.
 */
#include "core/LoginDriver.h"

#include "core/model/GameControl.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
eng::Routine EndWithoutLogin() {
    co_return;
}
} // namespace

eng::Routine LoginDriver::Default::CoInitLogin(GameControl& control) {
    eng::log::Warning("no login driver installed: start-up ends without a login");
    control.GameReady = true;
    return EndWithoutLogin();
}

} // namespace Game
