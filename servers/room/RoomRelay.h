#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace room {

class RoomKeyTable;

// What one member may send the others in the battle phase: a whitelist per message kind. Filter keeps only the
// members the kind allows (so the server's own keys and a smuggled batch "#sd" never pass), checks the sender
// against the room's ownership table, and tells who gets what is left. Members are untrusted: a message that
// breaks a rule is dropped whole, with the reason.
class RoomRelay {
public:
    enum class Kind { Spawn, Destroy, NewId, Command, BattleMessage, Dropped };
    struct Verdict {
        Kind kind = Kind::Dropped;
        // "PSk" and "HPIt" take effect only when they arrive, so they also go back to their sender (EchoOf).
        bool echoToSender = false;
        std::string reason; // why it was dropped
    };
    // The member that owns a networked object, or null when the room holds no such object.
    using OwnerOf = std::function<const std::string*(const std::string& objectId)>;

    // The keys that only the server sends; a member's copy of one never reaches another member.
    static const std::vector<std::string_view>& ServerOnlyKeys();

    // Filters the message in place (the sender's net id; the room's owners; the short keys of embedded records).
    static Verdict Filter(const std::string& sender, nlohmann::ordered_json& message, const OwnerOf& ownerOf,
                          const RoomKeyTable& keys);
    // The part of a filtered command that returns to its sender: the header with "PSk" and "HPIt".
    static nlohmann::ordered_json EchoOf(const nlohmann::ordered_json& command);
    // The member of a record under its field name, else under its short key; null when neither is there.
    static const nlohmann::ordered_json* Field(const nlohmann::ordered_json& record, std::string_view field,
                                               const RoomKeyTable& keys);
    // Sets the member under its field name, dropping one under its short key.
    static void SetField(nlohmann::ordered_json& record, const char* field, nlohmann::ordered_json value,
                         const RoomKeyTable& keys);
    // Sets the member under the key the record holds it by (its short key when it has that one), else its field name.
    static void ReplaceField(nlohmann::ordered_json& record, const char* field, nlohmann::ordered_json value,
                             const RoomKeyTable& keys);
};

} // namespace room
