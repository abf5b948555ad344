#pragma once

#include <functional>

namespace Game {

class AccountData;
class AccountManager;
class BaseBitData;

// The account's tutorial progress: a bit set of completed tutorial ids in AccountData.TeachingData.Progress (bit
// i set: tutorial i is done). Holds no state of its own; every query reads the account record again.
class TeachingManager {
public:
    static constexpr const char* SaveTeachingRoute = "TeachingHandler.SaveTeaching";
    static constexpr const char* GmSetOneTeachingRoute = "TeachingHandler.GmSetOneTeaching";
    static constexpr const char* GmSetTeachingRoute = "TeachingHandler.GmSetTeaching";
    static constexpr const char* AIDKey = "AID";
    static constexpr const char* TeachIDKey = "TeachID";
    // NowProgressID looks at the ids 1 to this.
    static constexpr int ProgressIDLimit = 99;

    explicit TeachingManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    TeachingManager(const TeachingManager&) = delete;
    TeachingManager& operator=(const TeachingManager&) = delete;

    // False while the account has no record.
    bool IsComplated(int inID) const;
    // Marks the tutorial complete: sends the save, then at once sets the local bit (so every later query sees it
    // done while the request is in flight, and also when it fails). The callback runs on the reply, whatever it is.
    void SaveTeaching(int inID, std::function<void()> inCallback);
    // The largest n such that the ids 1 to n are all complete (ids 1 to 99 looked at); 0 when id 1 is not, and
    // also 0 when all of 1 to 99 are.
    int NowProgressID() const;
    // Whether the progress reaches the table's last tutorial.
    bool IsAllTeachingEnd() const;
    // Test command: makes the tutorial playable again (clears its bit after a successful reply). The callback runs
    // in every case.
    void GmSetOneTeaching(int inID, std::function<void()> inCallback);
    // Test command: after a successful reply the progress is exactly the ids 0 to inID. The callback runs in every
    // case.
    void GmSetTeaching(int inID, std::function<void()> inCallback);

    // The account record of the owning model; null before login.
    Game::AccountData* AccountData() const;

    // The account model that owns this manager.
    AccountManager& Account;

private:
    // Sends a test command; `apply` runs on a reply that is an object without an error, then the callback.
    void SendGm(const char* route, int inID, std::function<void()> apply, std::function<void()> inCallback);
    void WriteProgress(const BaseBitData& bits) const;
};

} // namespace Game
