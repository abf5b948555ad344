#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Game {

class AccountData;
class AccountInfoList;
class AccountManager;
class HttpClient;
class LoginInfo;

// A test-account driver: its own account root (never the client's current one) talking to a game server through
// a plain synchronous HTTP client, for test programs that make accounts and set them up with the GM requests.
// It touches no screen and writes its outcome lines to standard output; nothing in the client makes one.
//
// Construction may happen on several threads at once: the design tables and the short-key map are process-wide,
// so their one-time load runs under InitLock. The tables are read synchronously from the resources folder (the
// client's own table load runs engine routines on the main thread, which a driver on another thread has not).
// Everything else runs on the thread that uses the driver; one driver is used by one thread at a time.
class AccountTetsHelper {
public:
    using ClientFactory = std::function<std::shared_ptr<HttpClient>(const std::string& serverAddress)>;
    using ListCallback = std::function<void(std::shared_ptr<AccountInfoList>)>;

    static constexpr const char* SetAccountCreateTimeRoute = "GMHandler.GMSetAccountCreateTime";
    static constexpr const char* AddHourKey = "AddHour";
    static constexpr const char* AccountIdKey = "AID";
    static constexpr const char* NewAccountText = "取得帳號OK:";

    // Supplies the HTTP client for an address (tests); unset, or giving none, a plain client is made.
    static inline ClientFactory HttpClientFactory;
    // Guards the one-time load of the tables and short keys, for every driver of the process.
    static inline std::mutex InitLock;

    // `serverAddress` is host and port. Loads the tables when no table load has started in the process yet and
    // the short keys when the key map is empty, then gives the root its HTTP client.
    explicit AccountTetsHelper(const std::string& serverAddress);
    ~AccountTetsHelper();
    AccountTetsHelper(const AccountTetsHelper&) = delete;
    AccountTetsHelper& operator=(const AccountTetsHelper&) = delete;

    // Reads "StaticData/JsonKey" of the resources folder into the short-key map (logged when missing).
    static void InitJsonKey();

    // The account data of its root; none before a login or while a re-query is on its way.
    std::shared_ptr<Game::AccountData> AccountData() const;
    AccountManager& Account() { return *account_; }

    // Logs in; the callback gets the reply's account list (none when the reply was one account or an error).
    void CreateNewAccount(LoginInfo info, ListCallback callback);
    // Logs in with no account id on the server `dbid`, so the server makes a new account; prints the error's text
    // or NewAccountText and the new account's id.
    void CreateNewAccount(const std::string& dbid);
    // Drops the held account data and logs that account in again as a new session; the reply replaces the data.
    // Logged and nothing sent while no account is held.
    void RequeryAccount();

    // Every held equipment item to its highest level (for the account's feature switches), or to `level`: one
    // level request per item, all sent, results ignored.
    void SetAllEquipItemToMaxLevel();
    void SetAllEquipItemToLevel(int level);

    void GMAddMoney(int amount);
    void GMAddItem(const std::string& itemId, int count);
    void GMAddGold(int amount);
    void GMSetEnergy(int value);
    // Not available to the driver: does nothing.
    void GMAddPoint(int potentialPoints, int soulPoints);
    // Moves the account's creation time by `hours`; whatever the reply, re-queries the account, then calls back
    // with true when the request succeeded and false when it reported an error. Without an account nothing is
    // sent and the callback gets false.
    void GMSetAccountCreateTime(int hours, std::function<void(bool)> callback);

private:
    template <class Level> void SetEquipLevels(Level level);

    std::unique_ptr<AccountManager> account_;
};

} // namespace Game
