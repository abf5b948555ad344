/*
 * Judges a battle message by the keys it carries and strips or refuses what its sender may not
 * pass on. Filter picks the kind from the first telling key it finds, then either hands over to
 * the spawn or command checks or settles the matter itself. Ownership comes through the caller's
 * look-up, so nothing about the room is stored here. The message is edited as the checks run, so
 * its content counts only when the verdict is not Dropped; EchoOf is meant for a command that has
 * passed. The field helpers read and write embedded records whose members may stand under a full
 * name or a short key.
 */
#include "room/RoomRelay.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "room/RoomKeyTable.h"
#include "rooms/NetFighterComponents.h"

namespace room {

using nlohmann::ordered_json;
// Keys as views: compared by length first, without a length count of the literal each time.
using namespace std::string_view_literals;

namespace {

// Component-command members that only the object's owner (the room master for monsters) may send; "R1" is the
// fighter's description sent again after a change.
constexpr std::array<std::string_view, 16> kOwnerKeys{
    "P", "D", "R", "M", "IP", "Sk", "Daze", "NoDaze", "EnterAni", "Wa", "CRole", "PSk", "HPIt", "Buff", "HB", "R1"};

// The match is exact and case-sensitive: "HPIt" is found, while "HP" is not and so gets erased
// from a command.
bool IsOwnerKey(std::string_view key) {
    return std::find(kOwnerKeys.begin(), kOwnerKeys.end(), key) != kOwnerKeys.end();
}

// Keeps only the listed members.
void KeepOnly(ordered_json& message, std::initializer_list<std::string_view> allowed) {
    // An erase returns the iterator to the next member, so the loop steps forward only when it
    // kept one; stepping after an erase would skip a neighbour or run past the end.
    for (auto it = message.begin(); it != message.end();) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            it = message.erase(it);
        else
            ++it;
    }
}

RoomRelay::Verdict Drop(std::string reason) {
    return {RoomRelay::Kind::Dropped, false, std::move(reason)};
}

bool IsText(const ordered_json& message, std::string_view key) {
    const auto it = message.find(key);
    return it != message.end() && it->is_string();
}

// An integer, or a text holding one (the client reads both).
bool ReadsAsInt(const ordered_json& value, long long& out) {
    if (value.is_number_integer()) {
        out = value.get<long long>();
        return true;
    }
    if (value.is_number_unsigned()) {
        out = static_cast<long long>(std::min<unsigned long long>(value.get<unsigned long long>(), 1ull << 62));
        return true;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Eighteen characters at most keep the value inside a long long, so the conversion cannot
        // overflow; what is left to catch is a text without a leading number, such as "x1".
        if (text.empty() || text.size() > 18) return false;
        std::size_t used = 0;
        try {
            out = std::stoll(text, &used);
        } catch (const std::exception&) {
            return false;
        }
        // The whole text must be used up: "12" passes, "12x" stops after two of three characters
        // and fails. The output already holds 12 by then, so callers must test the result before
        // they read it.
        return used == text.size();
    }
    // Numbers with a fraction part end here too, even 1.0, as do booleans, null, lists and
    // records.
    return false;
}

// Extra members are stripped first and do not cost the sender its spawn. The presence checks must
// stay ahead of the bracket look-ups, which would otherwise insert a null member for a missing
// key.
RoomRelay::Verdict FilterSpawn(const std::string& sender, ordered_json& message, const RoomRelay::OwnerOf& ownerOf) {
    KeepOnly(message, {"SpawnID", "Index", "NID", "Serial"});
    if (!IsText(message, "SpawnID"sv) || !message.contains("Index"sv) || !message.contains("NID"sv))
        return Drop("a spawn needs \"SpawnID\", \"Index\" and \"NID\"");
    if (!IsText(message, "NID"sv) || message["NID"].get_ref<const std::string&>() != sender)
        return Drop("a spawn's \"NID\" must be its sender");
    long long index = -1;
    if (!ReadsAsInt(message["Index"], index) || index != 0) return Drop("a spawn's \"Index\" must be 0");
    const std::string& id = message["SpawnID"].get_ref<const std::string&>();
    // Object ids are the owner's net id, "_" and a counter: an id under another member's prefix is a forgery.
    if (id.size() <= sender.size() + 1 || id.compare(0, sender.size(), sender) != 0 || id[sender.size()] != '_')
        return Drop("a spawn's \"SpawnID\" must start with its sender's net id");
    // An id the room does not hold yet has no owner and passes; one the sender already owns passes
    // again, so a repeated announcement is not refused here.
    if (const std::string* owner = ownerOf(id); owner && *owner != sender)
        return Drop("the object belongs to another member");
    if (message.contains("Serial"sv) && !message["Serial"].is_array()) return Drop("a spawn's \"Serial\" is no list");
    return {RoomRelay::Kind::Spawn, false, {}};
}

// Expects "CI" and "ID" to be present, which Filter has checked. The members are walked once: some
// are refused by ownership, unknown ones are erased, and a command left with its header alone is
// dropped.
RoomRelay::Verdict FilterCommand(const std::string& sender, ordered_json& message, const RoomRelay::OwnerOf& ownerOf,
                                 const RoomKeyTable& keys) {
    if (!IsText(message, "ID"sv)) return Drop("a command's \"ID\" is no text");
    long long index = -1;
    if (!ReadsAsInt(message["CI"], index) || index < 0 || index >= Game::NetFighterComponents::Count)
        return Drop("a command's \"CI\" names no component");
    const std::string* owner = ownerOf(message["ID"].get_ref<const std::string&>());
    if (!owner) return Drop("a command for an object the room does not hold");
    const bool owns = *owner == sender;
    bool carries = false;
    for (auto it = message.begin(); it != message.end();) {
        const std::string& key = it.key();
        // The header names the target but does not count as content, so it leaves the carries flag
        // as it was.
        if (key == "CI"sv || key == "ID"sv) {
            ++it;
            continue;
        }
        if (IsOwnerKey(key)) {
            if (!owns) return Drop("\"" + key + "\" for an object of another member");
            carries = true;
            ++it;
        } else if (key == "Da"sv) {
            if (!it->is_object()) return Drop("\"Da\" is no record");
            const ordered_json* source = RoomRelay::Field(*it, "SourceNetID", keys);
            // A hit may come from either side. If A's "A_1" strikes B's "B_2", A does not own the
            // target but passes as owner of the source; B passes as owner of the target, even when
            // the source is missing or unknown.
            const std::string* sourceOwner =
                source && source->is_string() ? ownerOf(source->get_ref<const std::string&>()) : nullptr;
            if (!owns && !(sourceOwner && *sourceOwner == sender))
                return Drop("\"Da\" from a member that owns neither its source nor its target");
            carries = true;
            ++it;
        } else if (key == "Dead"sv) {
            // Ownership of the object is not asked for here: any member may send this for an
            // object the room holds, as long as the value is its own net id.
            if (!it->is_string() || it->get_ref<const std::string&>() != sender)
                return Drop("\"Dead\" must name its sender");
            carries = true;
            ++it;
        } else {
            // The key reference taken above is no longer valid after this erase, so nothing may
            // read it before the next round.
            it = message.erase(it); // not a member's to send
        }
    }
    if (!carries) return Drop("a command without anything a member may send");
    if (auto r1 = message.find("R1"); r1 != message.end() && !r1->is_object()) return Drop("\"R1\" is no record");
    // The status list of a cast is always empty from a client; a member must not put statuses on the others.
    if (auto sk = message.find("Sk"sv); sk != message.end()) {
        if (!sk->is_object()) return Drop("\"Sk\" is no record");
        // The list can stand under either spelling, so both are removed. The test for an empty
        // short key covers a field that has none.
        sk->erase("Buffs");
        if (const auto shortKey = keys.ShortOf("Buffs"); !shortKey.empty()) sk->erase(std::string(shortKey));
    }
    const bool echo = message.contains("PSk"sv) || message.contains("HPIt"sv);
    return {RoomRelay::Kind::Command, echo, {}};
}

} // namespace

