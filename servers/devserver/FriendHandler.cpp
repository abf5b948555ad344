/*
 * Answers the friend routes against a fixed cast of demo players and keeps each account's side of
 * the friendships as JSON inside its social state. A handler loads a FriendState copy, checks the
 * request, edits the copy and ends in Changed, which stores it; returning an error before that
 * leaves the stored state as it was. In-game friends are known by account id, social-network
 * friends by the list the client last sent. Invite and friend-code rewards come from static tables
 * and go out through PayLine.
 */
#include "devserver/FriendHandler.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevSocialState.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "social/FriendManager.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/FriendDataList.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"

namespace devserver {

using Game::FriendManager;
using nlohmann::ordered_json;

namespace {

// The players the friend routes know besides the account itself: fixed, so that runs repeat. Each has a friend
// code; some a social-network id; one refuses every ask.
// The card shows the player's roles (none, one or two).
struct DemoPlayer {
    // Ids are compared as text throughout, and they must be unique, since the lookups return the
    // first match.
    const char* aid;
    const char* name;
    int level;
    int fightValue;
    const char* guild;
    // Relative to now, so the last login shown moves along with the clock.
    int minutesSinceLogin;
    // Empty for a player without a social-network account; CastBySocial does not match those.
    const char* socialId;
    bool acceptsAsks;
    // Unused places are nullptr and must be skipped when reading.
    const char* roles[2];
};
constexpr DemoPlayer kCast[] = {
    {"200001", "Fern", 12, 5400, "Dawn", 5, "FB-FERN", true, {"1003", "1004"}},
    {"200002", "Gale", 9, 3100, "", 60, "FB-GALE", true, {"1004", nullptr}},
    {"200003", "Hex", 7, 2500, "", 3 * 24 * 60, "", true, {nullptr, nullptr}},
    {"200004", "Ivy", 15, 7200, "Dawn", 30, "", true, {"1001", nullptr}},
    {"200005", "Juno", 20, 9800, "", 10, "", true, {"1002", nullptr}},
    {"200006", "Kai", 4, 900, "", 2 * 24 * 60, "", false, {nullptr, nullptr}},
};
// Players who entered the account's friend code (the invite count of every account).
constexpr int kInviteCount = 3;

// An account's friends start as: Fern a friend, Ivy asking, Hex black-listed.
constexpr const char* kSeedFriend = "200001";
// The seed ids have to exist in kCast; the list builders leave out ids they cannot find there.
constexpr const char* kSeedAsk = "200004";
constexpr const char* kSeedBlack = "200003";

// The pointer leads into the constant cast, so it stays valid and needs no release; nullptr means
// no such player.
const DemoPlayer* CastByAID(const std::string& aid) {
    for (const auto& player : kCast)
        if (aid == player.aid) return &player;
    return nullptr;
}
const DemoPlayer* CastByName(const std::string& name) {
    for (const auto& player : kCast)
        if (name == player.name) return &player;
    return nullptr;
}
const DemoPlayer* CastBySocial(const std::string& socialId) {
    // Several players have an empty social id, so without the emptiness test an empty request
    // would match the first of them, Hex.
    for (const auto& player : kCast)
        if (!socialId.empty() && socialId == player.socialId) return &player;
    return nullptr;
}
// A demo player's friend code: "C" and the account id, as the store's accounts have.
std::string CodeOf(const DemoPlayer& player) {
    return std::string("C") + player.aid;
}

std::int64_t Ticks(eng::DateTime time) {
    return time.ticks;
}
eng::DateTime FromTicks(std::int64_t ticks) {
    eng::DateTime time;
    // A stored number out of range becomes the nearest valid time instead of an impossible date; 0
    // is the earliest one.
    time.ticks = std::clamp<std::int64_t>(ticks, 0, eng::DateTime::MaxTicks);
    return time;
}
bool GiftedToday(std::int64_t ticks) {
    // Compares day numbers, not the hours passed, so a gift sent late one day does not hold up one
    // early the next.
    return Game::TimeHelper::GetDays(FromTicks(ticks)) == Game::TimeHelper::GetDays(Game::TimeHelper::NowTime());
}

// The account's friends under "Friends" of DevAccount::socialState: "Friends" ({AID, LastGift ticks}), "Asks"
// (ids asking this account), "Sent" (ids this account asked), "Black" (ids), "FriendCode", "AskSetting",
// "InviteRewards" (friend-code invite counts rewarded), "Social" ({FBID, FBName, LastGift ticks}: the
// social-network friends last sent) and "FBRewards" (social invite counts rewarded).
constexpr const char* kStateKey = "Friends";

// A working copy of the friends' JSON with helpers for its lists. Nothing done here reaches the
// account until SaveFriends runs.
struct FriendState {
    // ordered_json keeps an object's members in a vector, so adding a key can move the others.
    // LoadFriends creates the list keys first, which keeps references from Friends and List valid
    // while other lists are used.
    ordered_json json;

