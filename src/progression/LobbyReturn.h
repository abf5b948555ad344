#pragma once

#include <functional>
#include <string>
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
    // Back to the lobby naming the lobby screen to reopen there ("NextStage-" and a scene id, ...); the callback
    // gets whether the load started. A return that cannot name one goes back as BackLobby does and calls back true.
    virtual void BackLobbyScene(const std::string& /*inUIFunction*/, std::function<void(bool)> inCallBack) {
        BackLobby();
        if (inCallBack) inCallBack(true);
    }
};

// Nothing installed: the client object's StageControl all the same (StageControl::BackLobbySceneOnly).
class LobbyReturn::Default final : public LobbyReturn {
public:
    void BackLobby() override;
    void BackLobbyScene(const std::string& inUIFunction, std::function<void(bool)> inCallBack) override;
};

} // namespace Game
