#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace devserver {

// One account of the development server.
struct DevAccount {
    std::string id;
    std::string dbid = "1";
    std::string name; // empty: the player has not chosen one yet
    std::string cuid;
    std::string session;
    int level = 1;
    int money = 0;
    int freeGold = 0;
    int energy = 60;
    std::int64_t playTime = 0; // seconds reported by the usage statistics
    std::string deviceModel;   // from the last device report
};

// One "AccountHandler.LoginLog" entry.
struct DevLoginStep {
    std::string deviceId;
    std::string step;
};

// The development server's in-memory state, seeded so that runs repeat: one known account, account ids counted
// up from it, session ids from a seeded generator. Not thread-safe: the server serialises the handlers.
class DevStore {
public:
    static constexpr const char* KnownAccountID = "100001";
    static constexpr const char* KnownAccountName = "Tester";

    explicit DevStore(unsigned seed = 1);

    DevAccount* Find(const std::string& id);
    // A new account without a name on the given server id.
    DevAccount& Create(const std::string& dbid);
    std::string NewSession();
    std::size_t AccountCount() const { return accounts_.size(); }

    std::vector<DevLoginStep> loginSteps;
    std::vector<std::string> patchVersions; // versions the patch list names

private:
    std::map<std::string, DevAccount> accounts_;
    std::int64_t nextId_ = 100002;
    std::mt19937_64 random_;
};

} // namespace devserver
