#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
class DevStore;
struct DevAccount;

// The data-driven store of the server-table events. Each family is a handler name ("AddGoldReward_A_Handler", ...)
// with a seed: the table's own members (rows, targets) without its window, the window in days relative to the game
// clock's now at each table query, and the record a new account starts with. "<family>.QueryTable" answers the
// table with its window; "<family>.QueryRecord" the account's record (the seed's until the account's first claim,
// then its own, kept in DevAccount::businessEvents). The top-up families claim by the rules and with the error ids
// their clients expect: A a row by "IndexID" (one claim per reached row), B one row by "IndexID" once its target is
// reached, C every row at once, the stepped reward one choice ("IndexID") of a reached step ("TargetValue", the
// step's key text), the continuous top-up a setting by "ID" (its record asked with the table's "TableID"). Claims
// outside the window are refused. The top-up ranking answers the account's record by the table's "TableID" and a
// ranking with the account's place ("SelfRank"); the double top-ups their tables and records; the two spending
// rewards claim a reached row by "IndexID"; the first top-up claims table "128" once made; the growth plan claims
// a reached row by "ID" while active. "BusinessActivityHandler.QueryRewardTable" answers the seed table's member of the
// asked feature-switch id ("Version"), and "BusinessActivityImageHandler.QueryDatas" the seed's table.
//
// The seeds are process-wide and start as the demo's; a test replaces some for its run inside a Scope.
class DevEventStore {
public:
    static constexpr const char* RewardTableFamily = "BusinessActivityHandler";
    static constexpr const char* ImageFamily = "BusinessActivityImageHandler";
    // The other players of the top-up ranking: the seed table's "RecordRanks".
    static constexpr const char* RankPlayersFamily = "AddGoldRankHandler.RecordRanks";

    static void Register(DevRouteTable& table);

    // Replaces a family's seed.
    static void SetSeed(const std::string& family, const nlohmann::ordered_json& table, double startDays,
                        double endDays, const nlohmann::ordered_json& record);
    // A family's seeded table members and new record (empty objects for an unknown family).
    static nlohmann::ordered_json SeedTable(const std::string& family);
    static nlohmann::ordered_json SeedRecord(const std::string& family);
    // The family's table as "<family>.QueryTable" serves it (its window on the game clock's now), and whether the
    // window is open now.
    static nlohmann::ordered_json ServedSeedTable(const std::string& family);
    static bool SeedOpen(const std::string& family);
    // Gives the account an item or a currency; the reward line.
    static nlohmann::ordered_json Give(DevAccount& account, DevStore& store, const std::string& id, int count);
    // The account's record of a family: its own once stored, else the seed's with the seed table's "TableID".
    static nlohmann::ordered_json AccountRecord(const DevAccount& account, const std::string& family);
    // Keeps the account's own record of a family (in DevAccount::businessEvents).
    static void StoreAccountRecord(DevAccount& account, const std::string& family,
                                   const nlohmann::ordered_json& record);

    // Restores the seeds as they were when it was made.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        struct Saved;
        std::unique_ptr<Saved> saved_;
    };
};

} // namespace devserver
