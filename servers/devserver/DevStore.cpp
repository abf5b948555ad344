/*
 * Keeps the accounts and the server-wide records in memory and, once Open has accepted a store
 * file, writes each changed record to it as JSON text. Saving has two steps: Prepare, reached
 * through PrepareWrite or the pair BeginChanges and PrepareChanges, compares each record with its
 * last queued text and queues the ones that differ; Commit then waits until a file write has
 * covered them. Prepare reads the records, so it runs under the caller's locks, while Commit needs
 * only the queue's lock. Session ids and draws come from seeded generators whose positions are
 * saved too, so both sequences go on after a restart.
 */
#include "devserver/DevStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "devserver/DevStoreFile.h"
#include "engine/base/Log.h"

// The records as the store file keeps them: JSON objects of the fields by name. A field missing from a record (one
// written before the field was added) keeps its default.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <> struct adl_serializer<eng::DateTime> {
    // Two numbers in a list, which nlohmann makes an array: [ticks, kind].
    static void to_json(json& j, const eng::DateTime& time) { j = {time.ticks, static_cast<int>(time.kind)}; }
    // A value that is not an array, or has fewer than two elements, makes at() throw a JSON
    // exception; ReadAccount and ReadServerRecords catch it and refuse the record.
    static void from_json(const json& j, eng::DateTime& time) {
        time.ticks = j.at(0).get<std::int64_t>();
        // Keeps the cast within the values 0 to 2: a stored kind of 7 becomes 2, and -1 becomes 0.
        time.kind = static_cast<eng::DateTime::Kind>(std::clamp(j.at(1).get<int>(), 0, 2));
    }
};
NLOHMANN_JSON_NAMESPACE_END

namespace devserver {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevScene, id, stars, todayTimes, resetTimes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevActivity, id, count, retryCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevSkill, genre, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevAccount::FailLog, sceneId, type, fightLog)
// DevAccount has more members than one field macro takes, so its fields are pasted in groups into one pair of
// functions; a new member goes at the end of the last group (start a new group past 60 names).
#define GC_DEV_ACCOUNT_FIELDS_1                                                                                        \
    id, dbid, name, cuid, session, level, money, freeGold, energy, playTime, lastLogin, deviceModel, socialId, fbName, \
        googleId, appleId, exp, realGold, addBagCount, headPic, headFrame, leader, guild, teaching, utcOffset, gm,     \
        locked, items, roles, roleRecords
#define GC_DEV_ACCOUNT_FIELDS_2                                                                                        \
    versionControlInfo, scenes, teams, failLogs, classStarSteps, towerLayer, activityTowerLayer, activities, skills,   \
        starDKP, starBits, touchHead, petResetCount, petQuest, energyDay, energyClaimed, giftLimitEnd, giftNextAD,     \
        advertDay, advertCount, inviteCount, inviteRewards, shareRecord, shareTime, shareRewardTime, shareNextTime,    \
        giftBuys, shopState, aipvp, guildState, socialState, signInState, businessEvents, mailState, fightValue,       \
        createTime

inline void to_json(nlohmann::json& nlohmann_json_j, const DevAccount& nlohmann_json_t) {
    // The nlohmann macros name nlohmann_json_j and nlohmann_json_t in their expansion, so the
    // parameters of both functions must keep exactly these names.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, GC_DEV_ACCOUNT_FIELDS_1))
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, GC_DEV_ACCOUNT_FIELDS_2))
}
inline void from_json(const nlohmann::json& nlohmann_json_j, DevAccount& nlohmann_json_t) {
    // The macros take the value of a missing field from this object, by this name. A field that is
    // present with a wrong type still throws.
    const DevAccount nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, GC_DEV_ACCOUNT_FIELDS_1))
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, GC_DEV_ACCOUNT_FIELDS_2))
}
#undef GC_DEV_ACCOUNT_FIELDS_1
#undef GC_DEV_ACCOUNT_FIELDS_2
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevBossRoom, id, sceneId, master, masterName, nowHP, canJoin, startTime,
                                                endTime, damages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevLoginStep, deviceId, step)