    ordered_json& Friends() { return json["Friends"]; }
    ordered_json& List(const char* key) { return json[key]; }
    // Compares JSON values, so an id stored as a number does not match the same digits held as
    // text.
    static bool Holds(const ordered_json& ids, const std::string& aid) {
        return std::find(ids.begin(), ids.end(), ordered_json(aid)) != ids.end();
    }
    static void Drop(ordered_json& ids, const std::string& aid) {
        // Removes every copy of the id and does nothing when there is none.
        ids.erase(std::remove(ids.begin(), ids.end(), ordered_json(aid)), ids.end());
    }
    // The pointer leads into the friends array, so adding or dropping a friend can invalidate it.
    // Changes made through it are part of what SaveFriends stores.
    ordered_json* FriendEntry(const std::string& aid) {
        for (auto& entry : Friends())
            if (entry.value("AID", "") == aid) return &entry;
        return nullptr;
    }
    void AddFriend(const std::string& aid) {
        // Dating the last gift to yesterday lets the account send one to the new friend today. A
        // friend already present is left alone, gift time included. The size limit is not tested
        // here, so callers check MaxFriendCount first.
        if (!FriendEntry(aid))
            Friends().push_back({{"AID", aid}, {"LastGift", Ticks(Game::TimeHelper::NowTime().AddDays(-1))}});
    }
    void DropFriend(const std::string& aid) {
        auto& list = Friends();
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const ordered_json& e) { return e.value("AID", "") == aid; }),
            list.end());
    }
};

// Returns the account's stored friends, or the seeded start when there are none. The seed is not
// written here; it lasts once a handler saves.
FriendState LoadFriends(const DevAccount& account) {
    const ordered_json state = SocialStateOf(account);
    FriendState friends;
    // The contains test has to come first, because reading a missing key of a const JSON object is
    // undefined.
    if (state.contains(kStateKey) && state[kStateKey].is_object()) {
        friends.json = state[kStateKey];
    } else {
        friends.json = {{"Friends", ordered_json::array()},
                        {"Asks", ordered_json::array({kSeedAsk})},
                        {"Sent", ordered_json::array()},
                        {"Black", ordered_json::array({kSeedBlack})},
                        {"FriendCode", ""},
                        {"AskSetting", 0},
                        {"InviteRewards", ordered_json::array()},
                        {"Social", ordered_json::array()},
                        {"FBRewards", ordered_json::array()}};
        friends.AddFriend(kSeedFriend);
    }
    // A missing or mistyped list becomes an empty array, so the handlers can loop over and append
    // to any of them without testing the type.
    for (const char* key : {"Friends", "Asks", "Sent", "Black", "InviteRewards", "Social", "FBRewards"})
        if (!friends.json[key].is_array()) friends.json[key] = ordered_json::array();
    return friends;
}

void SaveFriends(DevAccount& account, const FriendState& friends) {
    // The social state is read again and just one key replaced, so entries under other keys
    // survive, including those written since LoadFriends.
    ordered_json state = SocialStateOf(account);
    state[kStateKey] = friends.json;
    account.socialState = state.dump();
}

// All friend failures share one error type; the id tells the client which rule refused the
// request.
DevReply FriendError(const char* id) {
    return DevReply::Error("FriendError", id);
}

// Builds the client's data type instead of loose JSON, so the field names follow its serializer. A
// lastGift of 0 means none is known and leaves the field at its default.
std::shared_ptr<Game::GameFriendData> Player(const DemoPlayer& player, std::int64_t lastGift = 0) {
    auto entry = std::make_shared<Game::GameFriendData>();
    entry->Info = std::make_shared<Game::AccountSubInfo>();
    entry->Info->AID = player.aid;
    entry->Info->Name = player.name;
    entry->Info->Level = player.level;
    entry->Info->FightValue = player.fightValue;
    entry->Info->GName = player.guild;
    entry->Info->LastLogin = Game::TimeHelper::NowTime().AddMinutes(-player.minutesSinceLogin);
    if (lastGift) entry->LastGift = FromTicks(lastGift);
    return entry;
}

