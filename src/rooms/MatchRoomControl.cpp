/*
 * Opens a co-operative room in a chain of callbacks: drop the old room link, ask the broker for an
 * end point, build and connect a new link, then send the create or join message. ProcessJoinRoom
 * and ProcessCreateRoom differ in the broker request and in the message they pass as `send`; both
 * meet in ConnectAndSend. Each step starts from the reply of the one before, and a failed step
 * hides the overlay and ends the chain.
 */
#include "rooms/MatchRoomControl.h"

#include <functional>

#include "account/model/AccountManager.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/ServerInfo.h"
#include "stage/ChallengeLinks.h"

namespace Game {

void MatchRoomControl::ConnectAndSend(AccountManager& account, const EndPointData& endPoint,
                                      std::function<void(GNET::LobbyControl&)> send,
                                      std::shared_ptr<GNET::ILobbyControlContext> context,
                                      std::function<void(bool)> finished) {
    // Each path out of ConnectAndSend ends in one call of this wrapper, so the paths need not test
    // for an empty `finished`.
    auto finish = [finished = std::move(finished)](bool connected) {
        if (finished) finished(connected);
    };
    FileSystem* loader = FileSystem::Instance();
    if (!loader) {
        eng::log::Error("room: no asset loader for the room link");
        ConnectionUI::Hide("");
        finish(false);
        return;
    }
    // Made after the loader check, so a call that cannot load the link prefab creates no context.
    if (!context) context = ClientServices::Current().Get<ChallengeLinks>().NewRoomContext();
    ServerInfo server;
    server.SetEndPoint(endPoint);
    loader->InstantiateGameObjectAsync(
        RoomNetworkManager::PrefabName, [&account, server, send = std::move(send), context = std::move(context),
                                         finish = std::move(finish)](eng::GameObject* object) {
            RoomNetworkManager* link = object ? object->GetComponent<RoomNetworkManager>() : nullptr;
            if (!link) {
                eng::log::Error("room: \"{}\" holds no room link", RoomNetworkManager::PrefabName);
                ConnectionUI::Hide("");
                finish(false);
                return;
            }
            link->Account = &account;
            // The captures are copies, so `send` and `finish` still exist when the connection
            // answers after this load callback has returned.
            link->StartConnect(server, context, [link, send, finish](bool connected) {
                if (!connected) {
                    ConnectionUI::Hide("");
                    finish(false);
                    return;
                }
                ConnectionUI::Show("");
                // With no lobby controller nothing is sent, yet `finished` still gets true: it
                // reports the connection, not that a room was created or joined.
                if (link->LobbyControl) send(*link->LobbyControl);
                finish(true);
            });
        });
}

void MatchRoomControl::ProcessJoinRoom(const std::string& inRoomID) {
    if (AccountManager* account = GameControl::HeldAccountManager()) ProcessJoinRoom(*account, inRoomID);
}

void MatchRoomControl::ProcessJoinRoom(AccountManager& inAccount, const std::string& inRoomID) {
    ConnectionUI::Show("");
    // Goes before the request, so the previous room link is given up even when the broker then
    // refuses.
    RoomNetworkManager::DestoryInstance();
    inAccount.MatchRoomManager->GetRoomServerIP(
        inRoomID, [&inAccount, inRoomID](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> endPoint) {
            // A reply with neither error nor end point only hides the overlay, without a message,
            // as does an error id other than the two below.
            if (!error && endPoint) {
                // The scene id goes out empty; the room is named by its id alone.
                ConnectAndSend(inAccount, *endPoint,
                               [inRoomID](GNET::LobbyControl& lobby) { lobby.Join(std::string(), inRoomID); });
                return;
            }
            ConnectionUI::Hide("");
            if (!error) return;
            if (error->ID == MatchRoomManager::FightValueNotEnoughError) {
                MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                               LocalizationText::Get("UI_Adventure_FightValueNotEnough"));
            } else if (error->ID == MatchRoomManager::RoomNotFoundError) {
                MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                               LocalizationText::Get("UI_Room_NoRoom"));
            }
        });
}

void MatchRoomControl::ProcessCreateRoom(std::shared_ptr<SceneStaticData> inScene, bool inAutoMatch) {
    if (AccountManager* account = GameControl::HeldAccountManager())
        ProcessCreateRoom(*account, std::move(inScene), inAutoMatch);
}

void MatchRoomControl::ProcessCreateRoom(AccountManager& inAccount, std::shared_ptr<SceneStaticData> inScene,
                                         bool inAutoMatch) {
    // Checked before anything is touched: a null scene leaves the overlay and the current room
    // link as they are.
    if (!inScene) return;
    ConnectionUI::Show("");
    RoomNetworkManager::DestoryInstance();
    // The reply needs the id alone, so the callback does not hold the scene record.
    const std::string sceneID = inScene->ID;
    inAccount.MatchRoomManager->GetServerIP([&inAccount, sceneID, inAutoMatch](std::shared_ptr<WWWError> error,
                                                                               std::shared_ptr<EndPointData> endPoint) {
        if (error || !endPoint) {
            ConnectionUI::Hide("");
            return;
        }
        ConnectAndSend(inAccount, *endPoint,
                       [sceneID, inAutoMatch](GNET::LobbyControl& lobby) { lobby.CreateRoom(sceneID, inAutoMatch); });
    });
}

} // namespace Game
