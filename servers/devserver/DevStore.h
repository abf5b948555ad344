#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevSharedLock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace devserver {

class DevStoreFile;

// One scene record of an account: stars won, entries today and paid resets today.
struct DevScene {
    std::string id;
    std::string stars = "000";
    int todayTimes = 0;
    int resetTimes = 0;
    bool operator==(const DevScene&) const = default;
};

// An account's play record of one activity: plays and buy-backs of today.
struct DevActivity {
    std::string id;
    int count = 0;
    int retryCount = 0;
    bool operator==(const DevActivity&) const = default;
};

// A login override of an activity row: its plays a day, weekdays (empty: the table's) and end (empty: none).
struct DevActivityOverride {
    std::string id;
    int count = 1;
    std::string weeks;
    std::string endTime;
};

// A learned skill: its genre and level.
struct DevSkill {
    std::string genre;
    int level = 1;
    bool operator==(const DevSkill&) const = default;
};

// One account of the development server: every record the server keeps of it.
struct DevAccount {
    std::string id;
    std::string dbid = "1";
    std::string name; // empty: the player has not chosen one yet
    std::string cuid;
    std::string session;
    int level = 1;
    int fightValue = 1; // what the account summary reports; a room scene's minimum is checked against it
    int money = 0;
    int freeGold = 0;
    int energy = 60;
    std::int64_t playTime = 0; // seconds reported by the usage statistics
    eng::DateTime lastLogin;   // game-clock time of the last login (the minimum before the first)
    // Game-clock time the account was made (the summary's "CreateTime"); the GM route moves it by whole hours.
    eng::DateTime createTime = eng::DateTime::MinValue;
    std::string deviceModel; // from the last device report
    std::string socialId;    // the social-network id the account is bound to; empty when none
    std::string fbName;
    std::string googleId;
    std::string appleId;
    int exp = 0;
    int realGold = 0;
    int addBagCount = 0; // bag slots bought
    std::string headPic;
    std::string headFrame;
    std::string leader = "1001";
    std::string guild;              // guild id, empty outside a guild
    std::string teaching;           // tutorial progress text
    std::string utcOffset = "8";    // the login reply's "UtcOffset" text
    bool gm = false;                // may use the GM routes
    bool locked = false;            // removed by the player
    std::vector<std::string> items; // inventory entries granted by rewards, as JSON object texts
    std::vector<std::string> roles; // role ids granted by rewards
    // The owned roles' records (level, experience, class, skins, affection, taught flag) as JSON object texts by
    // role id, written by the role routes; a role without one is a new role of its id (DevRole).
    std::map<std::string, std::string> roleRecords;
    // The account's feature switches (a bit set in Base64 text). As a game server does, every account has a
    // switch text: one byte of switches, all off, unless set; a GM account has the GM tools' switch "1" on
    // (AccountHandler::KeepGmSwitch).
    std::string versionControlInfo = "AA==";
    // The account's scene records: scene id and star string ("111" is a first stage cleared with three stars).
    std::vector<DevScene> scenes;
    // The team presets: preset number (decimal text) to six role ids in slot order.
    std::map<std::string, std::vector<std::string>> teams;
    // Failure logs of single-player stages ("StageHandler.FailGameLog"): the scene, the failure type's name and
    // the statistics log as sent.
    struct FailLog {
        std::string sceneId;
        std::string type;
        std::string fightLog; // JSON object text
        bool operator==(const FailLog&) const = default;
    };
    std::vector<FailLog> failLogs;
    // The chapter star-reward steps claimed: chapter id, type and step joined by "/".
    std::vector<std::string> classStarSteps;
    // The towers: the highest floor cleared of the regular and of the event tower (0 for none).
    int towerLayer = 0;
    int activityTowerLayer = 0;
    // Pets: head touches left, paid touch refills used (the login reply's "ResetCount"), the dispatch state as a
    // JSON object text (empty until the first query builds an offer), and the energy gift's record: the game-clock
    // day it belongs to and the windows claimed on it.
    // The activities' play records.
    std::vector<DevActivity> activities;
    // Learned skills: role id to (genre, level) in the role's order.
    std::map<std::string, std::vector<DevSkill>> skills;
    // The star chart: the points held and the open nodes per role type (Base64 bit sets).
    int starDKP = 0;
    std::map<std::string, std::string> starBits;
    int touchHead = 5;
    int petResetCount = 2;
    std::string petQuest;
    std::int64_t energyDay = -1;
    std::vector<int> energyClaimed;
    // The gift store: the end of the limited offer (set at the first gift-store query) and, by product, the time
    // before which its advert is not shown again (set by each advert report).
    eng::DateTime giftLimitEnd = eng::DateTime::MinValue;
    std::map<std::string, eng::DateTime> giftNextAD;
    // The gift store's purchases by product (in the current reset period).
    std::map<std::string, int> giftBuys;
    // The shop's product, manual-reset and held ten-summon records (a JSON object text; NewStoreHandler).
    std::string shopState;
    // The rewarded adverts watched on `advertDay` ("yyyy/M/d", UTC).
    std::string advertDay;
    int advertCount = 0;
    // The friend-invite record: the highest invite count reported and the invite counts whose reward was taken.
    int inviteCount = 0;
    std::vector<int> inviteRewards;
    // The share record (game-clock seconds since 1970; 0: never), made at the first share query.
    bool shareRecord = false;
    std::int64_t shareTime = 0;
    std::int64_t shareRewardTime = 0;
    std::int64_t shareNextTime = 0;
    // The stored-team fights as a JSON object text (empty until first used): "Rank" the ladder record (an
    // AIPVPRankData), "Order" the saved fight order, "Records" the fights fought.
    std::string aipvp;
    // The account's own guild state as a JSON object text (empty until first used): "Checkin" today's check-in
    // record (Day, Checkined, Rewarded), "Requests" the guild ids it has asked to join.
    std::string guildState;
    // The battle pass and chat of the account as a JSON object text (empty until first used): "BattlePass" the
    // month's data record with its "BuyTimes" (BattlePassHandler), "Chat" the lines it sent and the players it
    // reported (ChatHandler), "Friends" its friends, asks, black list, codes and social gifts (FriendHandler).
    std::string socialState;
    // The sign-ins as a JSON object text (empty until first used): "Seven<kind>" the seven-day records,
    // "Weeks" the weekly records, "Month" the monthly record (SignInHandler).
    std::string signInState;
    // The server-table events' records of the account as a JSON object text by event family (empty until its first
    // claim; DevEventStore).
    std::string businessEvents;
    // The mailbox as a JSON object text (empty until first used): "Mails" the stored mails, "Next" the number of
    // the next test mail (MailHandler).
    std::string mailState;