// Filter does not consult this list; it holds these keys back because no kind lets them through. A
// key added to the owner keys or to a kind's allowed members must therefore not be one of these.
const std::vector<std::string_view>& RoomRelay::ServerOnlyKeys() {
    static const std::vector<std::string_view> keys{"NetID",     "Master",   "DisNetID",   "AIData",    "JoinErr",
                                                    "AskStartR", "HP",       "Immunology", "King",      "OKing",
                                                    "Revive",    "STime",    "BossDamage", "ScoreMap",  "GStart",
                                                    "PVEStart",  "PVPStart", "GameOver",   "RealScore", "IsWin"};
    return keys;
}

// With both spellings present the full name wins. The pointer leads into the record itself, so it
// must not be used after members are added to or removed from that record.
const ordered_json* RoomRelay::Field(const ordered_json& record, std::string_view field, const RoomKeyTable& keys) {
    if (!record.is_object()) return nullptr;
    if (auto it = record.find(field); it != record.end()) return &*it;
    if (const auto shortKey = keys.ShortOf(field); !shortKey.empty())
        if (auto it = record.find(shortKey); it != record.end()) return &*it;
    return nullptr;
}

void RoomRelay::SetField(ordered_json& record, const char* field, ordered_json value, const RoomKeyTable& keys) {
    if (!record.is_object()) {
        if (const auto shortKey = keys.ShortOf(field); !shortKey.empty()) record.erase(std::string(shortKey));
        record[field] = std::move(value);
        return;
    }
    // Found in place, without a key made for the look-up (and compared by length first): the hit path sets ten
    // fields a hit.
    const std::string_view name(field);
    // This erase comes before the look-up by name because ordered_json keeps its members in a
    // vector: removing one shifts those behind it and would invalidate an iterator found earlier.
    if (const auto shortKey = keys.ShortOf(name); !shortKey.empty())
        if (const auto it = record.find(shortKey); it != record.end()) record.erase(it);
    // An existing member keeps its place in the order; a new one is appended at the end.
    if (const auto it = record.find(name); it != record.end())
        *it = std::move(value);
    else
        record.get_ref<ordered_json::object_t&>().emplace(name, std::move(value));
}

