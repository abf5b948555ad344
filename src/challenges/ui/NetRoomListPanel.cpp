/*
 * Lets the player narrow the listed rooms by activity and scene, then create or join one. Control
 * runs from left to right: choosing an activity rebuilds the scene column, and either choice sends
 * a new query whose answer fills the room column. NowActivity and NowScene hold the selection and
 * are compared by pointer with the rows, the "all" entries included. The lists have to be changed
 * before their scroll rects are told the new count, because the fill methods index straight into
 * them.
 */
#include "challenges/ui/NetRoomListPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "challenges/ui/NetInputNumberPanel.h"
#include "challenges/ui/RoomDBInfoUI.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/data/QueryRoomInfo.h"

namespace Game {

ENG_RECORD_DEFINE(NetRoomListPanel, ENG_LISTED_FIELDS(GC_NET_ROOM_LIST_PANEL_FIELDS))

namespace {

// Show and Hide have to name the same flag, so both take it from here.
constexpr const char* kConnectingFlag = "NetRoomListPanel";

// The row's own toggle, its handlers replaced: cells are reused for other rows.
eng::ui::Toggle* RoomRowToggle(eng::GameObject& inCell) {
    auto* toggle = inCell.GetComponentInChildren<eng::ui::Toggle>(true);
    // Without this a reused cell would still report the row it showed earlier as well as its new
    // one.
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
    return toggle;
}

} // namespace

void NetRoomListPanel::ShowPanel(std::function<void(NetRoomListPanel*)> inCallback) {
    LobbyPanelOpener::Open<NetRoomListPanel>(
        [inCallback](NetRoomListPanel* panel) {
            if (panel) panel->ShowCreateButtons(false);
            if (inCallback) inCallback(panel);
        },
        [](std::function<void(NetRoomListPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

// Opens the panel on a given scene. A null scene gives a null activity too, so nothing is
// preselected and the query carries neither id from a selection.
void NetRoomListPanel::ShowPanel(std::shared_ptr<SceneStaticData> inScene,
                                 std::function<void(NetRoomListPanel*)> inCallback) {
    LobbyPanelOpener::Open<NetRoomListPanel>(
        [inScene, inCallback](NetRoomListPanel* panel) {
            if (panel) {
                // The mode and the selection come first because RefreshActivityList reads them.
                // The query comes after it, since rebuilding the scene column can drop NowScene:
                // for an activity with a single scene the query goes out with the activity id
                // alone.
                panel->coGame_ = false;
                panel->NowActivity = inScene ? ActivityStaticData::GetStaticData(inScene->Activity) : nullptr;
                panel->NowScene = inScene;
                panel->RefreshActivityList();
                panel->QueryRooms();
                panel->ShowCreateButtons(false);
            }
            if (inCallback) inCallback(panel);
        },
        [inScene](std::function<void(NetRoomListPanel*)> reopened) { ShowPanel(inScene, std::move(reopened)); });
}

void NetRoomListPanel::ShowCoGamePanel(std::function<void(NetRoomListPanel*)> inCallback) {
    LobbyPanelOpener::Open<NetRoomListPanel>(
        [inCallback](NetRoomListPanel* panel) {
            if (panel) {
                // Set before the refresh, which picks its source of activities by this flag. The
                // current activity and scene are left as they are.
                panel->coGame_ = true;
                panel->RefreshActivityList();
                panel->QueryRooms();
                panel->ShowCreateButtons(true);
            }
            if (inCallback) inCallback(panel);
        },
        nullptr);
}

void NetRoomListPanel::OnAwake() {
    // One "all" entry per column is made here and kept, as the selection tests elsewhere compare
    // pointers and a second instance would not match.
    EmptyActivity = std::make_shared<ActivityStaticData>();
    EmptyActivity->ID = "";
    EmptyActivity->Name = LocalizationText::Get("UI_Room_All");
    EmptyScene = std::make_shared<SceneStaticData>();
    EmptyScene->ID = "";
    EmptyScene->Name = LocalizationText::Get("UI_Room_All");
    ListCells(ActivityLoopScrollRect.Get(), ActivityTemplate.Get(), &NetRoomListPanel::FillActivity);
    ListCells(SceneLoopScrollRect.Get(), SceneTemplate.Get(), &NetRoomListPanel::FillScene);
    ListCells(RoomLoopScrollRect.Get(), RoomTemplate.Get(), &NetRoomListPanel::FillRoom);
    // Opens the gate in RefreshActivityList. By now the "all" entries exist and each list has its
    // fill method, both of which a refresh relies on.
    started_ = true;
    Listen(CreateRoomButton, &NetRoomListPanel::OnCreateRoom);
    Listen(CreateCoGameRoomButton, &NetRoomListPanel::OnCreateCoGameRoom);
    Listen(InputRoomIDButton, &NetRoomListPanel::OnInputRoomID);
    Listen(RefreshButton, &NetRoomListPanel::OnRefreshRooms);
    Listen(LeaveButton, &NetRoomListPanel::OnLeave);
}

void NetRoomListPanel::OnEnable() {
    RefreshActivityList();
}

void NetRoomListPanel::ShowCreateButtons(bool inCoGame) {
    if (CreateRoom) CreateRoom->SetActive(!inCoGame);
    if (CreateCoGameRoom) CreateCoGameRoom->SetActive(inCoGame);
}

void NetRoomListPanel::RefreshActivityList() {
    if (!started_ || !ActivityLoopScrollRect) return;
    // The "all" entry leads the column, so it is there even when no account or no activity is
    // found.
    AllPVEActivitys = {EmptyActivity};
    const AccountData* data = AccountRecord();
    if (coGame_) {
        // This mode reads the static table directly and works without an account, passing an empty
        // version filter; the other mode needs the account and its manager.
        for (const auto& row : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::NetPVEType,
                                                                        data ? data->VersionControlInfo : ""))
            AllPVEActivitys.push_back(row);
    } else if (ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr) {
        // The manager is looked up only when there is an account record, so a non-null manager
        // here also means data can be dereferenced.
        for (const auto& row : activities->ActivityGroupSettingContainer.GetAllMutiPVEActivitys(*data))
            AllPVEActivitys.push_back(row);
    }
    ActivityLoopScrollRect->SetTotalCount(static_cast<int>(AllPVEActivitys.size()));
    ActivityLoopScrollRect->RefillCells(IndexOf(AllPVEActivitys, NowActivity));
    // The scene column depends on NowActivity, so it is rebuilt with each refresh of the
    // activities.
    RefreshSceneList();
}

void NetRoomListPanel::RefreshSceneList() {
    AllScenes.clear();
    // With no activity or the "all" entry chosen there are no scenes to offer, and the empty list
    // makes the code below clear NowScene.
    if (NowActivity && NowActivity != EmptyActivity) {
        const AccountData* data = AccountRecord();
        AllScenes = data ? NowActivity->GetActivityScenes(*data) : NowActivity->GetActivityScenes(std::string_view());
        // Three scenes become four rows with "all" on top. A single scene gets no "all" row, so
        // the size test below still sees one and empties the column.
        if (AllScenes.size() > 1) AllScenes.insert(AllScenes.begin(), EmptyScene);
    }
    // One scene is no choice: the column empties and the activity alone selects.
    if (AllScenes.size() <= 1) {
        AllScenes.clear();
        NowScene.reset();
    }
    if (!SceneLoopScrollRect) return;
    SceneLoopScrollRect->SetTotalCount(static_cast<int>(AllScenes.size()));
    SceneLoopScrollRect->RefillCells(IndexOf(AllScenes, NowScene));
}

void NetRoomListPanel::FillActivity(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AllPVEActivitys.size())) return;
    const auto row = AllPVEActivitys[static_cast<std::size_t>(index)];
    if (auto* entry = cell.GetComponentInChildren<ActivityUIControl>(true)) entry->SetActivityStaticData(row);
    if (eng::ui::Toggle* toggle = RoomRowToggle(cell)) {
        // The state is set silently and before the handler is attached, so painting a cell is not
        // taken for a selection.
        toggle->SetIsOnWithoutNotify(row == NowActivity);
        // The handler carries the row itself instead of its index, so it still means the same
        // activity after the list has been rebuilt.
        Listen(toggle->onValueChanged, &NetRoomListPanel::OnActivitySelect, row);
    }
}

void NetRoomListPanel::FillScene(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AllScenes.size())) return;
    const auto row = AllScenes[static_cast<std::size_t>(index)];
    if (auto* card = cell.GetComponentInChildren<DayActivitySceneUI>(true)) {
        card->SetSceneStaticData(row);
        // Has to follow SetSceneStaticData, so that the dash replaces whatever level text the card
        // was given for the "all" entry.
        if (row == EmptyScene && card->Level) card->Level->text = "-";
    }
    if (eng::ui::Toggle* toggle = RoomRowToggle(cell)) {
        toggle->SetIsOnWithoutNotify(row == NowScene);
        Listen(toggle->onValueChanged, &NetRoomListPanel::OnSceneSelect, row);
    }
}

