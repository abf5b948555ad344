/*
 * Lists the open co-operative boss rooms, filtered by activity, and takes the player from a joined
 * or newly created room into a match. Choosing an activity or refreshing leads through QueryRooms
 * to OnRoomList, which sorts and filters the answer into the rows the scroll list draws. Joining
 * and creating both pass ChooseRolesThen, which checks the battle points, and end in ProcessMatch.
 * That starts the room-server task on the lobby bar, so the task does not depend on the page
 * staying open. The callbacks of one task share a MatchRun record, through which a failure stops
 * the rest.
 */
#include "challenges/ui/CoGameRoomListPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "challenges/ui/NetInputNumberPanel.h"
#include "challenges/ui/PVERoomDBInfoUI.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "guilds/data/PVEBossInfo.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/PVERoomDBInfoContainer.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "shops/data/Screens.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"

namespace Game {

ENG_RECORD_DEFINE(CoGameRoomListPanel, ENG_LISTED_FIELDS(GC_CO_GAME_ROOM_LIST_PANEL_FIELDS))

namespace {

// Finds a cell's toggle and removes its listeners. The scroll list reuses cells for other rows, so
// a listener left behind would still report the row shown before. Null when the cell has no
// toggle.
eng::ui::Toggle* RowToggle(eng::GameObject& inCell) {
    auto* toggle = inCell.GetComponentInChildren<eng::ui::Toggle>(true);
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
    return toggle;
}

// One run of the room-server task: set once the failure handling has run, so that nothing of the run goes on.
struct MatchRun {
    bool failed = false;
    // Set once this run has asked for its room. The wait in MatchTask needs it so that being in a
    // lobby room does not count before that request.
    bool created = false;
};

// Takes the localisation key of the message, not the text itself.
void ShowBox(const char* inText, MessageBoxControl::Callback inCallback = {}) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get(inText),
                                   std::move(inCallback));
}

// Back to the lobby main screen from the role choice.
void LeaveEntryScreen() {
    ClientServices::Current().Get<StageEntry>().HideTeamScreen();
    if (eng::GameObject* home = ClientServices::Current().Get<LobbyLinks>().HomeScreen()) home->SetActive(true);
}

eng::Routine MatchTask(std::shared_ptr<PVEBossInfo> inRoom, std::shared_ptr<SceneStaticData> inScene, bool isRetry);

// The failure handling of a run: once per run; a retry starts over, else the disconnect box.
void FailMatch(const std::shared_ptr<MatchRun>& inRun, std::shared_ptr<PVEBossInfo> inRoom,
               std::shared_ptr<SceneStaticData> inScene, bool isRetry) {
    // The address query, the connection attempt and a later disconnect can each report the same
    // breakdown; the first report acts and the others end here.
    if (inRun->failed) return;
    inRun->failed = true;
    ConnectionUI::Hide("");
    if (isRetry) {
        // The retry flag is handed on, so a retried run that fails is started over as well. The
        // page itself starts its runs with false.
        CoGameRoomListPanel::ProcessMatch(std::move(inRoom), std::move(inScene), true);
    } else {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Room_Disconnect"));
    }
    if (RoomNetworkManager* link = RoomNetworkManager::Instance(); link && link->LobbyControl)
        link->LobbyControl->DisconnectCallback = nullptr;
}