ordered_json PlayerJson(const DemoPlayer& player, std::int64_t lastGift = 0) {
    return Game::JsonSerializer::SerializeToJson(*Player(player, lastGift));
}

ordered_json FriendsJson(FriendState& friends) {
    ordered_json list = ordered_json::array();
    // Friends whose id is not in the cast are left out of the reply but stay stored, and they
    // still count towards the friend limit.
    for (const auto& entry : friends.Friends())
        if (const DemoPlayer* player = CastByAID(entry.value("AID", "")))
            list.push_back(PlayerJson(*player, entry.value("LastGift", std::int64_t{0})));
    return list;
}

ordered_json PlayersJson(const ordered_json& ids) {
    ordered_json list = ordered_json::array();
    // An id that is not text is looked up as the empty string, which no player has, and so is
    // skipped.
    for (const auto& id : ids)
        if (const DemoPlayer* player = CastByAID(id.is_string() ? id.get<std::string>() : std::string()))
            list.push_back(PlayerJson(*player));
    return list;
}

// The common end of a successful change: stores the copy, then hands back the reply, which is
// empty unless the caller passes one.
DevReply Changed(DevAccount& account, const FriendState& friends, DevReply reply = DevReply::Empty()) {
    SaveFriends(account, friends);
    return reply;
}

// Pays a reward line: currencies to the account's totals, anything else into the inventory.
ordered_json PayLine(DevAccount& account, DevStore& store, const std::string& itemId, int count) {
    // These three ids are totals on the account, not inventory items, so they take the other path.
    // Either way the result is the line that callers put under "Items".
    const bool currency = itemId == Game::ItemStaticData::MoneyItemID || itemId == Game::ItemStaticData::GoldItemID ||
                          itemId == Game::ItemStaticData::EnergyItemID;
    return currency ? DevPet::Currency(account, store, itemId, count)
                    : DevInventory(account).Give(store, itemId, count);
}

// ---- in-game friends ----

DevReply QueryGameFriends(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    // Saved on a plain query so that the seeded start, or a repaired list, becomes the stored
    // state.
    SaveFriends(account, friends);
    return DevReply::Object({{"FriendCode", friends.json["FriendCode"]},
                             {"AskSetting", friends.json["AskSetting"]},
                             {"InviteCount", kInviteCount},
                             {"InviteRewards", friends.json["InviteRewards"]},
                             {"Friends", FriendsJson(friends)},
                             {"AskList", PlayersJson(friends.List("Asks"))},
                             {"BlackList", PlayersJson(friends.List("Black"))}});
}

DevReply DeleteGameFriends(const DevReader& request, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    const std::string aid = request.Text(FriendManager::TargetAIDKey);
    if (!friends.FriendEntry(aid)) return FriendError(FriendManager::ErrorTargetNotFound);
    // Only the friend entry goes; entries for the same player under "Asks", "Sent" or "Black"
    // stay.
    friends.DropFriend(aid);
    return Changed(account, friends);
}

DevReply SendGameFriendGift(const DevReader& request, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    ordered_json* entry = friends.FriendEntry(request.Text(FriendManager::TargetAIDKey));
    if (!entry) return FriendError(FriendManager::ErrorTargetNotFound);
    // One gift per friend and day. The time is overwritten through entry, which points into
    // friends, so Changed stores it.
    if (GiftedToday(entry->value("LastGift", std::int64_t{0}))) return FriendError(FriendManager::ErrorSendGift);
    (*entry)["LastGift"] = Ticks(Game::TimeHelper::NowTime());
    return Changed(account, friends);
}

DevReply SendAllGameFriendGift(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    // Friends already gifted today keep their time. The call succeeds even if no gift was left to
    // send.
    for (auto& entry : friends.Friends())
        if (!GiftedToday(entry.value("LastGift", std::int64_t{0})))
            entry["LastGift"] = Ticks(Game::TimeHelper::NowTime());
    return Changed(account, friends);
}