    bool operator==(const DevAccount&) const = default;
};

// A co-operative boss room: its scene, master, the boss HP left, the damage dealt by account id and the end of
// its window.
struct DevBossRoom {
    std::string id;
    std::string sceneId;
    std::string master;
    std::string masterName;
    std::int64_t nowHP = 0;
    bool canJoin = false;
    eng::DateTime startTime;
    eng::DateTime endTime;
    std::map<std::string, std::int64_t> damages;
    bool operator==(const DevBossRoom&) const = default;
};

// One game server of the server list ("AccountHandler.GetDBList").
struct DevGameServer {
    std::string id;
    std::string name;
    std::string status; // a status text key: "UI_ServerStatus_Good", "_New", "_Busy" or "_Update"
};

// One "AccountHandler.LoginLog" entry.
struct DevLoginStep {
    std::string deviceId;
    std::string step;
    bool operator==(const DevLoginStep&) const = default;
};

// One record of the served patch chain (the devserver's patch folder mode).
struct DevPatchRecord {
    std::string version;
    std::string nextVersion;
    std::string patchFileName;
    std::string diffPatchFileName;
};

// The development server's state, seeded so that runs repeat: one known account (it holds the role 1002 wearing a
// sword and an armour of the demo equipment and two runes, free pieces with empty gem holes, free runes, gems and
// upgrade materials), account ids counted up from it, session ids and the server's draws from seeded generators.
//
// Threads: the server holds Mutex() shared for a route that keeps to its own account (and then that account's
// LockOf), alone for every other route (DevRouteTable's DevLock). An account's records, its session included,
// change under its own lock or the store's; the rest of the store under the store's alone. NewSession and
// TakeDraws may be used under either.
//
// Kept in memory, and with Open also in a store file (SQLite): every account's record and the server's own records
// (the ids, the generators, the tower first clears, the boss rooms, the login steps) are written to it as they
// change (PrepareWrite, PrepareChanges, Commit), so a server opened on the file again goes on where it was, sessions
// included.
class DevStore {
public:
    static constexpr const char* KnownAccountID = "100001";
    static constexpr const char* KnownAccountName = "Tester";
    // An account whose login reply carries "UtcOffset" text that is not a number.
    static constexpr const char* BadOffsetAccountID = "100201";
    // A social-network id bound to two accounts (the login answers with the list to choose from).
    static constexpr const char* TwinSocialID = "FB-TWIN";
    static constexpr const char* TwinAccountIDs[2] = {"100003", "100004"};
    // The game server of the one-server list (the first of the three-server list).
    static constexpr const char* ServerID = "1";
    static constexpr const char* ServerName = "Dev Server";
    // The login steps kept: the latest this many.
    static constexpr std::size_t MaxLoginSteps = 1000;

