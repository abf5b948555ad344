#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class NetworkControl;

// Base of the networked components of a room object. Each has its place in the object's component list (the
// index every client builds alike, so that a command names its component by it) and reads its id, owner and
// ownership from the object's NetworkControl, found on first use.
class NetComponent : public eng::Component {
public:
    static constexpr const char* ComponentIndexKey = "CI";
    static constexpr const char* NetObjIDKey = "ID";

    int ComponentIndex = 0;

    // The component's snapshot for the spawn announcement: an empty object unless the component has state.
    virtual nlohmann::ordered_json OnSerialize();
    // A snapshot from a received spawn announcement.
    virtual void OnDeserialize(const nlohmann::ordered_json& inData);
    // A received component command (the whole message, header included).
    virtual void OnCommand(const nlohmann::ordered_json& inData);

    // The object's NetworkControl, or none when the object has none.
    NetworkControl* NetControl();
    // Those of the object; empty and false without a NetworkControl. While the object is being destroyed (its
    // NetworkControl goes first), the values it had then.
    std::string NetObjectID();
    std::string NetID();
    bool IsServer();
    // The object's NetworkControl is going: its id, owner and ownership are kept for the rest of the destruction.
    void KeepLastLink(const NetworkControl& inNet);

    // A new command carrying this component's header: "CI" its index, "ID" its object's id.
    nlohmann::ordered_json CreatePackage();
    // Sets (replaces) the header on a message.
    nlohmann::ordered_json& SetPackageInfo(nlohmann::ordered_json& inData);
    // Sends a command on the live room link; false when there is no connection.
    static bool SendToRoom(const nlohmann::ordered_json& inData);

    bool WantsUpdate() const override { return false; }

private:
    eng::Ref<NetworkControl> netControl_;
    struct LastLink {
        std::string objectId;
        std::string netId;
        bool isServer = false;
    };
    std::optional<LastLink> lastLink_;
};

} // namespace Game
