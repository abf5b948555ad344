/*
 * Fetches the game servers, lets the player pick one and hands its id to the callback given to
 * ShowPanel. Show sends the request and OnDBList takes the reply: it asks again after a failure,
 * finishes at once for a lone server outside Korea, or fills the list. Each choice passes through
 * Select, which writes the process-wide GameControlLogin::SelectDBInfo, and OnConfirm reads the
 * answer back from there. NowDBInfo stays the preselected server, whatever the player toggles
 * later.
 */
#include "account/ServerSelectPanel.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "account/DBInfo.h"
#include "account/DBInfoContainer.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/MiscSetting.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "net/http/WWWError.h"

namespace Game {

namespace {

void DefaultGetDBList(ServerSelectPanel::DBListCallback callback) {
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager) {
        // A missing account model is reported as an error reply, so the panel treats it like a
        // failed request and offers to ask again.
        if (callback) callback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "no account model"), nullptr);
        return;
    }
    control->AccountManager->GetDBList(
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<DBInfoContainer> reply) {
            if (error || !reply) {
                if (callback) callback(error ? error : std::make_shared<WWWError>(WWWError::WWW_ERROR, "no reply"),
                                       nullptr);
                return;
            }
            auto servers = std::make_shared<std::vector<ServerSelectPanel::ServerInfo>>();
            for (const auto& info : reply->Infos)
                if (info) servers->push_back({info->_id, info->Name});
            if (callback) callback(nullptr, std::move(servers));
        });
}

void SetCellLabel(eng::GameObject& cell, const std::string& text) {
    eng::GameObject* label = cell.FindDescendant("Name");
    if (auto* t = label ? label->GetComponent<eng::ui::Text>() : nullptr) t->text = text;
}

} // namespace

void ServerSelectPanel::Awake() {
    if (auto* button = OpenButton.Get()) button->onClick.AddListener([this] { ShowList(); });
    if (auto* button = ConfirmButton.Get()) button->onClick.AddListener([this] { OnConfirm(); });
    // The template stays inactive and serves only as the source of the copies; RebuildCells
    // switches each copy on.
    if (auto* cell = CellTemplate.Get()) cell->SetActive(false);
    if (auto* panel = Panel.Get()) panel->SetActive(false);
}

void ServerSelectPanel::Update() {
    eng::GameObject* panel = Panel.Get();
    // Escape closes only the list part. The panel itself stays open, the callback does not run,
    // and the server toggled last remains the one to be confirmed.
    if (panel && panel->activeSelf() && eng::Input::Get().GetKeyDown(eng::KeyCode::Escape)) panel->SetActive(false);
}

void ServerSelectPanel::ShowPanel(const std::string& inInitID, const std::optional<std::string>& /*inChannel*/,
                                  Callback inCallback) {
    GameControl* control = GameControl::Existing();
    // Without a client object this counts as the login state. If the main canvas is missing there,
    // the top canvas is tried before giving up.
    const bool login = !control || control->CurrentGameState() == GameControl::GameState::LoginState;
    CanvasControl* canvas = login ? CanvasControl::Instance() : CanvasControl::TopCanva();
    if (!canvas) canvas = CanvasControl::TopCanva();
    if (!canvas) {
        eng::log::Error("server list: no canvas in the scene; the list cannot open");
        return;
    }
    canvas->ShowPanelAsync<ServerSelectPanel>(
        Name, [id = inInitID, callback = std::move(inCallback)](ServerSelectPanel* panel) mutable {
            if (!panel) {
                eng::log::Error("server list: the panel \"{}\" could not be opened", Name);
                return;
            }
            // The callback and the saved id must be in place before Show, because an installed
            // GetDBList may reply before it returns.
            panel->_Callback = std::move(callback);
            panel->InitID = id;
            panel->Show();
        });
}

void ServerSelectPanel::Show() {
    ConnectionUI::Show("");
    // The reply holds a Ref instead of a bare this, so one that arrives after the panel is gone
    // finds null and is dropped.
    eng::Ref<ServerSelectPanel> self(this);
    auto reply = [self](std::shared_ptr<WWWError> error, std::shared_ptr<std::vector<ServerInfo>> servers) {
        if (ServerSelectPanel* panel = self.Get()) panel->OnDBList(std::move(error), std::move(servers));
    };
    if (GetDBList)
        GetDBList(reply);
    else
        DefaultGetDBList(reply);
}