    explicit DevStore(unsigned seed = 1);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    // How Open went: the file's store was loaded, a new file was made, or a damaged file was set aside as
    // "<file>.damaged" and a new one made in its place.
    enum class Opened { Loaded, Created, Replaced };
    // Keeps the store in `file` from now on: loads it when it holds a store, else writes the seeded store to a new
    // file. A damaged file (not a database, not a store of this server, or a record that does not read) is
    // replaced when `replaceDamaged`, refused otherwise; a file that cannot be opened or written at all is
    // refused. None (and `error` says why) when refused; the store is then as it was.
    std::optional<Opened> Open(const std::string& file, bool replaceDamaged, std::string* error);
    // The store file's path; empty for a store in memory only.
    const std::string& FilePath() const { return filePath_; }

    DevAccount* Find(const std::string& id);
    // A new account without a name on the given server id (under the store's own lock).
    DevAccount& Create(const std::string& dbid);
    // A fresh session id (also the unique part of the ids the server gives to new entries). Any thread.
    std::string NewSession();
    // The server's draws (the sub-attributes of the pieces it makes, forging and dispatch outcomes), held for the
    // handle's life. Any thread; take no second handle while holding one.
    class Draws {
    public:
        eng::Random& operator*() const { return random_; }
        eng::Random* operator->() const { return &random_; }

    private:
        friend class DevStore;
        Draws(std::mutex& mutex, eng::Random& random) : lock_(mutex), random_(random) {}
        std::unique_lock<std::mutex> lock_;
        eng::Random& random_;
    };
    Draws TakeDraws();
    // The accounts bound to a social-network id, in id order.
    std::vector<DevAccount*> FindBySocial(const std::string& socialId);
    // The account carrying the name; none when no account does.
    DevAccount* FindByName(const std::string& name);
    // Another account than `exceptId` already carries the name.
    bool IsNameTaken(const std::string& name, const std::string& exceptId) const;
    std::size_t AccountCount() const { return accounts_.size(); }
    // Every account, in id order, for reading (under the store's own lock).
    std::vector<const DevAccount*> Accounts() const;

