#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameControlLogin.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

class WWWError;

// The game-server list of the login road ("UI/Login/ServerSelectPanel"): asks the server for its list, and
// returns the id of the server the player confirms. With exactly one server outside the Korea area it takes that
// server at once without showing anything. The saved server is preselected (else the last server of the reply);
// the list is shown ordered by id as text. The list part (`Panel`) opens with `OpenButton`; each server is a copy
// of `CellTemplate` (a toggle with a "Name" label) under `Content`. The chosen server becomes
// GameControlLogin::SelectDBInfo. An error reply shows "UI_MsgBox_NetError" and asks again.
class ServerSelectPanel final : public eng::Component {
public:
    using ServerInfo = GameControlLogin::ServerInfo;
    using Callback = std::function<void(const std::string& serverId)>;
    using DBListCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<std::vector<ServerInfo>>)>;

    static constexpr const char* Name = "UI/Login/ServerSelectPanel";

    eng::Ref<eng::ui::Text> NowServerName;
    eng::Ref<eng::GameObject> Panel;
    eng::Ref<eng::GameObject> Content;
    eng::Ref<eng::GameObject> CellTemplate;
    eng::Ref<eng::ui::Button> OpenButton;
    eng::Ref<eng::ui::Button> ConfirmButton;

    std::string InitID;
    Callback _Callback;
    // The listed servers, ordered by id as text.
    std::vector<ServerInfo> AllDBs;
    // The server preselected when the list arrived.
    std::optional<ServerInfo> NowDBInfo;

    // Headless runs: the preselected server is confirmed as soon as the list has arrived.
    static inline bool AutoConfirm = false;
    // "AccountHandler.GetDBList". Default: sent through the client object's request layer; the reply's "Infos".
    static inline std::function<void(DBListCallback)> GetDBList;

    std::string_view TypeName() const override { return "ServerSelectPanel"; }
    void Awake() override;
    void Update() override;

    // Opens the list on the main canvas in the login state, else on the top canvas. The channel is not used.
    static void ShowPanel(const std::string& inInitID, const std::optional<std::string>& inChannel, Callback inCallback);
    // Requests the server list.
    void Show();
    // The reply of the server list.
    void OnDBList(std::shared_ptr<WWWError> error, std::shared_ptr<std::vector<ServerInfo>> servers);
    // The open-list button: shows the list part at the preselected server, which is selected again.
    void ShowList();
    // A cell's toggle went on.
    void OnSelect(std::size_t index);
    // Calls back with the selected server and hides the panel.
    void OnConfirm();

private:
    void Select(const ServerInfo& server);
    void RebuildCells();

    std::vector<eng::Ref<eng::GameObject>> cells_;
};
ENG_RECORD(ServerSelectPanel, ENG_FIELD(NowServerName), ENG_FIELD(Panel), ENG_FIELD(Content), ENG_FIELD(CellTemplate),
           ENG_FIELD(OpenButton), ENG_FIELD(ConfirmButton))
ENG_REGISTER_COMPONENT(ServerSelectPanel)

} // namespace Game
