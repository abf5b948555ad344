#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class AccountManager;
class LevelEventStaticData;

// What the client object's per-frame work and level-up check need of the account model: its level and id, the
// level table's rows, the game time, the usage report and the number of owned roles. A client service
// (ClientServices); the account folder installs the view of the account model. Main thread only.
class AccountProgress {
public:
    static constexpr std::string_view ServiceName = "AccountProgress";
    class Default;

    virtual ~AccountProgress() = default;

    // The logged-in account's level; none while the model holds no account data or no account info.
    virtual std::optional<int> Level(AccountManager& account) = 0;
    // The logged-in account's id; none while the model holds no account data.
    virtual std::optional<std::string> ID(AccountManager& account) = 0;
    // The account level table's row for a level; none when the table lacks it.
    virtual std::shared_ptr<LevelEventStaticData> LevelRow(int level) = 0;
    // The row of the account's current level; none without account data.
    virtual std::shared_ptr<LevelEventStaticData> NowLevelRow(AccountManager& account) = 0;
    // Stores the unscaled time since start as the account model's game time (the usage report derives the play
    // time from it).
    virtual void SetGameTime(AccountManager& account, double seconds) = 0;
    // Sends the usage report ("AccountHandler.DataAnalysis").
    virtual void SendDataAnalysis(AccountManager& account) = 0;
    // The number of roles the account owns.
    virtual int OwnedRoleCount(AccountManager& account) = 0;
};

// No account model behind it: no level, id or rows, no report, no roles; the game time is only kept here.
class AccountProgress::Default : public AccountProgress {
public:
    std::optional<int> Level(AccountManager&) override { return std::nullopt; }
    std::optional<std::string> ID(AccountManager&) override { return std::nullopt; }
    std::shared_ptr<LevelEventStaticData> LevelRow(int) override { return nullptr; }
    std::shared_ptr<LevelEventStaticData> NowLevelRow(AccountManager&) override { return nullptr; }
    void SetGameTime(AccountManager&, double seconds) override { lastGameTime = seconds; }
    void SendDataAnalysis(AccountManager&) override {}
    int OwnedRoleCount(AccountManager&) override { return 0; }

    double lastGameTime = 0;
};

} // namespace Game
