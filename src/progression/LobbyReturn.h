#pragma once

#include <string_view>

namespace Game {

// The way from a battle back to the lobby (the back key on the result screens, the "back to lobby" question). A
// client service (ClientServices); progression installs the stage driver's. Main thread only.
class LobbyReturn {
public:
    static constexpr std::string_view ServiceName = "LobbyReturn";
    class Default;

    virtual ~LobbyReturn() = default;
    virtual void BackLobby() = 0;
};

// Nothing installed: the client object's StageControl all the same (StageControl::BackLobbySceneOnly).
class LobbyReturn::Default final : public LobbyReturn {
public:
    void BackLobby() override;
};

} // namespace Game
