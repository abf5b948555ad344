/*
 * Finds or creates a co-op room for a scene without the player's help and starts the fight once
 * the room is ready. StartAutoMatch puts the component on an object of its own, whose coroutine
 * ProcessMatchRoom repeats search, connection and waiting until a start succeeds in being
 * requested. The nested routines pass results back through shared objects, and
 * PVELobbyControlContext leads to the room box that the waiting loop operates.
 */
#include "challenges/AutoMatchControl.h"

#include <algorithm>
#include <utility>

#include "account/model/AccountManager.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/PVELobbyControlContext.h"
#include "challenges/data/Screens.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/QueryRoomInfo.h"
#include "rooms/data/RoomDBInfo.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {

using Button = CoopRoomBox::Button;

} // namespace

// Offers another match only after a level marked as a continuous fight whose scene is PVE;
// otherwise it does nothing. Declining the panel starts nothing.
void AutoMatchControl::ProcessNetContinueAutoMatch() {
    const auto info = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    if (!info || !info->IsContinuousFight) return;
    const auto scene = info->StaticData();
    if (!scene || !scene->IsPVE()) return;
    ContinueFightPanel::ShowPanel([scene](bool goOn) {
        if (goOn) StartAutoMatch(scene);
    });
}

void AutoMatchControl::StartAutoMatch(std::shared_ptr<SceneStaticData> inScene) {
    if (!inScene) return;
    // The object that runs the match is created only after the limit check passes, so a refused
    // entry leaves nothing behind.
    ClientServices::Current().Get<StageEntry>().CheckLimit(inScene, "", 1, [inScene](bool pass) {
        if (!pass) return;
        auto* run = eng::GameObject::Create("AutoMatchControl")->AddComponent<AutoMatchControl>();
        run->StartCoroutine(run->ProcessMatchRoom(inScene));
    });
}

// Grows by two with each index: 0 gives 1 search, 1 gives 3, 2 gives 5. A negative index counts as
// 0, so there is at least one search.
int AutoMatchControl::SearchCount() {
    return 2 * std::max(0, LastNetPlayerIndex) + 1;
}

// False until ConnectAndWait has made a context, and again once the box is gone or hidden. The box
// pointer is fetched anew after each pause for that reason.
bool AutoMatchControl::IsWaitingRoom() const {
    if (!PVELobbyControlContext) return false;
    const CoopRoomBox* box = PVELobbyControlContext->RoomBox();
    return box && box->BoxShown();
}

eng::Routine AutoMatchControl::ProcessMatchRoom(std::shared_ptr<SceneStaticData> inScene) {
    ConnectionUI::Show("");
    for (;;) {
        // Every round starts by dropping the link of the round before, then lets a frame pass
        // before searching.
        RoomNetworkManager::DestoryInstance();
        co_yield eng::WaitEndOfFrame{};
        auto rooms = std::make_shared<RoomDBInfoContainer>();
        // The search writes into this shared container; if it stays empty, a room is created
        // instead.
        co_yield QueryRooms(inScene, rooms);
        const auto first = rooms->Infos.empty() ? nullptr : rooms->Infos.front();
        // Only the first room listed is tried, and one without an id cannot be joined, so that
        // case also creates a room.
        if (first && first->_id && !first->_id->empty())
            co_yield ProcessJoinRoom(inScene, *first->_id);
        else
            co_yield ProcessCreateRoom(inScene);
        co_yield eng::WaitEndOfFrame{};
        // A box that has already closed again sends the run back to a new search.
        if (!IsWaitingRoom()) continue;

        while (IsWaitingRoom()) {
            CoopRoomBox* box = PVELobbyControlContext->RoomBox();
            box->BindAutoMatch(this);
            if (box->Shows(Button::Ready)) box->OnReady();
            // True once less than half of WaitingTime is left on the countdown: with a WaitingTime
            // of 60, from just under 30 down. The start then no longer waits for a full room.
            const bool longWait = box->GetWaitCountDown() < CoopRoomBox::WaitingTime * 0.5;
            if (box->Shows(Button::StartGame) && (box->MemberCount() >= MatchRoomManager::PVECount || longWait)) {
                if (box->Shows(Button::AI)) {
                    box->OnCallAI();
                    // Gives the called members up to AIWaitChecks checks, one second apart, to
                    // arrive. It stops early when the room is full or gone; a room still short
                    // after the last check is started anyway.
                    for (int check = 0; check < AIWaitChecks; ++check) {
                        box = IsWaitingRoom() ? PVELobbyControlContext->RoomBox() : nullptr;
                        if (!box || box->MemberCount() >= MatchRoomManager::PVECount) break;
                        co_yield eng::WaitSeconds{1};
                    }
                    // The room closed during the wait, so the outer loop searches again.
                    if (!IsWaitingRoom()) break;
                    box = PVELobbyControlContext->RoomBox();
                }
                // The run ends here: the box's start must not stop the routine it is called from.
                box->BindAutoMatch(nullptr);
                // Takes down the connection display raised at the start of the run.
                ConnectionUI::Hide("");
                box->OnStartGame();
                co_return;
            }
            co_yield eng::WaitEndOfFrame{};
        }
        co_yield eng::WaitEndOfFrame{};
    }
}

