#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SavedLogin.h"
#include "core/ui/PanelKit.h"

namespace Game {

class DBInfo;
class DBInfoContainer;
class ServerInfoUI;
class WWWError;

// The game-server list of the login road ("UI/Login/ServerSelectPanel"): asks the server for its list and
// returns the id of the server the player confirms. With exactly one server outside the Korea area it takes that
// server at once without showing anything. The saved server is preselected (else the last server of the reply);
// the list is shown ordered by id as text, one ServerInfoUI cell per server in the recycling list `ServerList`.
// The list part (`Panel`) opens with `OpenButton`, and every opening selects the preselected server again. The
// selected server becomes SavedLogin::SelectDBInfo.
//
// Without a list the login cannot go on: an error reply shows "UI_MsgBox_NetError", whose OK asks again. An
// empty list preselects nothing and confirming it does nothing.
class ServerSelectPanel final : public Panel<ServerSelectPanel> {
public:
    using ServerInfo = SavedLogin::ServerInfo;
    using Callback = std::function<void(const std::string& serverId)>;

    static constexpr const char* Name = "UI/Login/ServerSelectPanel";

#define GC_SERVER_SELECT_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, NowServerName)                                                                          \
    F(eng::Ref<eng::GameObject>, Panel)                                                                                \
    F(eng::Ref<eng::ui::RecyclingList>, ServerList)                                                                    \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Toggle>, ChannelToggle, AllToggle)                                                             \
    F(eng::Ref<eng::ui::Button>, OpenButton, ConfirmButton)
    ENG_DECLARE_FIELDS(GC_SERVER_SELECT_PANEL_FIELDS)

    std::string InitID;
    Callback _Callback;
    // The server-list reply.
    std::shared_ptr<DBInfoContainer> DBInfos;
    // The listed servers, ordered by id as text.
    std::vector<std::shared_ptr<DBInfo>> AllDBs;
    // The server preselected when the list arrived; none for an empty list.
    std::shared_ptr<DBInfo> NowDBInfo;

    // Headless runs: the preselected server is confirmed as soon as the list has arrived.
    static constexpr std::string_view PanelName = "ServerSelectPanel";
    static bool AutoConfirm();

    void OnAwake() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Opens the list on the main canvas in the login state, else on the top canvas. The channel is not used.
    static void ShowPanel(const std::string& inInitID, const std::optional<std::string>& inChannel,
                          Callback inCallback);
    // Requests the server list.
    void Show();
    // The reply of the server list.
    void OnDBList(std::shared_ptr<WWWError> error, std::shared_ptr<DBInfoContainer> reply);
    // The open-list button: shows the list part at the preselected server, which is selected again.
    void ShowList();
    // A cell's toggle changed.
    void OnSelect(ServerInfoUI& cell);
    // A filter toggle changed: the list is filled again at the preselected server.
    void OnToggle();
    // Calls back with the selected server and hides the panel; without a selection nothing happens.
    void OnConfirm();
    // The selected server, or none.
    const std::shared_ptr<DBInfo>& SelectedDBInfo() const {
        return selected_;
    }
    // The index of the preselected server in AllDBs (the last index when it is not there).
    int NowIndex() const;

private:
    void Select(const std::shared_ptr<DBInfo>& server);
    void FillCell(eng::GameObject& cell, int index);
    void OnFilterToggle(bool on) {
        if (on) OnToggle();
    }
    void Refill(int index);

    std::shared_ptr<DBInfo> selected_;
};
ENG_RECORD_DECLARE(ServerSelectPanel)
ENG_REGISTER_COMPONENT(ServerSelectPanel)

} // namespace Game
