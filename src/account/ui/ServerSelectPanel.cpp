/*
 * Fetches the server list, preselects one entry and hands the confirmed id to the caller's
 * callback. ShowPanel stores the callback and the wanted id, Show sends the request, and OnDBList
 * either asks again after an error, finishes at once or fills the list. Two states run side by
 * side: NowDBInfo is the preselection made for a reply, selected_ is the current pick that
 * OnConfirm returns. Select is the one place that sets a new pick, and it keeps the saved login,
 * the label and the visible cells in step.
 */
#include "account/ui/ServerSelectPanel.h"

#include <algorithm>

#include "account/ServerListSource.h"
#include "account/data/DBInfo.h"
#include "account/data/DBInfoContainer.h"
#include "account/model/AccountManager.h"
#include "account/ui/ServerInfoUI.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "net/http/WWWError.h"

namespace Game {

// When HeadlessConfirm has no answer for this panel the result is false, and the player has to
// confirm.
bool ServerSelectPanel::AutoConfirm() {
    return HeadlessConfirm::YesFor(PanelName).value_or(false);
}

namespace {

using ReplyCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<DBInfoContainer>)>;

// A registered ServerListSource takes precedence over the account model. With neither, the
// callback runs before this function returns, so callers must have their state ready first.
void RequestDBList(ReplyCallback callback) {
    if (ServerListSource* source = ClientServices::Current().Find<ServerListSource>()) {
        source->GetDBList(std::move(callback));
        return;
    }
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager) {
        callback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "no account model"), nullptr);
        return;
    }
    control->AccountManager->GetDBList(std::move(callback));
}

} // namespace

void ServerSelectPanel::OnAwake() {
    Listen(OpenButton, &ServerSelectPanel::ShowList);
    Listen(ConfirmButton, &ServerSelectPanel::OnConfirm);
    // Both filter toggles share one handler that reacts only to switching on, so moving from one
    // to the other refills the list once, not twice.
    Listen(ChannelToggle, &ServerSelectPanel::OnFilterToggle);
    Listen(AllToggle, &ServerSelectPanel::OnFilterToggle);
    ListCells(ServerList.Get(), CellTemplate.Get(), &ServerSelectPanel::FillCell);
    if (eng::ui::RecyclingList* list = ServerList.Get()) {
        list->SetTotalCount(0);
        list->RefillCells();
    }
    if (auto* panel = Panel.Get()) panel->SetActive(false);
}

void ServerSelectPanel::Update() {
    eng::GameObject* panel = Panel.Get();
    // Escape closes only the list part; the panel itself stays open and no callback runs.
    if (panel && panel->activeSelf() && eng::Input::Get().GetKeyDown(eng::KeyCode::Escape)) panel->SetActive(false);
}

void ServerSelectPanel::ShowPanel(const std::string& inInitID, const std::optional<std::string>& /*inChannel*/,
                                  Callback inCallback) {
    Open(PanelCanvas::MainAtLogin, [id = inInitID, callback = inCallback](ServerSelectPanel& panel) {
        // Both fields are set before Show, since OnDBList reads them and can run inside that call.
        panel._Callback = callback;
        panel.InitID = id;
        panel.Show();
    });
}

void ServerSelectPanel::Show() {
    // Shown before the request because the reply may come at once; the Hide in OnDBList must come
    // after this Show.
    ConnectionUI::Show("");
    // The callback holds a reference that is checked when the reply arrives, so a reply for a
    // panel that is gone is dropped.
    RequestDBList([self = Self()](std::shared_ptr<WWWError> error, std::shared_ptr<DBInfoContainer> reply) {
        if (ServerSelectPanel* panel = self.Get()) panel->OnDBList(std::move(error), std::move(reply));
    });
}

void ServerSelectPanel::OnDBList(std::shared_ptr<WWWError> error, std::shared_ptr<DBInfoContainer> reply) {
    ConnectionUI::Hide("");
    if (error || !reply) {
        eng::log::Warning("server list: {}; asking again after the box",
                          error ? error->ToString() : std::string("no reply"));
        // Show runs again whatever the box's result is, which repeats the whole request.
        auto retry = [self = Self()](MessageBoxControl::eMessageBoxResult) {
            if (ServerSelectPanel* panel = self.Get()) panel->Show();
        };
        if (!MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                            LocalizationText::Get("UI_MsgBox_NetError"), retry, true, false))
            eng::log::Error("server list: no box to ask again with");
        return;
    }
    // Records the reply could not map are left out.
    std::vector<std::shared_ptr<DBInfo>> servers;
    // The code below reads _id without a null check and relies on this filter. The single-server
    // test also counts only what is left here.
    for (const auto& info : reply->Infos)
        if (info) servers.push_back(info);

    if (servers.size() == 1 && MiscSetting::Instance().GameArea != GameArea::Korea) {
        Select(servers.front());
        // The panel is hidden before the callback runs, as in OnConfirm. This path leaves AllDBs
        // and NowDBInfo as they were.
        gameObject().SetActive(false);
        if (_Callback) _Callback(servers.front()->_id);
        return;
    }
    DBInfos = std::move(reply);
    AllDBs = servers;
    // Set without notifying, as a notification would reach OnFilterToggle and refill the list
    // before the preselection is made.
    if (auto* toggle = ChannelToggle.Get()) toggle->SetIsOnWithoutNotify(false);
    if (auto* toggle = AllToggle.Get()) toggle->SetIsOnWithoutNotify(true);
    if (eng::ui::RecyclingList* list = ServerList.Get()) list->SetTotalCount(static_cast<int>(AllDBs.size()));

    auto saved = std::find_if(servers.begin(), servers.end(), [&](const auto& s) { return s->_id == InitID; });
    // The fallback is the last server in reply order, so it is taken from servers, which stays
    // unsorted. For the reply "s2", "s10", "s1" and an unknown InitID this picks "s1"; the sort
    // below then gives "s1", "s10", "s2", so NowIndex returns 0.
    NowDBInfo = saved != servers.end() ? *saved : (servers.empty() ? nullptr : servers.back());
    std::stable_sort(AllDBs.begin(), AllDBs.end(), [](const auto& a, const auto& b) { return a->_id < b->_id; });

    // An empty reply never reaches Select, so without this reset a pick from an earlier list could
    // still be confirmed.
    selected_.reset();
    if (NowDBInfo) {
        Select(NowDBInfo);
    } else if (auto* label = NowServerName.Get()) {
        label->text.clear();
    }
    // Runs after the sort, because NowIndex gives a position in the sorted list.
    Refill(NowIndex());
    eng::log::Info("DBCount:{}", AllDBs.size());
    if (auto* toggle = ChannelToggle.Get()) toggle->gameObject().SetActive(false);
    // Comes last, since confirming hides the panel and calls back, which needs the selection made
    // above.
    if (AutoConfirm() && selected_) {
        eng::log::Info("server list: confirming \"{}\" ({})", selected_->Name, selected_->_id);
        OnConfirm();
    }
}