DevReply AskSetting(const DevReader& request, DevAccount& account, DevStore&) {
    // A missing or out-of-range setting is refused before anything is loaded, so the stored one
    // stays.
    const auto setting = request.CheckedInt(FriendManager::AskSettingKey, {.least = -1, .most = 1});
    if (!setting) return FriendError(FriendManager::ErrorData);
    FriendState friends = LoadFriends(account);
    friends.json["AskSetting"] = *setting;
    return Changed(account, friends);
}

// An ask to the player: refused for the account itself, a friend, an ask already sent, a full list or a player
// who takes no asks.
DevReply Ask(const DemoPlayer* player, DevAccount& account) {
    // A failed lookup arrives here as nullptr, so both ask routes can pass their result on
    // unchecked.
    if (!player || account.id == player->aid) return FriendError(FriendManager::ErrorTargetNotFound);
    FriendState friends = LoadFriends(account);
    if (friends.FriendEntry(player->aid)) return FriendError(FriendManager::ErrorAlreadyFriend);
    if (friends.Friends().size() >= static_cast<std::size_t>(FriendManager::MaxFriendCount))
        return FriendError(FriendManager::ErrorSelfFriendFull);
    if (!player->acceptsAsks) return FriendError(FriendManager::ErrorTargetNotAccept);
    if (FriendState::Holds(friends.List("Sent"), player->aid)) return FriendError(FriendManager::ErrorAskExisted);
    // The ask is only recorded as sent. No friend is added, and a second ask to the same player is
    // refused by the test above.
    friends.List("Sent").push_back(player->aid);
    return Changed(account, friends);
}

DevReply AskGameFriend(const DevReader& request, DevAccount& account, DevStore&) {
    return Ask(CastByAID(request.Text(FriendManager::TargetAIDKey)), account);
}

DevReply AskGameFriendByName(const DevReader& request, DevAccount& account, DevStore&) {
    // Here the target key carries a player's name, not an account id.
    return Ask(CastByName(request.Text(FriendManager::TargetAIDKey)), account);
}

DevReply AgreeAskGameFriend(const DevReader& request, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    const std::string aid = request.Text(FriendManager::TargetAIDKey);
    const DemoPlayer* player = CastByAID(aid);
    // A friend already: any ask of the player is spent.
    if (friends.FriendEntry(aid)) {
        // This path saves although it answers with an error; otherwise the leftover ask would show
        // up again in the next query.
        FriendState::Drop(friends.List("Asks"), aid);
        SaveFriends(account, friends);
        return FriendError(FriendManager::ErrorAlreadyFriend);
    }
    if (!player || !FriendState::Holds(friends.List("Asks"), aid)) return FriendError(FriendManager::ErrorAskNotFound);
    // The ask leaves the copy only. If the list turns out full below, the error returns without
    // saving and the ask is still there for a later try.
    FriendState::Drop(friends.List("Asks"), aid);
    if (friends.Friends().size() >= static_cast<std::size_t>(FriendManager::MaxFriendCount))
        return FriendError(FriendManager::ErrorSelfFriendFull);
    // AddFriend guarantees an entry, which is why the lookup in the reply can be dereferenced
    // directly.
    friends.AddFriend(aid);
    return Changed(account, friends,
                   DevReply::Object(PlayerJson(*player, friends.FriendEntry(aid)->value("LastGift", std::int64_t{0}))));
}

DevReply AgreeAllAskGameFriend(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    // The limit is tested for each ask, so with one place left the first known asker gets it.
    // AddFriend appends to another list than the one looped over, so the loop stays valid.
    for (const auto& id : friends.List("Asks"))
        if (id.is_string() && CastByAID(id.get<std::string>()) &&
            friends.Friends().size() < static_cast<std::size_t>(FriendManager::MaxFriendCount))
            friends.AddFriend(id.get<std::string>());
    // The whole list is cleared, including asks that found no place, whereas AgreeAskGameFriend
    // keeps an ask when the list is full.
    friends.List("Asks") = ordered_json::array();
    return Changed(account, friends, DevReply::Object({{"Friends", FriendsJson(friends)}}));
}

// Takes the request's "TargetAID" off one of the account's id lists; `missing` when the list does not hold it.
DevReply TakeOff(const DevReader& request, DevAccount& account, const char* list, const char* missing) {
    FriendState friends = LoadFriends(account);
    const std::string aid = request.Text(FriendManager::TargetAIDKey);
    // list has to name an array of ids such as "Asks" or "Black"; the friends list holds objects
    // and would match nothing here.
    if (!FriendState::Holds(friends.List(list), aid)) return FriendError(missing);
    FriendState::Drop(friends.List(list), aid);
    return Changed(account, friends);
}

