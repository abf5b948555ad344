#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "net/socket/IConnectionContext.h"

namespace Net {
class IConnection;
}

namespace Game::GNET::MatchRoom {

// A client of the entry server that delivers the room servers' list: it connects to the build settings' entry
// address, tries again every 10 s of game time, stores the first list it receives as RoomNetworkManager's
// ServerSetting, says it closes, and removes its object when the link ends. Does nothing when a list is there
// already. No scene places one so far. Main thread.
class EntryManager : public eng::Component, public Net::IConnectionContext {
public:
    static constexpr double ReconnectSeconds = 10.0;

    EntryManager();
    ~EntryManager() override;

    std::string_view TypeName() const override { return "EntryManager"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(Net::IConnection& inConnection) override;
    void OnConnectionError(Net::IConnection&, const std::string&) override {}

private:
    void Connect();

    std::unique_ptr<Net::IConnection> connection_;
    std::unique_ptr<Net::IConnection> retired_;
    double connectTime_ = 0;
};
ENG_REGISTER_COMPONENT(EntryManager)

} // namespace Game::GNET::MatchRoom
