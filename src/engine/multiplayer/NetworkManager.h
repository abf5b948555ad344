#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace eng::mp {

class NetworkTransport;

// The layer's network manager of one process: the player template (made once per connection), the match size,
// the current match (none outside one), the match-making service, and the hooks a transport calls when hosting
// or the client starts and stops.
class NetworkManager : public Component {
public:
    // Makes a new copy of the player template under the given parent.
    std::function<GameObject*(GameObject* parent)> PlayerTemplate;
    int MatchSize = 2;
    std::optional<std::string> MatchInfo;
    bool MatchMakerRunning = false;
    std::shared_ptr<NetworkTransport> Transport;

    void StartMatchMaker() { MatchMakerRunning = true; }
    void StopMatchMaker() { MatchMakerRunning = false; }

    // Drives the transport once a frame.
    void Update() override;

    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
};

} // namespace eng::mp