DevReply RejectAskGameFriend(const DevReader& request, DevAccount& account, DevStore&) {
    return TakeOff(request, account, "Asks", FriendManager::ErrorAskNotFound);
}

DevReply RejectAllAskGameFriend(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    friends.List("Asks") = ordered_json::array();
    return Changed(account, friends);
}

// "FriendCode": another player's code, entered once; pays the friend-code table's row of count 0.
DevReply InputFriendCode(const DevReader& request, DevAccount& account, DevStore& store) {
    FriendState friends = LoadFriends(account);
    // An entered code is never cleared here, so this test is what limits the reward to one
    // payment.
    if (!friends.json["FriendCode"].get<std::string>().empty())
        return FriendError(FriendManager::ErrorFriendCodeNotEmpty);
    const std::string code = request.Text(FriendManager::FriendCodeKey);
    // Only codes of the cast are known: "C200001" is Fern's. The account's own code is refused
    // even if it is among them.
    const auto known =
        std::find_if(std::begin(kCast), std::end(kCast), [&](const DemoPlayer& p) { return CodeOf(p) == code; });
    if (known == std::end(kCast) || code == account.cuid) return FriendError(FriendManager::ErrorFriendCode);
    // The row is looked up before the code is written, so a missing table row does not use up the
    // account's single entry.
    const auto row = Game::GFInviteRewardStaticData::GetStaticData(0);
    if (!row) return FriendError(FriendManager::ErrorStaticData);
    friends.json["FriendCode"] = code;
    ordered_json line = PayLine(account, store, row->ItemID, row->ItemCount);
    return Changed(account, friends, DevReply::Object({{"Items", ordered_json::array({line})}}));
}

DevReply AddGameFriendBlack(const DevReader& request, DevAccount& account, DevStore&) {
    // As in AskGameFriendByName, the target key carries a name; the list itself stores the account
    // id, which RemoveGameFriendBlack expects.
    const DemoPlayer* player = CastByName(request.Text(FriendManager::TargetAIDKey));
    if (!player) return FriendError(FriendManager::ErrorTargetNotFound);
    FriendState friends = LoadFriends(account);
    if (FriendState::Holds(friends.List("Black"), player->aid)) return FriendError(FriendManager::ErrorBlackExisted);
    // The black list is separate from the others: a friend put on it remains in "Friends" as well.
    friends.List("Black").push_back(player->aid);
    return Changed(account, friends, DevReply::Object(PlayerJson(*player)));
}

DevReply RemoveGameFriendBlack(const DevReader& request, DevAccount& account, DevStore&) {
    return TakeOff(request, account, "Black", FriendManager::ErrorBlackNotFound);
}

DevReply FindGameFriend(const DevReader& request, DevAccount&, DevStore&) {
    // Searches the cast alone, so the codes of other stored accounts are not found.
    const std::string code = request.Text(FriendManager::FriendCodeKey);
    for (const auto& player : kCast)
        if (CodeOf(player) == code) return DevReply::Object(PlayerJson(player));
    return FriendError(FriendManager::ErrorTargetNotFound);
}

// Players neither friends nor black-listed.
DevReply QueryRecommendGameFriends(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    ordered_json list = ordered_json::array();
    // A freshly seeded account is offered Gale, Ivy, Juno and Kai: Fern is a friend and Hex is
    // black-listed. Players who are asking, or who refuse asks, are not filtered out.
    for (const auto& player : kCast)
        if (!friends.FriendEntry(player.aid) && !FriendState::Holds(friends.List("Black"), player.aid))
            list.push_back(PlayerJson(player));
    return DevReply::Object({{"Friends", list}});
}

// ---- social-network friends ----

