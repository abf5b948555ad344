#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/ui/Panel.h"
#include "engine/base/Log.h"

namespace gc_test {

// While it lives, a screen that asks for a manager the account model does not hold (the panel base logs it) fails
// the running test, unless the test expects it (Expect()): a screen test opens its screens with what they need.
class MissingManagerCheck {
public:
    MissingManagerCheck()
        : listener_(eng::log::AddListener([this](eng::log::Level level, std::string_view message) {
              if (level == eng::log::Level::Error && !expected_ &&
                  message.find(Game::panel_detail::MissingManagerText) != std::string_view::npos)
                  ADD_FAILURE() << "a screen asked for a missing manager: " << message;
          })) {}
    ~MissingManagerCheck() { eng::log::RemoveListener(listener_); }
    MissingManagerCheck(const MissingManagerCheck&) = delete;
    MissingManagerCheck& operator=(const MissingManagerCheck&) = delete;

    // For a test about a screen without its manager (after a logout): the error is expected, not a failure.
    void Expect() { expected_ = true; }

private:
    int listener_;
    bool expected_ = false;
};

} // namespace gc_test