eng::Routine AutoMatchControl::QueryRooms(std::shared_ptr<SceneStaticData> inScene,
                                          std::shared_ptr<RoomDBInfoContainer> inRooms) {
    AccountManager* account = GameControl::HeldAccountManager();
    // Returning early leaves the list empty, which the caller treats as no room found.
    if (!account || !account->MatchRoomManager || !inScene) co_return;
    QueryRoomInfo query;
    query.SceneId = inScene->ID;
    const int attempts = SearchCount();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each attempt has its own flag, so a late answer to an earlier query cannot end the wait
        // of a newer one.
        auto answered = std::make_shared<bool>(false);
        account->MatchRoomManager->QueryRoomList(
            query, [answered, inRooms](std::shared_ptr<WWWError> error, std::shared_ptr<RoomDBInfoContainer> reply) {
                *answered = true;
                // An error leaves the list empty, so it counts as a search without a result.
                if (!error && reply) inRooms->Infos = reply->Infos;
            });
        eng::WaitUntil replied{[answered] { return *answered; }};
        co_yield replied;
        if (!inRooms->Infos.empty()) co_return;
        const eng::DateTime asked = DeviceNow();
        // Spaces the searches by at least QueryGapSeconds, measured from the end of the last
        // answer's wait. The gap also follows the final empty search.
        eng::WaitUntil gap{[asked] { return (DeviceNow() - asked).TotalSeconds() >= QueryGapSeconds; }};
        co_yield gap;
    }
}

eng::Routine AutoMatchControl::ProcessJoinRoom(std::shared_ptr<SceneStaticData> inScene, std::string inRoomID) {
    co_yield ConnectAndWait(std::move(inScene), std::move(inRoomID));
}

eng::Routine AutoMatchControl::ProcessCreateRoom(std::shared_ptr<SceneStaticData> inScene) {
    co_yield ConnectAndWait(std::move(inScene), std::string());
}

// An empty room id means create, any other means join. The id decides both which address request
// is sent and what is asked of the lobby once connected.
eng::Routine AutoMatchControl::ConnectAndWait(std::shared_ptr<SceneStaticData> inScene, std::string inRoomID) {
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->MatchRoomManager || !inScene) {
        eng::log::Error("auto-match: no account model or scene to match with");
        co_return;
    }
    // Shared with the callbacks, so the flag outlives this routine if it is stopped before they
    // run.
    auto finished = std::make_shared<bool>(false);
    // Replaced before connecting, so IsWaitingRoom looks at this attempt's box and not at one left
    // from the previous round.
    PVELobbyControlContext = GNET::PVELobbyControlContext::CreateNoMessageContext();
    const std::string sceneID = inScene->ID;
    auto connect = [account, context = PVELobbyControlContext, finished, sceneID,
                    roomID = inRoomID](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> endPoint) {
        if (error || !endPoint) {
            *finished = true;
            return;
        }
        MatchRoomControl::ConnectAndSend(
            *account, *endPoint,
            [sceneID, roomID](GNET::LobbyControl& lobby) {
                if (roomID.empty())
                    lobby.CreateRoom(sceneID, true);
                else
                    lobby.Join(sceneID, roomID);
            },
            context, [finished](bool) { *finished = true; });
    };
    if (inRoomID.empty())
        account->MatchRoomManager->GetServerIP(std::move(connect));
    else
        account->MatchRoomManager->GetRoomServerIP(inRoomID, std::move(connect));
    // The flag is raised by a failed address request as well as by the end of the connection step,
    // so it tells that the request is over, not that a room was obtained.
    eng::WaitUntil requested{[finished] { return *finished; }};
    co_yield requested;
    eng::WaitUntil boxShown{[this] { return IsWaitingRoom(); }};
    co_yield boxShown;
}

} // namespace Game