void ServerSelectPanel::OnDBList(std::shared_ptr<WWWError> error, std::shared_ptr<std::vector<ServerInfo>> servers) {
    ConnectionUI::Hide("");
    // The login cannot go on without a server: an error reply, or an empty list, asks again after the box.
    if (error || !servers || servers->empty()) {
        eng::log::Warning("server list: {}", error ? error->ToString() : std::string("the server list is empty"));
        eng::Ref<ServerSelectPanel> self(this);
        // The box's result is ignored: however it is answered, the list is requested again.
        auto retry = [self](MessageBoxControl::eMessageBoxResult) {
            if (ServerSelectPanel* panel = self.Get()) panel->Show();
        };
        if (!MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                            LocalizationText::Get("UI_MsgBox_NetError"), retry, true, false))
            eng::log::Error("server list: no box to ask again with");
        return;
    }
    // Select runs before the callback so that SelectDBInfo is already set when the login goes on.
    // In the Korea area even a single server goes through the list and a confirmation.
    if (servers->size() == 1 && MiscSetting::Instance().GameArea != GameArea::Korea) {
        Select(servers->front());
        gameObject().SetActive(false);
        if (_Callback) _Callback(servers->front().id);
        return;
    }
    AllDBs = *servers;
    auto saved = std::find_if(servers->begin(), servers->end(), [&](const ServerInfo& s) { return s.id == InitID; });
    // The fallback is the last server in reply order, so it is taken from the reply and not from
    // the sorted copy. For ids 3, 1, 2 and an unknown InitID the choice is 2, although 3 ends the
    // sorted list.
    NowDBInfo = saved != servers->end() ? *saved : servers->back();
    // Ids compare as text, which puts "10" before "2". Servers with equal ids keep their reply
    // order.
    std::stable_sort(AllDBs.begin(), AllDBs.end(), [](const ServerInfo& a, const ServerInfo& b) { return a.id < b.id; });
    Select(*NowDBInfo);
    eng::log::Info("DBCount:{}", AllDBs.size());
    RebuildCells();
    if (AutoConfirm) {
        eng::log::Info("server list: confirming \"{}\" ({})", NowDBInfo->Name, NowDBInfo->id);
        OnConfirm();
    }
}

void ServerSelectPanel::Select(const ServerInfo& server) {
    GameControlLogin::SelectDBInfo = server;
    if (auto* label = NowServerName.Get()) label->text = server.Name;
    for (std::size_t i = 0; i < cells_.size() && i < AllDBs.size(); ++i) {
        eng::GameObject* cell = cells_[i].Get();
        // Setting the toggles without notification keeps this from calling OnSelect, which would
        // lead straight back into Select.
        if (auto* toggle = cell ? cell->GetComponent<eng::ui::Toggle>() : nullptr)
            toggle->SetIsOnWithoutNotify(AllDBs[i].id == server.id);
    }
}

void ServerSelectPanel::RebuildCells() {
    for (auto& cell : cells_)
        if (eng::GameObject* object = cell.Get()) eng::Destroy(object);
    cells_.clear();
    eng::GameObject* source = CellTemplate.Get();
    eng::GameObject* parent = Content.Get();
    // Without a template or a parent there are no cells, yet the preselected server can still be
    // confirmed.
    if (!source || !parent) return;
    for (std::size_t i = 0; i < AllDBs.size(); ++i) {
        eng::GameObject* cell = eng::Instantiate(*source, parent);
        if (!cell) continue;
        cell->SetName("Server" + std::to_string(i));
        cell->SetActive(true);
        SetCellLabel(*cell, AllDBs[i].Name);
        if (auto* toggle = cell->GetComponent<eng::ui::Toggle>()) {
            toggle->SetIsOnWithoutNotify(NowDBInfo && AllDBs[i].id == NowDBInfo->id);
            // The listener keeps the index and not the server, so the cells must be rebuilt
            // whenever AllDBs changes. Only a toggle going on counts; the one going off as the
            // choice moves is ignored.
            toggle->onValueChanged.AddListener([this, i](bool on) {
                if (on) OnSelect(i);
            });
        }
        cells_.emplace_back(cell);
    }
}

void ServerSelectPanel::ShowList() {
    if (auto* panel = Panel.Get()) panel->SetActive(true);
    // Reopening drops an unconfirmed pick: with 2 preselected and 3 toggled, the list opens at 2
    // again and SelectDBInfo follows.
    if (NowDBInfo) Select(*NowDBInfo);
}

void ServerSelectPanel::OnSelect(std::size_t index) {
    if (index < AllDBs.size()) Select(AllDBs[index]);
}

void ServerSelectPanel::OnConfirm() {
    if (!GameControlLogin::SelectDBInfo) return;
    // The id is copied, so the callback may change SelectDBInfo without altering its own argument.
    const std::string id = GameControlLogin::SelectDBInfo->id;
    gameObject().SetActive(false);
    if (_Callback) _Callback(id);
}

} // namespace Game