// Clears the old link, asks for the server's address, connects, requests the room and starts it
// once the player is inside. The parameters are taken by value because the coroutine outlives the
// call that made it and its callbacks still need the room and the scene.
eng::Routine MatchTask(std::shared_ptr<PVEBossInfo> inRoom, std::shared_ptr<SceneStaticData> inScene, bool isRetry) {
    auto run = std::make_shared<MatchRun>();
    // The previous room link is dropped and a frame passes before a new connection is begun, so
    // that the new run does not start on the old link.
    RoomNetworkManager::DestoryInstance();
    co_yield eng::WaitEndOfFrame{};
    AccountManager* account = CoGameRoomListPanel::AccountModel();
    MatchRoomManager* rooms = CoGameRoomListPanel::Manager<MatchRoomManager>();
    // Checked before the connection overlay goes up, so that this early return leaves no overlay
    // on the screen.
    if (!account || !rooms || !inRoom || !inScene) {
        eng::log::Error("co-op rooms: no account model, boss room or scene for the room server");
        co_return;
    }
    ConnectionUI::Show("");
    // One handler for every failure of this run. It shares ownership of the run record, so a
    // callback that arrives after the coroutine has ended still finds it valid.
    auto fail = [run, inRoom, inScene, isRetry] { FailMatch(run, inRoom, inScene, isRetry); };
    rooms->GetServerIP(
        [account, run, inRoom, inScene, fail](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> point) {
            // A failure may have been handled while the address was on its way; a late answer must
            // not open a connection for a dead run.
            if (run->failed) return;
            if (error || !point) return fail();
            MatchRoomControl::ConnectAndSend(
                *account, *point,
                [run, inRoom, inScene, fail](GNET::LobbyControl& lobby) {
                    if (run->failed) return;
                    // Set before the room is requested, so that a connection lost while the room
                    // is being made is reported as a failure too.
                    lobby.DisconnectCallback = fail;
                    lobby.CreatePVERoom(inRoom->_id, inScene->ID, false);
                    run->created = true;
                },
                std::make_shared<GNET::QuietLobbyControlContext>(),
                [fail](bool connected) {
                    // Success needs no action here, since the room request goes out from the lobby
                    // callback above.
                    if (!connected) fail();
                });
        });
    // Ends on either outcome. Testing the failed flag as well matters, as a run that broke down
    // may not reach a room and would otherwise wait without end.
    eng::WaitUntil inRoomOrFailed{
        [run] { return run->failed || (run->created && RoomNetworkManager::IsInLobbyRoom()); }};
    co_yield inRoomOrFailed;
    // FailMatch has already shown its box or started the retry, so nothing is left to do.
    if (run->failed) co_return;
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (link && link->LobbyControl) link->LobbyControl->StartPVERoom(inRoom->_id);
}

} // namespace

