/*
 * Makes both default login routines finish without awaiting anything, so a start-up without
 * edition controllers is not held up.
 */
#include "core/LoginServices.h"

namespace Game {

namespace {
eng::Routine EndAtOnce() {
    co_return;
}
} // namespace

eng::Routine LoginControllers::Default::CoInitLoginChoice(GameControl&) {
    return EndAtOnce();
}

eng::Routine LoginControllers::Default::ProcessSDKLoginInfo(std::shared_ptr<LoginInfo>) {
    return EndAtOnce();
}

} // namespace Game