void NetRoomListPanel::FillRoom(eng::GameObject& cell, int index) {
    // The container is null until the first successful query, and a cell asked for before that is
    // left untouched.
    if (!RoomDBInfoContainer || index < 0 || index >= static_cast<int>(RoomDBInfoContainer->Infos.size())) return;
    if (auto* row = cell.GetComponentInChildren<RoomDBInfoUI>(true))
        row->SetRoomDBInfo(RoomDBInfoContainer->Infos[static_cast<std::size_t>(index)]);
}

void NetRoomListPanel::OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn) {
    // Acts on a real change alone. Going from A to B, B's "on" event moves the selection; an "off"
    // event from A afterwards matches neither branch, because A is no longer NowActivity.
    if (inOn && inActivity != NowActivity) {
        NowActivity = std::move(inActivity);
        // A scene of the previous activity must not reach the next query. RefreshSceneList then
        // keeps this "all" entry if the new activity has several scenes, or resets it to null if
        // it has one or none.
        NowScene = EmptyScene;
        RefreshSceneList();
        // The other rows' toggles follow the selection.
        if (ActivityLoopScrollRect) ActivityLoopScrollRect->RefreshCells();
        // Sent last, once RefreshSceneList has settled NowScene.
        QueryRooms();
    } else if (!inOn && inActivity == NowActivity) {
        // The selected row stays on.
        if (ActivityLoopScrollRect) ActivityLoopScrollRect->RefillCells(IndexOf(AllPVEActivitys, NowActivity));
    }
}