void CoGameRoomListPanel::ShowPanel(std::function<void(CoGameRoomListPanel*)> inCallback) {
    // The second function gives the opener a way to show this page again later with a new
    // callback.
    LobbyPanelOpener::Open<CoGameRoomListPanel>(
        std::move(inCallback),
        [](std::function<void(CoGameRoomListPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

std::string CoGameRoomListPanel::OwnAccountID() {
    const AccountData* data = AccountRecord();
    // An empty string means that no account is loaded; OnRoomList then treats no room as the
    // player's own.
    return data && data->Info ? data->Info->_id.value_or("") : std::string();
}

void CoGameRoomListPanel::OnAwake() {
    // A made-up entry with the text for "all", which InitAllData puts at the head of the activity
    // list.
    EmptyActivity = std::make_shared<ActivityStaticData>();
    EmptyActivity->Name = LocalizationText::Get("UI_Room_All");
    EmptyScene = std::make_shared<SceneStaticData>();
    EmptyScene->ID = "";
    EmptyScene->Name = LocalizationText::Get("UI_Room_All");
    ListCells(ActivityLoopScrollRect.Get(), ActivityTemplate.Get(), &CoGameRoomListPanel::DisplayActivityItem);
    ListCells(RoomLoopScrollRect.Get(), RoomTemplate.Get(), &CoGameRoomListPanel::DisplayRoomItem);
    // InitAllData returns early until this is set, because the lists have no functions to draw
    // their cells before the two calls above.
    started_ = true;
    Listen(CreateRoomButton, &CoGameRoomListPanel::OnCreateRoom);
    Listen(RefreshButton, &CoGameRoomListPanel::OnRefreshRooms);
    Listen(InputRoomIDButton, &CoGameRoomListPanel::OnInputRoomID);
    Listen(LeaveButton, &CoGameRoomListPanel::OnLeave);
}

void CoGameRoomListPanel::OnEnable() {
    // Runs at each enabling, so a page shown again gets fresh activities and rooms.
    InitAllData();
}

void CoGameRoomListPanel::OnLeave() {
    auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
    // This page's leave drops the last reopen action before going back. The check is needed
    // because pop_back on an empty container is undefined.
    if (!actions.empty()) actions.pop_back();
    if (LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>(); lobby.BarUp())
        lobby.Back();
    else
        Hide();
}

void CoGameRoomListPanel::InitAllData() {
    if (!started_ || !ActivityLoopScrollRect) return;
    // The list is rebuilt from the start with the "all" entry in front, so without account data or
    // an activity manager it holds that entry alone.
    AllPVEActivitys = {EmptyActivity};
    const AccountData* data = AccountRecord();
    ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr;
    if (activities)
        for (const auto& row : activities->ActivityGroupSettingContainer.GetAllNetPVEActivitys(*data, false))
            AllPVEActivitys.push_back(row);
    ActivityLoopScrollRect->SetTotalCount(static_cast<int>(AllPVEActivitys.size()));
    // The count has to be set before the cells are refilled, and the refill starts at the selected
    // activity.
    ActivityLoopScrollRect->RefillCells(IndexOf(AllPVEActivitys, NowActivity));
    // An empty group switches off the filter in OnRoomList, so the first list holds the rooms of
    // all activities.
    QueryRooms("");
}

void CoGameRoomListPanel::DisplayActivityItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AllPVEActivitys.size())) return;
    const auto row = AllPVEActivitys[static_cast<std::size_t>(index)];
    if (auto* entry = cell.GetComponentInChildren<ActivityUIControl>(true)) entry->SetActivityStaticData(row);
    // With nothing selected yet, the first guild boss activity drawn becomes the selection. This
    // precedes the toggle below, so that the same cell already shows as switched on.
    if (!NowActivity && row && row->Type == ActivityStaticData::GuildBossType) NowActivity = row;
    if (eng::ui::Toggle* toggle = RowToggle(cell)) {
        // Set without notification, and before the new listener is added, so that drawing a cell
        // does not count as the player choosing it.
        toggle->SetIsOnWithoutNotify(row == NowActivity);
        Listen(toggle->onValueChanged, &CoGameRoomListPanel::OnActivitySelect, row);
    }
}

void CoGameRoomListPanel::DisplayRoomItem(eng::GameObject& cell, int index) {
    // The container does not exist until the first answer has come, and the index is checked
    // against the rows it holds now.
    if (!PVERoomDBInfoContainer || index < 0 || index >= static_cast<int>(PVERoomDBInfoContainer->Infos.size())) return;
    if (auto* row = cell.GetComponentInChildren<PVERoomDBInfoUI>(true)) {
        row->gameObject().SetActive(true);
        row->SetPVERoomDBInfo(PVERoomDBInfoContainer->Infos[static_cast<std::size_t>(index)]);
    }
}

// Handles both directions of a row's toggle. Switching a new row on moves the selection, redraws
// the cells so that the former row goes off, and asks for the rooms again; switching the selected
// row off is undone by redrawing it.
void CoGameRoomListPanel::OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn) {
    if (inOn) {
        // The row is already selected, so no new query is sent.
        if (inActivity == NowActivity) return;
        NowActivity = std::move(inActivity);
        if (ActivityLoopScrollRect) ActivityLoopScrollRect->RefreshCells();
        OnRefreshRooms();
    } else if (inActivity == NowActivity && ActivityLoopScrollRect) {
        // One activity stays selected.
        ActivityLoopScrollRect->RefillCells(IndexOf(AllPVEActivitys, NowActivity));
    }
}

void CoGameRoomListPanel::OnRefreshRooms() {
    // No selection, or an activity without an ID, asks for the rooms of all groups.
    if (!NowActivity || NowActivity->ID.empty()) return QueryRooms("");
    const auto scenes = SceneStaticData::GetStaticDataByActivity(NowActivity->ID, std::string_view());
    // An activity without scenes sends no query and leaves the present rows standing.
    if (scenes.empty()) return;
    // The group is found through the activity's first scene and the activity which that scene
    // names. If the scene names none, the empty group lists all rooms.
    const auto activity = scenes.front()->ActivityStaticData();
    QueryRooms(activity ? activity->Group : std::string());
}