// The social friends sent last, each with its game account (or the no-account name) and its last gift.
ordered_json SocialFriendsJson(FriendState& friends) {
    ordered_json list = ordered_json::array();
    for (const auto& entry : friends.List("Social")) {
        Game::FriendData data;
        data.FriendInfo = std::make_shared<Game::FriendInfo>();
        data.FriendInfo->FBID = entry.value("FBID", "");
        data.FriendInfo->FBName = entry.value("FBName", "");
        data.FriendInfo->LastGift = FromTicks(entry.value("LastGift", std::int64_t{0}));
        // Without a matching demo player the entry keeps its social data and gets the placeholder
        // name, with the account fields left at their defaults.
        if (const DemoPlayer* player = CastBySocial(data.FriendInfo->FBID)) {
            data.AID = player->aid;
            data.Name = player->name;
            data.FightValue = player->fightValue;
            data.LastLogin = Game::TimeHelper::NowTime().AddMinutes(-player->minutesSinceLogin);
        } else {
            data.Name = FriendManager::NoAccountName;
        }
        list.push_back(Game::JsonSerializer::SerializeToJson(data));
    }
    return list;
}

// The player's social record: "_id" (needed), "FBName", "Friends" ({FBID, FBName}); a friend sent before keeps its
// last gift.
DevReply QueryFriends(const DevReader& request, DevAccount& account, DevStore&) {
    if (request.Text("_id").empty()) return FriendError(FriendManager::ErrorData);
    FriendState friends = LoadFriends(account);
    // Built beside the old list, which is still needed below for the gift times. The new one then
    // replaces it, so friends not sent this time drop out, and a request without a readable
    // "Friends" list empties it.
    ordered_json social = ordered_json::array();
    if (const auto sent = request.CheckedList("Friends"); sent)
        for (const auto& entry : sent->Json()) {
            const DevReader line(entry);
            const std::string fbid = line.Text("FBID");
            // Entries without an id are dropped, so an empty id never matches a stored friend in
            // SendGift.
            if (fbid.empty()) continue;
            // A friend not held before starts with yesterday's date and can be sent a gift at
            // once. One already held keeps its time, or sending the list again would allow a
            // second gift on the same day.
            std::int64_t lastGift = Ticks(Game::TimeHelper::NowTime().AddDays(-1));
            for (const auto& held : friends.List("Social"))
                if (held.value("FBID", "") == fbid) lastGift = held.value("LastGift", lastGift);
            social.push_back({{"FBID", fbid}, {"FBName", line.Text("FBName")}, {"LastGift", lastGift}});
        }
    friends.List("Social") = social;
    return Changed(account, friends, DevReply::Object({{"Friends", SocialFriendsJson(friends)}}));
}

DevReply SendGift(const DevReader& request, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    const std::string fbid = request.Text(FriendManager::FBIDKey);
    for (auto& entry : friends.List("Social")) {
        if (entry.value("FBID", "") != fbid) continue;
        // A friend without a game account cannot receive gifts and gets the same error as one
        // already gifted today.
        if (!CastBySocial(fbid) || GiftedToday(entry.value("LastGift", std::int64_t{0})))
            return FriendError(FriendManager::ErrorSendGift);
        entry["LastGift"] = Ticks(Game::TimeHelper::NowTime());
        Game::FriendInfo info;
        info.FBID = fbid;
        info.FBName = entry.value("FBName", "");
        info.LastGift = Game::TimeHelper::NowTime();
        return Changed(account, friends, DevReply::Object(Game::JsonSerializer::SerializeToJson(info)));
    }
    return FriendError(FriendManager::ErrorTargetNotFound);
}

DevReply SendAllGift(const DevReader&, DevAccount& account, DevStore&) {
    FriendState friends = LoadFriends(account);
    // Friends without a game account or already gifted today are passed over; the reply still
    // lists all of them.
    for (auto& entry : friends.List("Social"))
        if (CastBySocial(entry.value("FBID", "")) && !GiftedToday(entry.value("LastGift", std::int64_t{0})))
            entry["LastGift"] = Ticks(Game::TimeHelper::NowTime());
    return Changed(account, friends, DevReply::Object({{"Friends", SocialFriendsJson(friends)}}));
}

// Pays an invite reward row once the count is reached; each count once.
template <class Row>
DevReply Reward(const DevReader& request, DevAccount& account, DevStore& store, const char* receivedKey, int reached) {
    // A missing count reads as -1, so it is not taken for a request for row 0.
    const int count = request.Int(FriendManager::InviteCountKey, -1);
    const auto row = Row::GetStaticData(count);
    if (!row) return FriendError(FriendManager::ErrorStaticData);
    FriendState friends = LoadFriends(account);
    // A reference into friends, so the count appended below is part of what Changed stores.
    auto& received = friends.List(receivedKey);
    // Tested before the reached count, so a reward already paid is reported as such even if the
    // number of friends has dropped since.
    if (std::find(received.begin(), received.end(), ordered_json(count)) != received.end())
        return FriendError(FriendManager::ErrorHaveGetReward);
    // With 3 reached, a row of count 3 is paid and one of count 5 is refused.
    if (count > reached) return FriendError(FriendManager::ErrorData);
    received.push_back(count);
    ordered_json line = PayLine(account, store, row->ItemID, row->ItemCount);
    return Changed(account, friends, DevReply::Object({{"Items", ordered_json::array({line})}}));
}