int ServerSelectPanel::NowIndex() const {
    // Compares pointers, not ids. This works because NowDBInfo and AllDBs share the same objects
    // from one reply.
    auto it = std::find(AllDBs.begin(), AllDBs.end(), NowDBInfo);
    if (it != AllDBs.end()) return static_cast<int>(it - AllDBs.begin());
    return AllDBs.empty() ? 0 : static_cast<int>(AllDBs.size()) - 1;
}

void ServerSelectPanel::Refill(int index) {
    if (eng::ui::RecyclingList* list = ServerList.Get()) list->RefillCells(index);
}

void ServerSelectPanel::Select(const std::shared_ptr<DBInfo>& server) {
    if (!server) return;
    selected_ = server;
    // The saved login changes with each selection, not only on confirming.
    SavedLogin::SelectDBInfo = ServerInfo{server->_id, server->Name};
    if (auto* label = NowServerName.Get()) label->text = server->Name;
    if (eng::ui::RecyclingList* list = ServerList.Get()) {
        // The cells in view show the new selection at once.
        for (eng::GameObject* cell : list->ActiveCells()) {
            auto* view = cell->GetComponent<ServerInfoUI>();
            if (!view || !view->Toggle) continue;
            // Without notifying, because a notification would lead through OnSelect back into
            // Select.
            view->Toggle->SetIsOnWithoutNotify(view->GetDBInfo() && view->GetDBInfo()->_id == server->_id);
        }
    }
}

void ServerSelectPanel::FillCell(eng::GameObject& cell, int index) {
    // Indexes outside the current list are ignored, and the cell keeps its content.
    if (index < 0 || index >= static_cast<int>(AllDBs.size())) return;
    auto* view = cell.GetComponent<ServerInfoUI>();
    if (!view) view = cell.GetComponentInChildren<ServerInfoUI>(true);
    if (!view) {
        eng::log::Warning("server list cell {} has no ServerInfoUI", cell.name());
        return;
    }
    view->EnsureListening();
    // Set on every fill, before the record is stored, so that a cell used again for another index
    // reports to this panel.
    view->OnSelectCell = Bind(&ServerSelectPanel::OnSelect);
    const auto& server = AllDBs[static_cast<std::size_t>(index)];
    view->SetDBInfo(server);
    if (eng::ui::Toggle* toggle = view->Toggle.Get())
        toggle->SetIsOnWithoutNotify(selected_ && selected_->_id == server->_id);
}

void ServerSelectPanel::ShowList() {
    if (auto* panel = Panel.Get()) panel->SetActive(true);
    if (eng::ui::RecyclingList* list = ServerList.Get()) list->SetTotalCount(static_cast<int>(AllDBs.size()));
    // A pick made before the list was last closed is replaced by the preselected server.
    if (NowDBInfo) Select(NowDBInfo);
    Refill(NowIndex());
}

// Switching on selects the cell's server. Switching off matters only for the selected server; for
// another one nothing is done.
void ServerSelectPanel::OnSelect(ServerInfoUI& cell) {
    eng::ui::Toggle* toggle = cell.Toggle.Get();
    const auto& server = cell.GetDBInfo();
    if (!toggle || !server) return;
    if (toggle->isOn()) {
        Select(server);
        EngineHelper::ResetAllToggle(toggle);
    } else if (selected_ && selected_->_id == server->_id) {
        // The selected server cannot be switched off: the list shows its toggle on again.
        Refill(0);
    }
}

void ServerSelectPanel::OnToggle() {
    if (eng::ui::RecyclingList* list = ServerList.Get()) list->SetTotalCount(static_cast<int>(AllDBs.size()));
    Refill(NowIndex());
}

void ServerSelectPanel::OnConfirm() {
    if (!selected_) return;
    // The id is copied because the callback may open this panel again and replace selected_.
    // Hiding first also means that a panel reopened by the callback is not hidden afterwards.
    const std::string id = selected_->_id;
    gameObject().SetActive(false);
    if (_Callback) _Callback(id);
}

ENG_RECORD_DEFINE(ServerSelectPanel, ENG_LISTED_FIELDS(GC_SERVER_SELECT_PANEL_FIELDS))

} // namespace Game