void CoGameRoomListPanel::QueryRooms(const std::string& theGroupID) {
    AccountManager* account = AccountModel();
    // Without the stage keeper's manager no answer would take the overlay down.
    if (!account || !account->StageManager) return;
    ConnectionUI::Show("");
    // The battle points are asked for along with the rooms, because ChooseRolesThen later checks
    // the count of this same item before letting the player in.
    if (ItemManager* items = Manager<ItemManager>()) items->QueryRecoverItem(PublicVariableStaticData::BPStaticID());
    // The request itself names no group. The group travels with the answer's handler, which does
    // the filtering.
    ClientServices::Current().Get<StageOutcomes>().QueryCoopRooms(*account,
                                                                  Bind(&CoGameRoomListPanel::OnRoomList, theGroupID));
}

void CoGameRoomListPanel::OnRoomList(std::string inGroup, std::shared_ptr<WWWError>,
                                     std::shared_ptr<PVEBossInfoList> inList) {
    // Taken down whatever the answer is. The error is not examined: an answer without a list
    // simply ends in an empty room list.
    ConnectionUI::Hide("");
    if (!PVERoomDBInfoContainer) PVERoomDBInfoContainer = std::make_shared<Game::PVERoomDBInfoContainer>();
    auto& rows = PVERoomDBInfoContainer->Infos;
    rows.clear();
    if (inList && !inList->theInfoList.empty()) {
        const std::string own = OwnAccountID();
        const auto& fought = inList->theBattleRecords;
        // The sort key: 0 for the player's own room, 1 for one already fought in, 2 for other
        // rooms, 3 for null entries. If the list brings another's room, a fought one and the
        // player's own, they come out as own, fought, other.
        auto rank = [&](const std::shared_ptr<PVEBossInfo>& room) {
            if (!room) return 3;
            // The check for an empty ID keeps a room with an empty Master from passing as the
            // player's own when no account is loaded.
            if (!own.empty() && room->Master == own) return 0;
            return std::find(fought.begin(), fought.end(), room->_id) != fought.end() ? 1 : 2;
        };
        // The stable sort keeps the answer's order within each key. It sorts the received list in
        // place, so thePVEBossInfo below holds the sorted order too, including the rooms that the
        // filter leaves out.
        std::stable_sort(inList->theInfoList.begin(), inList->theInfoList.end(),
                         [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        thePVEBossInfo = inList;
        for (const auto& room : inList->theInfoList) {
            if (!room) continue;
            if (!inGroup.empty()) {
                const auto scene = SceneStaticData::GetStaticData(room->Scene);
                const auto activity = scene ? scene->ActivityStaticData() : nullptr;
                // With a group set, a room whose scene or activity cannot be found is left out;
                // with no group it stays in.
                if (!activity || activity->Group != inGroup) continue;
            }
            rows.push_back(room);
        }
    }
    if (!RoomLoopScrollRect) return;
    // Reached for an empty answer as well, so that a count of 0 clears the cells of the previous
    // list.
    RoomLoopScrollRect->SetTotalCount(static_cast<int>(rows.size()));
    RoomLoopScrollRect->RefillCells(0);
}

// Opens the team choice and runs go after it is confirmed, provided the player has at least one
// battle point. With 0 points, or no record of them, the player is taken out of the entry screen
// to the purchase screen, and go is dropped rather than kept for after the purchase.
void CoGameRoomListPanel::ChooseRolesThen(std::shared_ptr<SceneStaticData> inScene, std::function<void()> go) {
    auto chosen = [go = std::move(go)](bool confirmed) {
        if (!confirmed) return;
        const ItemManager* items = Manager<ItemManager>();
        const auto points = items ? items->GetRecoverItemMap_byID(PublicVariableStaticData::BPStaticID()) : nullptr;
        if (points && points->Count >= 1) return go();
        LeaveEntryScreen();
        OpenScreen(BuyBattlePointsScreen);
    };
    OpenScreen(TeamChoiceScreen, {.scene = std::move(inScene), .onDone = std::move(chosen)});
}

// Asks the server for the room again instead of using the listed row, since the boss's HP and the
// room's state may have changed since the list was made.
void CoGameRoomListPanel::OnJoinRoom(const std::string& inRoomID) {
    if (AccountManager* account = AccountModel())
        ClientServices::Current().Get<StageOutcomes>().QueryCoopRoom(*account, inRoomID,
                                                                     Bind(&CoGameRoomListPanel::OnRoom));
}

void CoGameRoomListPanel::OnRoom(std::shared_ptr<WWWError> inError, std::shared_ptr<PVEBossInfo> inRoom) {
    // An error, a missing room and a room with an empty ID are all treated as not found. Answering
    // the box refreshes the list if the page still exists.
    if (inError || !inRoom || inRoom->_id.empty()) {
        ShowBox("UI_Activity_CantFindRoom", [self = Self()](MessageBoxControl::eMessageBoxResult) {
            if (CoGameRoomListPanel* page = self.Get()) page->OnRefreshRooms();
        });
        return;
    }
    const auto scene = SceneStaticData::GetStaticData(inRoom->Scene);
    // The room can be entered while the boss has HP left and up to and including EndTime: at
    // NowTime equal to EndTime it still counts as open. The scene must be known too.
    if (inRoom->NowHP > 0 && TimeHelper::NowTime() <= inRoom->EndTime && scene) {
        NowPVEBossInfo = inRoom;
        NowScene = scene;
        // The function captures the room and the scene, not the page, so a later change of
        // NowPVEBossInfo or NowScene does not alter which match starts.
        ChooseRolesThen(scene, [inRoom, scene] { ProcessMatch(inRoom, scene, false); });
        return;
    }
    // The boss is down or the room is over.
    ClientServices::Current().Get<StageEntry>().HideTeamScreen();
}

void CoGameRoomListPanel::OnCreateRoom() {
    // The chosen activity, which may be null, is passed to the creation panel, and the scene
    // picked there comes back to CreateRoomOf.
    CreateCoGamePanel::ShowPanel(NowActivity, nullptr, Bind(&CoGameRoomListPanel::CreateRoomOf));
}

void CoGameRoomListPanel::CreateRoomOf(std::shared_ptr<SceneStaticData> scene, bool) {
    // Without a scene there is nothing to create, and the page's state stays unchanged.
    if (!scene) return;
    NowScene = scene;
    // The room is made and matched whether or not the list still shows; the list only notes it.
    ChooseRolesThen(scene, [noted = Bind(&CoGameRoomListPanel::NoteCreatedRoom), scene] {
        AccountManager* account = AccountModel();
        if (!account) return;
        // The room is requested this late, after the roles are confirmed and the points checked,
        // so that backing out of the choice leaves no room on the server.
        ClientServices::Current().Get<StageOutcomes>().CreateCoopRoom(
            *account, scene->ID, [noted, scene](std::shared_ptr<WWWError> error, std::shared_ptr<PVEBossInfo> room) {
                if (error || !room) {
                    // The player is returned to the lobby's main screen before the message, as the
                    // entry screen would otherwise stay up with no match to lead to.
                    LeaveEntryScreen();
                    ShowBox("UI_Activity_CO_CantRoom");
                    return;
                }
                noted(room);
                ProcessMatch(room, scene, false);
            });
    });
}

void CoGameRoomListPanel::OnInputRoomID() {
    NetInputNumberPanel::ShowPanel(LocalizationText::Get("UI_Room_InputRoomID"), [](std::optional<std::string> typed) {
        // A cancelled entry gives no value and an empty one gives an empty string; both are
        // ignored. Other input goes to MatchRoomControl for joining, not through OnJoinRoom.
        if (typed && !typed->empty()) MatchRoomControl::ProcessJoinRoom(*typed);
    });
}

// Shared by joining, creating and the retry in FailMatch. It needs neither a page nor its members,
// so the match goes on when the list has been closed.
void CoGameRoomListPanel::ProcessMatch(std::shared_ptr<PVEBossInfo> inRoom, std::shared_ptr<SceneStaticData> inScene,
                                       bool isRetry) {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    // The bar is what runs the coroutine, so without it the task cannot be started; this is logged
    // and the call ends with no box shown.
    if (!lobby.BarUp()) {
        eng::log::Error("co-op rooms: no lobby bar to run the room-server task on");
        return;
    }
    lobby.RunOnBar(MatchTask(std::move(inRoom), std::move(inScene), isRetry));
}

} // namespace Game