// Social invitations: counted by the social friends sent last.
DevReply InviteReward(const DevReader& request, DevAccount& account, DevStore& store) {
    // The number comes from the stored list, not from the request. QueryFriends replaces that
    // list, so the count can go down as well as up, while the rewards received stay recorded.
    const int friendsSent = static_cast<int>(LoadFriends(account).List("Social").size());
    return Reward<Game::FBInviteRewardStaticData>(request, account, store, "FBRewards", friendsSent);
}

DevReply GFInviteReward(const DevReader& request, DevAccount& account, DevStore& store) {
    // Every account counts as having the same fixed number of friend-code invites, so rows above
    // it are out of reach.
    return Reward<Game::GFInviteRewardStaticData>(request, account, store, "InviteRewards", kInviteCount);
}

} // namespace

// Builds a demo player's card from the cast alone, without an account or stored state. A name
// outside the cast gives nullopt, so the caller can look elsewhere.
std::optional<ordered_json> FriendHandler::CastCard(const std::string& name) {
    const DemoPlayer* player = CastByName(name);
    if (!player) return std::nullopt;
    // Stays an empty array for a player without roles, such as Hex. Fern gets "200001-1003" and
    // "200001-1004", both at her own level 12.
    ordered_json roles = ordered_json::array();
    for (const char* role : player->roles)
        if (role)
            roles.push_back(
                {{"_id", std::string(player->aid) + "-" + role}, {"StaticID", role}, {"Level", player->level}});
    return ordered_json{{"Info", PlayerJson(*player)["Info"]}, {"Roles", roles}};
}

void FriendHandler::Register(DevRouteTable& table) {
    // A new route needs one row here. The shared handler type gives each function the account and
    // the store, whether it uses them or not.
    const struct {
        const char* route;
        DevAccountHandler handler;
    } routes[] = {
        {FriendManager::QueryGameFriendsRoute, &QueryGameFriends},
        {FriendManager::DeleteGameFriendRoute, &DeleteGameFriends},
        {FriendManager::SendGameFriendGiftRoute, &SendGameFriendGift},
        {FriendManager::SendAllGameFriendGiftRoute, &SendAllGameFriendGift},
        {FriendManager::AskSettingRoute, &AskSetting},
        {FriendManager::AskGameFriendRoute, &AskGameFriend},
        {FriendManager::AskGameFriendByNameRoute, &AskGameFriendByName},
        {FriendManager::AgreeAskGameFriendRoute, &AgreeAskGameFriend},
        {FriendManager::AgreeAllAskGameFriendRoute, &AgreeAllAskGameFriend},
        {FriendManager::RejectAskGameFriendRoute, &RejectAskGameFriend},
        {FriendManager::RejectAllAskGameFriendRoute, &RejectAllAskGameFriend},
        {FriendManager::InputFriendCodeRoute, &InputFriendCode},
        {FriendManager::AddGameFriendBlackRoute, &AddGameFriendBlack},
        {FriendManager::RemoveGameFriendBlackRoute, &RemoveGameFriendBlack},
        {FriendManager::FindGameFriendRoute, &FindGameFriend},
        {FriendManager::QueryRecommendGameFriendsRoute, &QueryRecommendGameFriends},
        {FriendManager::QueryFriendsRoute, &QueryFriends},
        {FriendManager::SendGiftRoute, &SendGift},
        {FriendManager::SendAllGiftRoute, &SendAllGift},
        {FriendManager::InviteRewardRoute, &InviteReward},
        {FriendManager::GFInviteRewardRoute, &GFInviteReward},
    };
    // Each route takes the account lock, because handlers load, edit and write back the whole
    // friends state, and two of them interleaved on one account could lose a change.
    for (const auto& entry : routes)
        table.Add(entry.route, WithAccount(entry.handler), DevLock::Account);
}

} // namespace devserver
