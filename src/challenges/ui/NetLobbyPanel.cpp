/*
 * Runs a room lobby in which a button press passes some checks, asks for a server end point,
 * connects and then creates or joins a room. Create and match share BeginAction, which raises the
 * connection overlay and drops the old link; join hands over to MatchRoomControl once its check is
 * done. Success is not reported back to the view: Update watches the link's member map and
 * switches to the waiting view when members appear, which also takes the overlay down. Failures
 * end in StopActions.
 */
#include "challenges/ui/NetLobbyPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/ui/NetSceneInfoPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/RoomInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(NetLobbyPanel, ENG_FIELD(LastRoomID), ENG_LISTED_FIELDS(GC_NET_LOBBY_PANEL_FIELDS))

namespace {

void ShowLobbyObject(const eng::Ref<eng::GameObject>& inObject, bool inShown) {
    if (inObject) inObject->SetActive(inShown);
}

bool PartShown(const eng::Ref<eng::GameObject>& inObject) {
    return inObject && inObject->activeSelf();
}

} // namespace

void NetLobbyPanel::ShowPanel(std::function<void(NetLobbyPanel*)> inCallback) {
    // Reopening goes through ShowPanel again with the callback it is given then, not with the
    // first one, which has been moved away.
    LobbyPanelOpener::Open<NetLobbyPanel>(
        std::move(inCallback), [](std::function<void(NetLobbyPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void NetLobbyPanel::OnAwake() {
    Listen(CreateButton, &NetLobbyPanel::OnCreate);
    Listen(JoinButton, &NetLobbyPanel::OnJoin);
    Listen(MatchButton, &NetLobbyPanel::OnMatchRoom);
    Listen(ShowJoinButton, &NetLobbyPanel::OnShowJoinPanel);
    Listen(ShowBaseButton, &NetLobbyPanel::OnShowBasePanel);
}

bool NetLobbyPanel::IsInLobby() {
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    return link && link->LobbyControl && link->LobbyControl->NetPlayerInfoMap &&
           !link->LobbyControl->NetPlayerInfoMap->empty();
}

void NetLobbyPanel::OnEnable() {
    if (IsInLobby() && !PartShown(WaittingPanel))
        ShowWaiting();
    else
        ShowBase();
}

void NetLobbyPanel::OnDisable() {
    GNET::LobbyControl::OnContextDisable();
}

// Acts only when membership and view disagree. Outside a room with the waiting view hidden it does
// nothing, so the join view stays open while the player types an id.
void NetLobbyPanel::Update() {
    const bool inLobby = IsInLobby();
    if (inLobby && !PartShown(WaittingPanel))
        ShowWaiting();
    else if (!inLobby && PartShown(WaittingPanel))
        ShowBase();
}

void NetLobbyPanel::ShowBase() {
    // Takes down an overlay that BeginAction may have raised. Of the three views, this is the one
    // that lets the scene strip be operated.
    ConnectionUI::Hide("");
    ShowLobbyObject(JoinPanel, false);
    ShowLobbyObject(WaittingPanel, false);
    if (SceneInfoPanel) SceneInfoPanel->SetCanOperator(true);
    ShowLobbyObject(BasePanel, true);
}

void NetLobbyPanel::ShowWaiting() {
    ConnectionUI::Hide("");
    ShowLobbyObject(JoinPanel, false);
    ShowLobbyObject(BasePanel, false);
    if (SceneInfoPanel) {
        SceneInfoPanel->SetCanOperator(false);
        const RoomNetworkManager* link = RoomNetworkManager::Instance();
        // The strip is moved to the room's own scene, which can differ from the one picked here,
        // for example after joining by id.
        if (link && link->LobbyControl && link->LobbyControl->RoomInfo)
            SceneInfoPanel->SetDisplayScene(link->LobbyControl->RoomInfo->SceneID);
    }
    ShowLobbyObject(WaittingPanel, true);
}

void NetLobbyPanel::ShowJoin() {
    ShowLobbyObject(BasePanel, false);
    if (SceneInfoPanel) SceneInfoPanel->SetCanOperator(false);
    ShowLobbyObject(WaittingPanel, false);
    ShowLobbyObject(JoinPanel, true);
}

void NetLobbyPanel::OnShowJoinPanel() {
    ShowJoin();
}

void NetLobbyPanel::OnShowBasePanel() {
    ShowBase();
}

void NetLobbyPanel::CheckThen(bool inCheckFightValue, std::function<void()> then) {
    if (inCheckFightValue) {
        // Without a shown scene there is no minimum to compare with, so the action ends here
        // silently. With a minimum of 3000, a fight value of 2999 gets the message and stops,
        // while 3000 goes on to the count check.
        const auto scene = SceneInfoPanel ? SceneInfoPanel->NowSceneStaticData : nullptr;
        if (!scene) return;
        const AccountData* data = AccountRecord();
        const int fight = data && data->Info ? data->Info->FightValue : 0;
        if (fight < scene->MinFightValue) {
            MessageBoxControl::ShowMessage(
                LocalizationText::Get("UI_MsgBox_Confirm"),
                LocalizationText::GetFormat("UI_EnterScene_MinFightValueNeed", scene->MinFightValue));
            return;
        }
    }
    CheckCount(std::move(then));
}

void NetLobbyPanel::CheckCount(std::function<void()> then) {
    // With plays left the action runs at once, inside this call; otherwise it waits for the answer
    // to a dialog.
    if (SceneInfoPanel && SceneInfoPanel->GetNowActivityCount() > 0) return then();
    const auto scene = SceneInfoPanel ? SceneInfoPanel->NowSceneStaticData : nullptr;
    const auto activity = scene ? ActivityStaticData::GetStaticData(scene->Activity) : nullptr;
    ActivityManager* activities = scene ? Manager<ActivityManager>() : nullptr;
    // A record can exist only if the scene does, because activities is null without one. The later
    // tests of record therefore cover the scene as well.
    const auto record = activities ? activities->GetActivityData(scene->Activity) : nullptr;
    GameControl* control = GameControl::Existing();
    const bool hasStages = control && control->StageControl();
    // When extra plays cannot be offered, the message still carries the action on: its callback
    // ignores the arguments it gets and runs `then`.
    if (!record || !record->CheckCanReset() || !hasStages || !activity) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Activity_NoReward"),
                                       [then = std::move(then)](auto&&...) { then(); });
        return;
    }
    const int price = record->GetResetCost();
    // Whatever the answer, the action goes on.
    ClientServices::Current().Get<StageEntry>().OfferExtraPlays(
        activity, LocalizationText::GetFormat("UI_Activity_PVEAddActivityCount", price),
        LocalizationText::GetFormat("UI_Activity_AddActivityCount", price),
        [then = std::move(then)](auto&&...) { then(); }, true);
}

void NetLobbyPanel::StopActions() {
    ConnectionUI::Hide("");
    // Ends a WaitAndMatch still waiting for its link, so that it cannot create or join a room
    // after the action was given up.
    StopAllCoroutines();
}

void NetLobbyPanel::OnCreate() {
    CheckThen(true, Bind(&NetLobbyPanel::Create));
}

AccountManager* NetLobbyPanel::BeginAction(std::string& outSceneID) {
    AccountManager* account = AccountModel();
    const auto scene = SceneInfoPanel ? SceneInfoPanel->NowSceneStaticData : nullptr;
    // Everything is tested before the first side effect, so a null result leaves the overlay down
    // and the old link alive.
    if (!account || !account->MatchRoomManager || !scene) return nullptr;
    ConnectionUI::Show("");
    // The old link has to go before a new one is made: WaitAndMatch takes a link with a NetID as
    // ready and would otherwise send on the old one.
    RoomNetworkManager::DestoryInstance();
    outSceneID = scene->ID;
    return account;
}

void NetLobbyPanel::Create() {
    std::string sceneID;
    AccountManager* account = BeginAction(sceneID);
    if (!account) return;
    account->MatchRoomManager->GetServerIP([self = Self(), account, sceneID](std::shared_ptr<WWWError> error,
                                                                             std::shared_ptr<EndPointData> endPoint) {
        if (error || !endPoint) {
            // The panel may be gone when the answer arrives, so it is looked up through the
            // handle. Only the clean-up needs it; on success the connection is made with or
            // without the panel.
            if (NetLobbyPanel* panel = self.Get()) panel->StopActions();
            return;
        }
        MatchRoomControl::ConnectAndSend(*account, *endPoint,
                                         [sceneID](GNET::LobbyControl& lobby) { lobby.CreateRoom(sceneID, false); });
    });
}

void NetLobbyPanel::OnJoin() {
    const std::string id = RoomIDField ? RoomIDField->text : std::string();
    if (id.empty()) return;
    CheckThen(false, [id] {
        // The id is the one typed when the button was pressed, but the account is fetched when the
        // action runs, which may be after a dialog was answered.
        if (AccountManager* account = AccountModel()) MatchRoomControl::ProcessJoinRoom(*account, id);
    });
}

void NetLobbyPanel::OnMatchRoom() {
    CheckThen(true, Bind(&NetLobbyPanel::Match));
}

void NetLobbyPanel::Match() {
    std::string sceneID;
    AccountManager* account = BeginAction(sceneID);
    if (!account) return;
    account->MatchRoomManager->MatchPVERoom(
        sceneID, LastRoomID,
        [self = Self(), sceneID](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> endPoint) {
            NetLobbyPanel* panel = self.Get();
            // Unlike Create, a match needs the panel to go on, since the waiting routine runs on
            // it and LastRoomID is kept there.
            if (!panel) return;
            if (error || !endPoint) return panel->StopActions();
            panel->StartMatch(std::move(endPoint), sceneID);
        });
}

void NetLobbyPanel::StartMatch(std::shared_ptr<EndPointData> inEndPoint, std::string inSceneID) {
    AccountManager* account = AccountModel();
    if (!account) return StopActions();
    // The link connects with nothing to send: the routine sends once the room server has named this client.
    MatchRoomControl::ConnectAndSend(*account, *inEndPoint, [](GNET::LobbyControl&) {});
    StartCoroutine(WaitAndMatch(std::move(inEndPoint), std::move(inSceneID)));
}

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller returns at the first wait.
eng::Routine NetLobbyPanel::WaitAndMatch(std::shared_ptr<EndPointData> inEndPoint, std::string inSceneID) {
    while (true) {
        const RoomNetworkManager* link = RoomNetworkManager::Instance();
        if (link && link->LobbyControl && !link->NetID.empty()) break;
        co_yield eng::WaitEndOfFrame{};
    }
    // Nothing is awaited between the loop's test and this line, so the link and its lobby
    // controller are still there.
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    // An end point without an id means that a room has to be created, and the remembered id is
    // cleared. An id of "42" is stored in LastRoomID and joined, and the next match sends "42"
    // along.
    if (inEndPoint->ID.empty()) {
        LastRoomID.clear();
        link->LobbyControl->CreateRoom(inSceneID, true);
    } else {
        LastRoomID = inEndPoint->ID;
        link->LobbyControl->Join(inSceneID, inEndPoint->ID);
    }
}

} // namespace Game
