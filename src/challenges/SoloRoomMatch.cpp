/*
 * Takes a boss page from the team choice to a started room, and closes a match that failed. The
 * match routine and its network callbacks run side by side: the callbacks chain server request,
 * link prefab and connection, while the routine polls the RoomNetworkManager singleton for their
 * result. Failures come back through the page's disconnect callback, not through the routine. The
 * polling loops have no failure exit of their own, so the page has to stop the routine when that
 * callback runs.
 */
#include "challenges/SoloRoomMatch.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "progression/data/Screens.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/ServerInfo.h"
#include "stage/StageEntry.h"

namespace Game {

eng::Routine SoloRoomMatch(eng::Ref<eng::Component> inOwner, std::string inSceneID,
                           std::shared_ptr<GNET::ILobbyControlContext> inContext,
                           std::function<void()> inOnDisconnect) {
    // Copied while the page is known, so the later callbacks can log the name without touching the
    // page.
    const std::string who = inOwner ? std::string(inOwner->TypeName()) : std::string("room match");
    // The loop further down accepts the first instance that has a lobby control, so a link left
    // from an earlier match has to go before the new one is requested.
    RoomNetworkManager::DestoryInstance();
    co_yield nullptr;
    ConnectionUI::Show("");
    AccountManager* accounts = GameControl::HeldAccountManager();
    FileSystem* loader = FileSystem::Instance();
    if (!accounts || !accounts->MatchRoomManager || !loader) {
        // The connecting overlay is already up at this point, so the disconnect callback also has
        // to take it down, as ShowRoomDisconnect does.
        eng::log::Error("{}: no account model or asset loader; the match does not start", who);
        inOnDisconnect();
        co_return;
    }
    accounts->MatchRoomManager->GetServerIP(
        [inOwner, accounts, loader, inContext, inOnDisconnect, who](std::shared_ptr<WWWError> error,
                                                                    std::shared_ptr<EndPointData> endPoint) {
            // The page can close while the request is under way; its reference then tests false
            // and the chain ends without reporting to it. The same test opens the later callbacks.
            if (!inOwner) return;
            if (error || !endPoint) {
                inOnDisconnect();
                return;
            }
            // Captured by value below, since the prefab callback can run after this one has
            // returned.
            ServerInfo server;
            server.SetEndPoint(*endPoint);
            loader->InstantiateGameObjectAsync(
                RoomNetworkManager::PrefabName,
                [inOwner, accounts, server, inContext, inOnDisconnect, who](eng::GameObject* object) {
                    if (!inOwner) return;
                    // A prefab that failed to load and one without the component end the same way,
                    // as a failed match.
                    RoomNetworkManager* link = object ? object->GetComponent<RoomNetworkManager>() : nullptr;
                    if (!link) {
                        eng::log::Error("{}: \"{}\" holds no room link", who, RoomNetworkManager::PrefabName);
                        inOnDisconnect();
                        return;
                    }
                    link->Account = accounts;
                    // Only a failed connection is reported here. Success needs no signal, because
                    // the routine sees the lobby control appear on the link.
                    link->StartConnect(server, inContext, [inOwner, inOnDisconnect](bool connected) {
                        if (inOwner && !connected) inOnDisconnect();
                    });
                });
        });
    // The link and its lobby control, then a room of the scene, then the start.
    while (!RoomNetworkManager::Instance() || !RoomNetworkManager::Instance()->LobbyControl)
        co_yield nullptr;
    // This reference is used only up to the next yield; after that the link is looked up again.
    GNET::LobbyControl& lobby = *RoomNetworkManager::Instance()->LobbyControl;
    // Set before the room is requested, so that a link lost while the room is being created is
    // reported too.
    lobby.DisconnectCallback = inOnDisconnect;
    lobby.CreateRoom(inSceneID, false);
    while (!RoomNetworkManager::IsInLobbyRoom())
        co_yield nullptr;
    // Frames have passed since the lookup above and the link may have gone meanwhile, in which
    // case nothing is started.
    if (RoomNetworkManager* link = RoomNetworkManager::Instance(); link && link->LobbyControl)
        link->LobbyControl->StartRoom();
}

void EnterSoloRoomFight(eng::Ref<eng::Component> inOwner, std::shared_ptr<SceneStaticData> inScene,
                        std::function<void()> inStartMatch) {
    if (!inScene) return;
    // Each step runs in the callback of the one before it, so a failed check or a declined team
    // choice ends the chain without calling inStartMatch.
    ClientServices::Current().Get<StageEntry>().CheckLimit(
        inScene, "", 1, [inOwner, inScene, start = std::move(inStartMatch)](bool pass) {
            if (!pass) return;
            auto chosen = [inOwner, start](bool confirmed) {
                if (!confirmed || !inOwner) return;
                ClientServices::Current().Get<LobbyLinks>().Back();
                start();
            };
            OpenScreen(TeamChoiceScreen, {.scene = inScene, .onDone = std::move(chosen)});
        });
}

void ShowRoomDisconnect() {
    ConnectionUI::Hide("");
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_Room_Disconnect"),
                                   [](MessageBoxControl::eMessageBoxResult) {});
    // Cleared so that a later drop of the same link does not report the ended match again.
    if (RoomNetworkManager* link = RoomNetworkManager::Instance(); link && link->LobbyControl)
        link->LobbyControl->DisconnectCallback = nullptr;
}

} // namespace Game