void NetRoomListPanel::OnSceneSelect(std::shared_ptr<SceneStaticData> inScene, bool inOn) {
    // The scene column itself does not depend on the chosen scene, so its cells are repainted
    // without rebuilding the list.
    if (inOn && inScene != NowScene) {
        NowScene = std::move(inScene);
        if (SceneLoopScrollRect) SceneLoopScrollRect->RefreshCells();
        QueryRooms();
    } else if (!inOn && inScene == NowScene) {
        if (SceneLoopScrollRect) SceneLoopScrollRect->RefillCells(IndexOf(AllScenes, NowScene));
    }
}

void NetRoomListPanel::QueryRooms() {
    MatchRoomManager* matches = Manager<MatchRoomManager>();
    // Leaves before the connecting sign is shown, as no callback would come to hide it.
    if (!matches) return;
    QueryRoomInfo query;
    // A null scene or activity leaves its field at the default; an "all" entry passes on its own
    // id.
    if (NowScene) query.SceneId = NowScene->ID;
    if (NowActivity) query.ActivityId = NowActivity->ID;
    ConnectionUI::Show(kConnectingFlag);
    // The answer may arrive after the panel is gone, so the callback holds a handle that is
    // checked on arrival instead of a raw this.
    matches->QueryRoomList(query, [self = Self()](std::shared_ptr<WWWError> error,
                                                  std::shared_ptr<Game::RoomDBInfoContainer> rooms) {
        // Comes before the checks below, so the sign goes away on an error and also when the panel
        // no longer exists.
        ConnectionUI::Hide(kConnectingFlag);
        NetRoomListPanel* panel = self.Get();
        if (!panel) return;
        // A failed query keeps the rooms shown before it.
        if (error || !rooms) {
            eng::log::Warning("room list: the query failed ({}); the last list stays", error ? error->ID : "no list");
            return;
        }
        // Stored before the count is announced, because FillRoom reads the rows from it. The list
        // then starts again from the top.
        panel->RoomDBInfoContainer = std::move(rooms);
        if (panel->RoomLoopScrollRect) {
            panel->RoomLoopScrollRect->SetTotalCount(static_cast<int>(panel->RoomDBInfoContainer->Infos.size()));
            panel->RoomLoopScrollRect->RefillCells(0);
        }
    });
}

void NetRoomListPanel::OnRefreshRooms() {
    QueryRooms();
}

namespace {
// A create panel's answer: a room on the scene when it names one with an auto-match flag.
void CreateFromAnswer(std::shared_ptr<SceneStaticData> inScene, bool inAutoMatch) {
    if (inScene) MatchRoomControl::ProcessCreateRoom(std::move(inScene), inAutoMatch);
}
} // namespace

void NetRoomListPanel::OnCreateRoom() {
    // The "all" entries are placeholders, not real rows, so they are handed over as null and the
    // create panel receives no preselection for them.
    CreateNetScenePanel::ShowPanel(NowActivity == EmptyActivity ? nullptr : NowActivity,
                                   NowScene == EmptyScene ? nullptr : NowScene, &CreateFromAnswer);
}

void NetRoomListPanel::OnCreateCoGameRoom() {
    CreateCoGamePanel::ShowPanel(NowActivity == EmptyActivity ? nullptr : NowActivity,
                                 NowScene == EmptyScene ? nullptr : NowScene, &CreateFromAnswer);
}

void NetRoomListPanel::OnInputRoomID() {
    NetInputNumberPanel::ShowPanel(LocalizationText::Get("UI_Room_InputRoomID"), [](std::optional<std::string> id) {
        // An answer without an id, or with an empty one, joins nothing.
        if (id && !id->empty()) MatchRoomControl::ProcessJoinRoom(*id);
    });
}

void NetRoomListPanel::OnLeave() {
    auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
    // The latest reopen action is dropped before leaving, so it is no longer on the stack when
    // Back runs. The check is needed because pop_back requires a non-empty container.
    if (!actions.empty()) actions.pop_back();
    if (LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>(); lobby.BarUp())
        lobby.Back();
    else
        Hide();
}

} // namespace Game