namespace {

constexpr std::uint64_t kMaxSessionsMade = 100'000'000;

// The text serves both as the stored record and as the change test in Prepare. That works because
// nlohmann::json keeps its keys sorted, so equal accounts give equal texts. Invalid UTF-8 in a
// string is replaced instead of making dump throw.
std::string RecordText(const DevAccount& account) {
    return nlohmann::json(account).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The account of a stored record; none for a record that does not read as one.
std::optional<DevAccount> ReadAccount(const std::string& text) {
    // With exceptions switched off, unreadable text gives a discarded value, which the object test
    // below turns away as well.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        // Throws when a field has the wrong type, such as a text where a number belongs.
        return json.get<DevAccount>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// An inventory entry of a demo equipment piece with the record a new piece of it has (no sub-attributes), worn by
// the role on the part, or free.
std::string DemoPiece(const std::string& uid, const std::string& itemId, int holes, const std::string& role = {},
                      const std::string& part = {}) {
    // One empty gem id per hole: 2 holes give two quoted empty texts with a comma between them, 0
    // holes give an empty list.
    std::string gems;
    for (int i = 0; i < holes; ++i)
        gems += i == 0 ? "\"\"" : ",\"\"";
    // Doubled braces are fmt's escape for a single one. The arguments are pasted without JSON
    // escaping, so they must hold no quotes or backslashes. Item "1101" gets the EquipID "E1101".
    return fmt::format(R"({{"_id":"{}","_StaticID":"{}","Count":1,"EquipRoleID":"{}","EquipPart":"{}",)"
                       R"("EquipData":{{"ItemID":"{}","EquipID":"E{}","Exp":0,"Level":1,"GemItemIDList":[{}]}}}})",
                       uid, itemId, role, part, itemId, itemId, gems);
}

// An inventory entry of a demo rune at a level with its main attribute and one sub-attribute, worn by the role or
// free.
std::string DemoRune(const std::string& uid, const std::string& itemId, int level, const std::string& role = {}) {
    // For item "3201" at level 3 the entry carries RuneID "R3201" and Level 3; as in DemoPiece, an
    // empty role means that nobody wears it.
    return fmt::format(
        R"({{"_id":"{}","_StaticID":"{}","Count":1,"EquipRoleID":"{}","EquipPart":"",)"
        R"("RuneData":{{"RuneID":"R{}","Level":{},"MainAttrID":"RM_ATK","SubAttrMap":{{"RSUB_CRT":0.8}},)"
        R"("Exp":0}}}})",
        uid, itemId, role, itemId, level);
}

std::string DemoStack(const std::string& uid, const std::string& itemId, int count) {
    return fmt::format(R"({{"_id":"{}","_StaticID":"{}","Count":{}}})", uid, itemId, count);
}

} // namespace

// One seed starts both generators, so equal seeds give equal session ids and draws. The accounts
// made here are the content of a fresh store: Open writes them into a new file, but replaces them
// with the stored ones when it loads an existing file.
DevStore::DevStore(unsigned seed) : sessionSeed_(seed), sessions_(seed), draws_(seed) {
    DevAccount known;
    known.id = KnownAccountID;
    known.name = KnownAccountName;
    known.cuid = "C" + known.id;
    known.level = 5;
    known.money = 5000;
    known.freeGold = 300;
    known.gm = true;
    known.createTime = Game::TimeHelper::NowTime();
    known.guild = "G1";
    known.scenes.push_back({"1", "111"}); // the first stage cleared: the login enters the lobby
    known.scenes.push_back({"6", "110", 2, 0});
    known.scenes.push_back({"7", "100", 3, 1}); // the elite stage's daily entries used up once already
    known.roles = {"1002"};
    // The demo lobby tutorials are done, so that the known account's lobby is not covered by one; a new account
    // gets them.
    Game::BaseBitData tutorials;
    for (int id = 31; id <= 34; ++id)
        tutorials.SetIndex(id);
    known.teaching = tutorials.BitString();
    // Skills of roles the account does not hold as role records, for the skill routes; "x" is not a number.
    known.skills["1005"] = {{"SK1001_A", 1}, {"SK1001_B", 1}};
    known.skills["x"] = {{"SK1001_A", 1}};
    known.starDKP = 200;
    known.teams["0"] = {"1002", "", "", "", "", ""};
    known.teams["1"] = {"", "1002", "", "", "", ""}; // a second preset: the role as the first helper
    known.items = {DemoPiece("k-sword", "1101", 2, "1002", "20"),
                   DemoPiece("k-armour", "1102", 1, "1002", "2"),
                   DemoPiece("k-sword-2", "1101", 2),
                   DemoPiece("k-sword-3", "1101", 2),
                   DemoPiece("k-glove", "1103", 1),
                   DemoStack("k-stone", "1901", 20),
                   DemoStack("k-crystal", "1903", 5),
                   DemoStack("k-exp", "7004", 10),
                   DemoStack("k-ore", "7003", 5),
                   DemoRune("k-rune-1", "3201", 3, "1002"),
                   DemoRune("k-rune-2", "3202", 1, "1002"),
                   DemoRune("k-rune-6", "3206", 0),
                   DemoRune("k-rune-3", "3203", 2),
                   DemoStack("k-rune-exp", "3301", 10),
                   DemoStack("k-gem-red", "3601", 6),
                   DemoStack("k-gem-blue", "3602", 2),
                   DemoStack("k-gem-generic", "3604", 1)};
    // The map key must equal the account's own id: lookups go by the key, while Prepare queues the
    // text under the id inside the account.
    accounts_[known.id].account = known;
    DevAccount offset;
    offset.id = BadOffsetAccountID;
    offset.name = "OffsetTester";
    offset.cuid = "C" + offset.id;
    // Not a number, for trying out how an unreadable offset is handled.
    offset.utcOffset = "x";
    accounts_[offset.id].account = offset;
    const char* twinNames[2] = {"Twin A", "Twin B"};
    for (int i = 0; i < 2; ++i) {
        DevAccount twin;
        twin.id = TwinAccountIDs[i];
        twin.name = twinNames[i];
        twin.cuid = "C" + twin.id;
        // Gives the twins different levels, 3 and 7, so they can be told apart.
        twin.level = 3 + 4 * i;
        // Both twins share this id, so FindBySocial returns two accounts for it.
        twin.socialId = TwinSocialID;
        accounts_[twin.id].account = twin;
    }
}

DevStore::~DevStore() = default;

// Read-only access: the entries are not noted, so this call alone never puts an account among the
// changes.
std::vector<const DevAccount*> DevStore::Accounts() const {
    std::vector<const DevAccount*> all;
    all.reserve(accounts_.size());
    for (const auto& [id, entry] : accounts_)
        all.push_back(&entry.account);
    return all;
}

std::vector<DevAccount*> DevStore::FindBySocial(const std::string& socialId) {
    std::vector<DevAccount*> found;
    // Without this, an empty id would match every account that has no social id.
    if (socialId.empty()) return found;
    for (auto& [id, entry] : accounts_) {
        if (entry.account.socialId != socialId) continue;
        // The caller gets a pointer it may write through, so each match is noted as possibly
        // changed.
        Note(entry);
        found.push_back(&entry.account);
    }
    return found;
}

// Returns the first match in the map's order, and goes through Find so that the account is noted.
DevAccount* DevStore::FindByName(const std::string& name) {
    if (name.empty()) return nullptr;
    for (auto& [id, entry] : accounts_)
        if (entry.account.name == name) return Find(id);
    return nullptr;
}

// The account exceptId is left out, so an account may keep or resubmit its own name.
bool DevStore::IsNameTaken(const std::string& name, const std::string& exceptId) const {
    for (const auto& [id, entry] : accounts_)
        if (id != exceptId && entry.account.name == name) return true;
    return false;
}

// Looks up without noting, for the store's own use; Find is the variant for callers that may
// change the account.
DevStore::Entry* DevStore::EntryOf(const std::string& id) {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

// Does nothing outside BeginChanges and PrepareChanges. There is one list for the whole store, so
// only one such run may be open at a time. The search keeps an entry that is looked up repeatedly
// in the list once.
void DevStore::Note(Entry& entry) {
    if (noting_ && std::find(noted_.begin(), noted_.end(), &entry) == noted_.end()) noted_.push_back(&entry);
}

DevAccount* DevStore::Find(const std::string& id) {
    Entry* entry = EntryOf(id);
    if (!entry) return nullptr;
    Note(*entry);
    return &entry->account;
}

DevAccount& DevStore::Create(const std::string& dbid) {
    DevAccount account;
    account.id = std::to_string(nextId_++);
    // nextId_ belongs to the server's records, so the higher version makes the next Prepare look
    // at them again.
    ++serverVersion_;
    account.dbid = dbid.empty() ? "1" : dbid;
    account.cuid = "C" + account.id;
    account.money = 1000;
    account.createTime = Game::TimeHelper::NowTime();
    if (!newAccountSwitches.empty()) account.versionControlInfo = newAccountSwitches;
    // The id is used as the key here, before the next line moves the account away; from then on
    // only the entry may be used.
    Entry& entry = accounts_[account.id];
    entry.account = std::move(account);
    Note(entry);
    return entry.account;
}

// The id is the generator's next number in hexadecimal, padded with zeros to 16 digits. Each id
// takes exactly one draw, so the seed and sessionsMade_ describe the generator's position: after 3
// ids, a restart reseeds, discards 3 draws and goes on with the fourth.
std::string DevStore::NewSession() {
    std::lock_guard lock(sessionsMutex_);
    generatorsMoved_ = true;
    ++sessionsMade_;
    return fmt::format("{:016x}", sessions_());
}

DevStore::Draws DevStore::TakeDraws() {
    // Makes the next Prepare read the server's records again even if no account changed.
    generatorsMoved_ = true;
    return Draws(drawsMutex_, draws_);
}

// The account must be one held by this store: the lookup result is used without a null test, so a
// copy with an unknown id must not be passed.
std::mutex& DevStore::LockOf(const DevAccount& account) {
    return *EntryOf(account.id)->lock;
}

// Keeps the latest MaxLoginSteps steps and drops the oldest from the front.
void DevStore::AddLoginStep(DevLoginStep step) {
    ++serverVersion_;
    loginSteps_.push_back(std::move(step));
    if (loginSteps_.size() > MaxLoginSteps)
        loginSteps_.erase(loginSteps_.begin(), loginSteps_.end() - static_cast<std::ptrdiff_t>(MaxLoginSteps));
}

std::string DevStore::ServerRecordsText() {
    nlohmann::json json = {{"nextId", nextId_},        {"towerFirstKills", towerFirstKills_},
                           {"bossRooms", bossRooms_},  {"nextBossRoom", nextBossRoom_},
                           {"guilds", guilds_},        {"guildBosses", guildBosses_},
                           {"loginSteps", loginSteps_}};
    {
        // Takes both generator locks together without risk of a deadlock, so the seed, the count
        // and the draw state are read at one moment.
        std::scoped_lock lock(sessionsMutex_, drawsMutex_);
        json["sessionSeed"] = sessionSeed_;
        json["sessionsMade"] = sessionsMade_;
        json["draws"] = draws_.State();
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads everything into locals first and assigns only when nothing can fail to parse any more.
bool DevStore::ReadServerRecords(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    try {
        // Fields read with at() are required and throw when missing; those read with value() keep
        // what the store holds now.
        const auto nextId = json.at("nextId").get<std::int64_t>();
        auto kills = json.value("towerFirstKills", towerFirstKills_);
        auto rooms = json.value("bossRooms", bossRooms_);
        const int nextRoom = json.value("nextBossRoom", nextBossRoom_);
        auto guilds = json.value("guilds", guilds_);
        auto guildBosses = json.value("guildBosses", guildBosses_);
        auto steps = json.value("loginSteps", loginSteps_);
        const auto sessionSeed = json.at("sessionSeed").get<unsigned>();
        const auto sessionsMade = json.at("sessionsMade").get<std::uint64_t>();
        // Catching up is a draw per id made: a count no server reaches is a damaged record, not a long wait.
        if (sessionsMade > kMaxSessionsMade) return false;
        const auto draws = json.at("draws").get<std::array<std::uint64_t, 4>>();
        nextId_ = nextId;
        towerFirstKills_ = std::move(kills);
        bossRooms_ = std::move(rooms);
        nextBossRoom_ = nextRoom;
        guilds_ = std::move(guilds);
        guildBosses_ = std::move(guildBosses);
        loginSteps_ = std::move(steps);
        std::scoped_lock lock(sessionsMutex_, drawsMutex_);
        // The generator goes on after the last id it made.
        sessionSeed_ = sessionSeed;
        sessions_.seed(sessionSeed);
        sessions_.discard(sessionsMade);
        sessionsMade_ = sessionsMade;
        draws_.SetState(draws);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Reads the file into local maps and takes them over only after every check has passed. The result
// tells whether records were loaded, a new store was made, or a damaged file was replaced; none
// means the file was refused, with the reason in error.
std::optional<DevStore::Opened> DevStore::Open(const std::string& file, bool replaceDamaged, std::string* error) {
    std::unique_lock lock(mutex_);
    DevStoreFile::Problem problem = DevStoreFile::Problem::None;
    std::string why;
    auto opened = DevStoreFile::Open(file, &problem, &why);
    std::map<std::string, Entry> loaded;
    std::string server;
    if (opened) {
        DevStoreFile::Records records;
        if (!opened->Read(records, &why)) {
            problem = DevStoreFile::Problem::Damaged;
        } else {
            server = std::move(records.server);
            for (auto& [id, text] : records.accounts) {
                auto account = ReadAccount(text);
                // A record stored under another id than its own would break the rule that key and
                // account id agree.
                if (!account || account->id != id) {
                    problem = DevStoreFile::Problem::Damaged;
                    why = "the record of account " + eng::log::Outside(id, 64) + " does not read";
                    break;
                }
                Entry& entry = loaded[id];
                entry.account = std::move(*account);
                // Made from the account as read, not copied from the file: a record that lacks a
                // newer field would otherwise count as changed at its first Prepare, though
                // nothing in it had moved.
                entry.latest = RecordText(entry.account);
            }
        }
        // A file with neither accounts nor server records counts as new; accounts alone mean that
        // part of the content is lost.
        if (problem == DevStoreFile::Problem::None && server.empty() && !records.accounts.empty()) {
            problem = DevStoreFile::Problem::Damaged;
            why = "it holds accounts but no server records";
        }
    }
    // ReadServerRecords changes nothing unless the whole text reads, so a refused file leaves the store as it was.
    if (problem == DevStoreFile::Problem::None && !server.empty() && !ReadServerRecords(server)) {
        problem = DevStoreFile::Problem::Damaged;
        why = "its server records do not read";
    }
    Opened how = server.empty() ? Opened::Created : Opened::Loaded;
    if (problem == DevStoreFile::Problem::Damaged && replaceDamaged) {
        // Closes the file before it is moved.
        opened.reset();
        std::string aside;
        if (!DevStoreFile::MoveAside(file, &aside)) {
            if (error) *error = fmt::format("the store file {} is damaged ({}) and cannot be replaced", file, why);
            return std::nullopt;
        }
        eng::log::Error("devserver: the store file {} is damaged ({}); {} and a new store is made", file, why,
                        aside.empty() ? "it was removed" : "it was moved to " + aside);
        opened = DevStoreFile::Open(file, &problem, &why);
        how = Opened::Replaced;
        // Sends the code below down the path of a new store, since nothing read from the damaged
        // file may be used.
        server.clear();
    }
    // Reached with a problem when the file could not be opened, when it is damaged and may not be
    // replaced, or when opening the replacement failed.
    if (!opened || problem != DevStoreFile::Problem::None) {
        if (error)
            *error = fmt::format("the store file {} {} ({})", file,
                                 problem == DevStoreFile::Problem::Damaged ? "is damaged" : "cannot be used", why);
        return std::nullopt;
    }
    file_ = std::move(opened);
    filePath_ = file;
    if (!server.empty()) {
        accounts_ = std::move(loaded);
        for (const auto& [id, entry] : accounts_) {
            // Ids of new accounts go on past every stored one.
            const auto number = std::strtoll(id.c_str(), nullptr, 10);
            // An id without leading digits reads as 0 and so does not raise a positive counter. If
            // nextId_ were 1000, a stored "1005" would make it 1006.
            if (number >= nextId_) nextId_ = number + 1;
        }
        // Marks the loaded state as already stored, so that the first request does not write the
        // server's records back unchanged.
        latestServer_ = ServerRecordsText();
        generatorsMoved_ = false;
        queuedServerVersion_ = serverVersion_;
        return how;
    }
    // A new store: the seeded accounts and the server's records go in at once.
    std::vector<Entry*> all;
    for (auto& [id, entry] : accounts_) {
        // A record's text is never empty, so clearing the last one makes Prepare queue every
        // account; the two lines after the loop do the same for the server's records.
        entry.latest.clear();
        all.push_back(&entry);
    }
    latestServer_.clear();
    ++serverVersion_;
    const PendingWrite write = Prepare(all);
    // Commit waits for the disk and needs only the queue's lock, so other threads can use the
    // store meanwhile.
    lock.unlock();
    Commit(write);
    return how;
}

// For a request that changed just this one account. Returns 0, which Commit ignores, when there is
// no store file, the account is unknown or nothing changed.
DevStore::PendingWrite DevStore::PrepareWrite(const DevAccount& account) {
    Entry* entry = file_ ? EntryOf(account.id) : nullptr;
    return entry ? Prepare({entry}) : 0;
}

// From here on, every account handed out by Find, FindByName, FindBySocial or Create is remembered
// as possibly changed, until PrepareChanges.
void DevStore::BeginChanges() {
    noting_ = true;
    noted_.clear();
}

// Being noted does not mean being written: if three accounts were looked up and one was changed,
// only that one's text is queued.
DevStore::PendingWrite DevStore::PrepareChanges() {
    noting_ = false;
    const PendingWrite write = file_ ? Prepare(noted_) : 0;
    noted_.clear();
    return write;
}

DevStore::PendingWrite DevStore::Prepare(const std::vector<Entry*>& entries) {
    std::vector<std::pair<std::string, std::string>> changed;
    for (Entry* entry : entries) {
        std::string text = RecordText(entry->account);
        if (text == entry->latest) continue;
        // Updated when the text is queued, not when it is written. That loses nothing, because
        // WriteQueue puts the texts of a failed write back in the queue.
        entry->latest = text;
        changed.emplace_back(entry->account.id, std::move(text));
    }
    // The server's records change under the store's own lock only, so a request under an account's lock reads
    // their count as it stands; the generators move under either.
    const bool moved = generatorsMoved_.exchange(false);
    // Nothing new, so the queue's lock is not needed. Texts left over from a failed write stay
    // queued until a later change brings a write.
    if (changed.empty() && !moved && serverVersion_ == queuedServerVersion_.load()) return 0;
    std::lock_guard lock(queueMutex_);
    for (auto& [id, text] : changed)
        queuedAccounts_[id] = std::move(text);
    // Read with the queue's lock held: a text queued later can only be newer.
    if (moved || serverVersion_ != queuedServerVersion_.load()) {
        queuedServerVersion_ = serverVersion_;
        std::string text = ServerRecordsText();
        // The version can rise without the text changing, so the text decides whether a write is
        // needed.
        if (text != latestServer_) {
            latestServer_ = text;
            queuedServer_ = std::move(text);
        }
    }
    if (queuedAccounts_.empty() && !queuedServer_) return 0;
    // The number to pass to Commit: a write that starts now or later covers everything queued up
    // to it.
    return ++queuedCount_;
}

// Lets one thread write for many. If writes 5, 6 and 7 are queued when a thread starts WriteQueue,
// that single file write covers all three, and the other two callers only wait.
void DevStore::Commit(PendingWrite write) {
    if (write == 0) return;
    std::unique_lock lock(queueMutex_);
    // Checked again after each wake-up, because the write that just ended may have started too
    // early: a caller waiting for 8 wakes after a write up to 7 and then writes itself, unless
    // another thread has already begun.
    while (writtenCount_ < write) {
        if (writing_)
            written_.wait(lock);
        else
            WriteQueue(lock);
    }
}

// Called with the queue's lock held and no write running, and returns with the lock held again.
// The lock is released during the file write so that requests can go on queueing.
void DevStore::WriteQueue(std::unique_lock<std::mutex>& queueLock) {
    writing_ = true;
    // Taken before the lock is released: texts queued during the write get higher numbers and are
    // left to the next one.
    const std::uint64_t upTo = queuedCount_;
    std::vector<std::pair<std::string, std::string>> accounts(std::make_move_iterator(queuedAccounts_.begin()),
                                                              std::make_move_iterator(queuedAccounts_.end()));
    queuedAccounts_.clear();
    std::optional<std::string> server = std::move(queuedServer_);
    // A moved-from optional still counts as holding a value, so without the reset the server's
    // records would seem to be queued still.
    queuedServer_.reset();
    queueLock.unlock();
    std::string why;
    // writing_ keeps this to one thread at a time. A null server text means that those records
    // have not changed.
    const bool done = file_->Write(accounts, server ? &*server : nullptr, &why);
    queueLock.lock();
    if (!done) {
        eng::log::Error("devserver: cannot write to the store file {}: {}; the next write tries again", filePath_, why);
        // Back in the queue, unless a newer text of the record came in meanwhile.
        for (auto& [id, text] : accounts)
            queuedAccounts_.try_emplace(id, std::move(text));
        if (!queuedServer_) queuedServer_ = std::move(server);
    }
    // Advances after a failed write too, or the callers in Commit would retry without end. Commit
    // returning therefore means that a write was tried, not that the file holds the records.
    writtenCount_ = upTo;
    writing_ = false;
    // Wakes every waiting caller, since each waits for its own number and one write can satisfy
    // several.
    written_.notify_all();
}

} // namespace devserver