    // The store's lock (see the class comment) and the lock of one account of the store.
    DevSharedLock& Mutex() { return mutex_; }
    std::mutex& LockOf(const DevAccount& account);

    // A write of the records one request changed, to the store file: queued while the changed records are still
    // locked (the account's lock, or the store's own), so the queue holds the changes in their order; committed
    // once those locks are released. A commit writes everything queued so far in one transaction (the requests
    // waiting meanwhile find theirs written with it), and a request that changed nothing waits for nothing.
    using PendingWrite = std::uint64_t; // the place in the queue; 0: nothing to write
    // Queues the account's record when it changed since it was last queued (and the server's records when they or
    // the generators moved). Under the account's lock or the store's own.
    PendingWrite PrepareWrite(const DevAccount& account);
    // Under the store's own lock, around one request: from BeginChanges on, every account found or made is noted;
    // PrepareChanges queues those that changed and the server's records.
    void BeginChanges();
    PendingWrite PrepareChanges();
    // Returns once the write is in the file (or the file refused it: logged, and the records stay queued for the
    // next commit).
    void Commit(PendingWrite write);

    // A login step of a device (the latest MaxLoginSteps are kept).
    void AddLoginStep(DevLoginStep step);
    const std::vector<DevLoginStep>& LoginSteps() const { return loginSteps_; }

    // The server list, and how many of the next server-list requests are answered with an error.
    std::vector<DevGameServer> servers;
    std::atomic<int> dbListErrors{0};
    std::atomic<int> endStoryErrors{0};
    // Takes one from a count of errors still to answer; false when none is left. Any thread.
    static bool TakeOne(std::atomic<int>& count) {
        int left = count.load();
        while (left > 0)
            if (count.compare_exchange_weak(left, left - 1)) return true;
        return false;
    }
    std::vector<std::string> patchVersions; // versions the patch list names
    // When not empty, the patch list names this chain instead, its files on `patchServer` ("host:port").
    std::vector<DevPatchRecord> patchChain;
    std::string patchServer;
    // The login bulletin's web root of preload builds.
    std::string webGLDataPath;
    // The feature switches a new account starts with.
    std::string newAccountSwitches;
    // The activity overrides every login reply carries ("SActivity"): the demo's limited-time activity as the table
    // has it, no weekday change and no end.
    std::vector<DevActivityOverride> activityOverrides = {{"ACT_LIMIT_1", 3, "", ""}};
    // The room server's key: the room routes answer only the requests that carry it.
    std::string roomServerKey;
    // The room server ("host:port") the room brokering names; empty: none.
    std::string roomServerAddress;
    // The region list the region test pings, when set in place of the one room server: each entry's "host:port",
    // its region (also its `_id`) and the room count it reports.
    struct RegionServer {
        std::string address;
        int region = 1;
        int count = 0;
    };
    std::vector<RegionServer> regionServers;
    // The room servers' latest report of each room (its JSON text) and when it expires (Unix seconds), by room id.
    struct RoomReport {
        std::string room;
        std::int64_t expires = 0;
        std::string scene;
        // The human members the room server's reports showed in the room's battle, and those whose end of the
        // fight was paid (once each).
        std::set<std::string> fought;
        std::set<std::string> paid;
    };
    std::map<std::string, RoomReport> roomReports;
    // The king fight scores by account id, with the name and pictures the world ranking shows; kept while the
    // server runs (the GM routes set them).
    struct KingScore {
        int score = 0;
        std::string name;
        std::string headPic;
        std::string headFrame;
    };
    std::map<std::string, KingScore> kingScores;
    // The ranked modes' records of each account (a JSON object text by account id: "Expedition", "Abyss" and
    // "PVP1V1"; DevRankedState), the abyss sets and today's world boss with its ranking (JSON object texts); kept
    // while the server runs.
    std::map<std::string, std::string> rankedModes;
    std::string abyssSets;
    std::string worldBoss;
    // The guild activity quests' week (a JSON object text: "Week", "Guilds" by guild id, "Members" by account id;
    // GuildActivityQuestHandler's); kept while the server runs.
    std::string guildActivityQuests;
    // The server's own records, under the store's own lock. The towers' first clears, server-wide: floor to the name
    // of the player who cleared it first. The co-operative boss rooms of every account, oldest first, and the
    // number of the next one. A Change or Take marks the records changed, for the store file.
    const std::map<int, std::string>& TowerFirstKills() const { return towerFirstKills_; }
    std::map<int, std::string>& ChangeTowerFirstKills() {
        ++serverVersion_;
        return towerFirstKills_;
    }
    // The guilds, server-wide, as a JSON object text (empty until first used; GuildHandler seeds and reads it).
    const std::string& Guilds() const { return guilds_; }
    std::string& ChangeGuilds() {
        ++serverVersion_;
        return guilds_;
    }
    // The guild boss races, server-wide, as a JSON object text (empty until first used; GuildBossHandler's).
    const std::string& GuildBosses() const { return guildBosses_; }
    std::string& ChangeGuildBosses() {
        ++serverVersion_;
        return guildBosses_;
    }
    const std::vector<DevBossRoom>& BossRooms() const { return bossRooms_; }
    std::vector<DevBossRoom>& ChangeBossRooms() {
        ++serverVersion_;
        return bossRooms_;
    }
    int TakeBossRoomNumber() {
        ++serverVersion_;
        return nextBossRoom_++;
    }

