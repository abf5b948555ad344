#pragma once

#include "core/AccountView.h"

namespace Game {

// The account view of the client object's account model, read at call time so that a re-login (a new model) or a
// new login reply is seen at once.
class AccountModelView final : public AccountView {
public:
    bool GameReady() const override;
    std::optional<int> Level() const override;
    std::optional<std::string> HeadPic() const override;
    const VersionControlManager* Switches() const override;
};

} // namespace Game
