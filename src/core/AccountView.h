#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

class VersionControlManager;

// What the client core and its widgets read of the logged-in account: whether the client has finished logging in,
// the account's level, its own head picture and its feature switches. A client service (ClientServices); the account
// folder installs the view of the client object's account model. Main thread only.
class AccountView {
public:
    static constexpr std::string_view ServiceName = "AccountView";
    class Default;

    virtual ~AccountView() = default;

    // The client object reports the login finished (GameReady).
    virtual bool GameReady() const = 0;
    // The account's level; none while no account is loaded.
    virtual std::optional<int> Level() const = 0;
    // The account's own head-picture id; none while no account is loaded.
    virtual std::optional<std::string> HeadPic() const = 0;
    // The switches of the account model; null while there is no account model. The manager itself tells whether
    // account data has arrived (HasAccountData).
    virtual const VersionControlManager* Switches() const = 0;
};

// No account: not ready, no level, no head picture, no switches.
class AccountView::Default final : public AccountView {
public:
    bool GameReady() const override { return false; }
    std::optional<int> Level() const override { return std::nullopt; }
    std::optional<std::string> HeadPic() const override { return std::nullopt; }
    const VersionControlManager* Switches() const override { return nullptr; }
};

} // namespace Game
