#pragma once

#include <optional>
#include <string>

#include "core/AccountView.h"
#include "core/VersionControlManager.h"

namespace gc_test {

// An account whose readiness, level, head picture and switch text the test sets; a none switch text means the account
// model holds no account data yet, and `hasModel` false means there is no account model at all.
class FakeAccountView final : public Game::AccountView {
public:
    bool gameReady = false;
    std::optional<int> level;
    std::optional<std::string> headPic;
    std::optional<std::string> switchText = std::string();
    bool hasModel = true;

    bool GameReady() const override { return gameReady; }
    std::optional<int> Level() const override { return level; }
    std::optional<std::string> HeadPic() const override { return headPic; }
    const Game::VersionControlManager* Switches() const override { return hasModel ? &switches_ : nullptr; }

private:
    Game::VersionControlManager switches_{[this] { return switchText; }};
};

} // namespace gc_test