void RoomRelay::ReplaceField(ordered_json& record, const char* field, ordered_json value, const RoomKeyTable& keys) {
    // Drops the full name as well, so one spelling remains: with "s" as the short key of "Field",
    // {"s":1,"Field":2} set to 5 becomes {"s":5}. A record without the short key takes the value
    // under the full name.
    if (const auto shortKey = keys.ShortOf(field); !shortKey.empty() && record.contains(std::string(shortKey))) {
        record.erase(field);
        record[std::string(shortKey)] = std::move(value);
        return;
    }
    record[field] = std::move(value);
}

// The order of the tests settles a message with several telling keys: one with both "SpawnID" and
// "CI" is judged as a spawn and loses its "CI".
RoomRelay::Verdict RoomRelay::Filter(const std::string& sender, ordered_json& message, const OwnerOf& ownerOf,
                                     const RoomKeyTable& keys) {
    // Must come first, since erasing by key throws on anything but an object.
    if (!message.is_object()) return Drop("not an object");
    message.erase("#sd"sv);
    if (message.contains("SpawnID"sv)) return FilterSpawn(sender, message, ownerOf);
    if (message.contains("DestoryID"sv)) {
        KeepOnly(message, {"DestoryID"});
        if (!IsText(message, "DestoryID"sv)) return Drop("\"DestoryID\" is no text");
        const std::string* owner = ownerOf(message["DestoryID"].get_ref<const std::string&>());
        if (!owner) return Drop("a destroy for an object the room does not hold");
        if (*owner != sender) return Drop("a destroy of another member's object");
        return {Kind::Destroy, false, {}};
    }
    if (message.contains("NewID"sv)) {
        KeepOnly(message, {"NewID"});
        if (!IsText(message, "NewID"sv) || message["NewID"].get_ref<const std::string&>() != sender)
            return Drop("\"NewID\" must name its sender");
        return {Kind::NewId, false, {}};
    }
    if (message.contains("CI"sv) && message.contains("ID"sv)) return FilterCommand(sender, message, ownerOf, keys);
    if (message.contains("BMsg"sv)) {
        KeepOnly(message, {"BMsg"});
        long long index = -1;
        if (!ReadsAsInt(message["BMsg"], index)) return Drop("\"BMsg\" is no index");
        // Set after the strip, so a "MsgID" the member wrote itself is already gone and the others
        // see the real sender.
        message["MsgID"] = sender;
        return {Kind::BattleMessage, false, {}};
    }
    return Drop("no member may send this");
}

// Copies into a new object and leaves the command whole for the other members. Movement or a cast
// sent along is not returned: "CI", "ID", "P" and "PSk" give back "CI", "ID" and "PSk".
ordered_json RoomRelay::EchoOf(const ordered_json& command) {
    ordered_json echo = ordered_json::object();
    for (const char* key : {"CI", "ID", "PSk", "HPIt"})
        if (auto it = command.find(key); it != command.end()) echo[key] = *it;
    return echo;
}

} // namespace room