    // The server's own records as JSON text, and read back (false, and nothing changed, for a text that does not
    // read as them): what the store file keeps beside the accounts.
    std::string ServerRecordsText();
    bool ReadServerRecords(const std::string& text);

private:
    struct Entry {
        DevAccount account;
        std::unique_ptr<std::mutex> lock = std::make_unique<std::mutex>();
        std::string latest; // the record as last queued for the file (under the account's own lock)
    };
    PendingWrite Prepare(const std::vector<Entry*>& entries);
    // Writes the queue while this thread is the one writing; under the queue's lock, which it releases meanwhile.
    void WriteQueue(std::unique_lock<std::mutex>& queueLock);
    Entry* EntryOf(const std::string& id);
    void Note(Entry& entry);

    std::map<std::string, Entry> accounts_;
    std::map<int, std::string> towerFirstKills_;
    std::vector<DevBossRoom> bossRooms_;
    int nextBossRoom_ = 1;
    std::string guilds_;
    std::string guildBosses_;
    // Counts the changes of the server's own records (under the store's own lock); the count last queued.
    std::uint64_t serverVersion_ = 0;
    std::atomic<std::uint64_t> queuedServerVersion_{0};
    std::int64_t nextId_ = 100005;
    std::vector<DevLoginStep> loginSteps_;
    DevSharedLock mutex_;
    std::mutex sessionsMutex_;
    // The session ids: the seeded generator and how many it has made (what the store file keeps of it).
    unsigned sessionSeed_;
    std::mt19937_64 sessions_;
    std::uint64_t sessionsMade_ = 0;
    std::mutex drawsMutex_;
    eng::Random draws_;
    std::atomic<bool> generatorsMoved_{false};
    // Around one request under the store's own lock: the accounts found or made.
    bool noting_ = false;
    std::vector<Entry*> noted_;
    std::unique_ptr<DevStoreFile> file_;
    std::string filePath_;
    // The write queue, under its own lock: the records to write (the latest text of each), the places queued and
    // written, whether a thread is writing, and the server's records as last queued.
    std::mutex queueMutex_;
    std::condition_variable written_;
    std::map<std::string, std::string> queuedAccounts_;
    std::optional<std::string> queuedServer_;
    std::uint64_t queuedCount_ = 0;
    std::uint64_t writtenCount_ = 0;
    bool writing_ = false;
    std::string latestServer_;
};

} // namespace devserver
