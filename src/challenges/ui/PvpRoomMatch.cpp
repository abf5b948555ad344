/*
 * Finds a room through a mode's request, connects a room link to it, then creates or joins the
 * room and asks for AI players until it can start. Match is the main routine; it waits for the
 * link that Connect loads asynchronously, while OnNetRefreshList starts the room when enough
 * members are in. Failures and cancels meet in ProcessDisconnectWhenMatch, which stops the page's
 * coroutines before retrying or telling the player. Callbacks hold a shared record instead of the
 * match itself, so they can arrive after the match is destroyed.
 */
#include "challenges/ui/PvpRoomMatch.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "challenges/ui/WaitingBox.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/ServerInfo.h"

namespace Game {

// What the room link's context reaches of the match: its lobby control, and the match while it lives.
struct PvpRoomMatch::Shared {
    // Neither pointer owns its target. Lobby is written through the context's SetLobbyControl, and
    // Match becomes null when the match is destroyed.
    GNET::LobbyControl* Lobby = nullptr;
    PvpRoomMatch* Match = nullptr;
};

// The page as the room link's lobby context: the member list's changes go to the match, the rest is the room flow's.
class PvpRoomMatch::Context final : public GNET::QuietLobbyControlContext {
public:
    explicit Context(std::shared_ptr<Shared> inShared) : shared_(std::move(inShared)) {}
    GNET::LobbyControl* GetLobbyControl() const override { return shared_->Lobby; }
    void SetLobbyControl(GNET::LobbyControl* inControl) override { shared_->Lobby = inControl; }
    void OnNetRefreshList() override {
        if (shared_->Match) shared_->Match->OnNetRefreshList();
    }

private:
    std::shared_ptr<Shared> shared_;
};

namespace {

GNET::LobbyControl* MatchLobby() {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    return link ? link->LobbyControl.get() : nullptr;
}

int MemberCount(const GNET::LobbyControl& inLobby) {
    return inLobby.NetPlayerInfoMap ? static_cast<int>(inLobby.NetPlayerInfoMap->size()) : 0;
}

} // namespace

PvpRoomMatch::PvpRoomMatch(eng::Component& inPage, Mode inMode)
    : page_(inPage), mode_(std::move(inMode)), shared_(std::make_shared<Shared>()) {
    shared_->Match = this;
}

PvpRoomMatch::~PvpRoomMatch() {
    // Callbacks still pending hold the shared record and find null here, so they return instead of
    // reaching a destroyed match.
    shared_->Match = nullptr;
}

GNET::LobbyControl* PvpRoomMatch::LobbyControl() const {
    return shared_->Lobby;
}

void PvpRoomMatch::ProcessMatch(bool inRetry) {
    // The routine runs on the page, so an inactive page starts nothing and no failure is reported.
    if (!page_.gameObject().activeInHierarchy()) return;
    if (!mode_.Scene || !mode_.Scene() || !mode_.RequestRoom) {
        eng::log::Error("{} match: no scene of the mode; the match does not start", mode_.LogName);
        return;
    }
    page_.StartCoroutine(Match(inRetry));
}

eng::Routine PvpRoomMatch::Match(bool inRetry) {
    // The previous link is removed before anything else, so the wait further down cannot take an
    // old lobby for the new one. The pause lets the current frame finish first.
    RoomNetworkManager::DestoryInstance();
    co_yield eng::WaitEndOfFrame{};
    if (mode_.MayMatch && !mode_.MayMatch()) co_return;
    // Read again because a frame has passed since ProcessMatch checked it.
    const std::shared_ptr<SceneStaticData> scene = mode_.Scene();
    if (!scene) co_return;
    ConnectionUI::Show("");
    // A local copy for the callbacks, which may run after this object is gone and so must not
    // capture it.
    std::shared_ptr<Shared> shared = shared_;
    mode_.RequestRoom([shared, inRetry](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> endPoint) {
        PvpRoomMatch* match = shared->Match;
        if (!match) return;
        if (error || !endPoint) {
            match->ProcessDisconnectWhenMatch(inRetry);
            return;
        }
        match->Connect(*endPoint, inRetry);
    });
    // Has no time limit of its own. When the request or the connection fails,
    // ProcessDisconnectWhenMatch stops the page's coroutines, and this wait ends with them.
    while (!RoomNetworkManager::Instance() || !MatchLobby())
        co_yield eng::WaitEndOfFrame{};
    ConnectionUI::Hide("");
    // The box's cancel is the player's cancel: when the failure handling hides the box itself, the hide must not
    // run it as a second failure (with the disconnect box and the link destroyed under a retry).
    WaitingBox::ShowPanel(LocalizationText::Get(mode_.WaitTitleKey), [shared] {
        if (PvpRoomMatch* match = shared->Match; match && !match->failing_) match->OnCancel();
    });
    GNET::LobbyControl& lobby = *MatchLobby();
    // Carries the retry choice of this attempt, so a later loss of the connection is handled the
    // same way as a failed start.
    lobby.DisconnectCallback = [shared, inRetry] {
        if (PvpRoomMatch* match = shared->Match) match->ProcessDisconnectWhenMatch(inRetry);
    };
    eng::log::Info("Room ID{}", roomID_);
    // The id comes from the end point stored by Connect: an empty one means there is no room to
    // join yet, so this client creates it.
    if (roomID_.empty())
        lobby.CreateRoom(scene->ID, false);
    else
        lobby.Join(scene->ID, roomID_);
    co_yield FillRoom();
}

// Asks for AI players in rounds. With 4 requests and a gap of 15 s, the rounds fall 0, 15, 30 and
// 45 s after the random first wait, and a last gap follows the fourth round.
eng::Routine PvpRoomMatch::FillRoom() {
    while (!RoomNetworkManager::IsInLobbyRoom())
        co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitSeconds{static_cast<float>(MathHelper::RandomDouble(MinLobbyWaitSeconds, MaxLobbyWaitSeconds))};
    for (int i = 0; i < mode_.AIRequests; ++i) {
        if (i > 0) co_yield eng::WaitSeconds{mode_.AIRequestGapSeconds};
        // Each round looks at the lobby afresh, since the link, the master role and the member
        // count can all change during a gap. A round that does not qualify is skipped, but the
        // later ones still run.
        GNET::LobbyControl* now = MatchLobby();
        if (now && now->IsRoomMaster && MemberCount(*now) < mode_.AIBelowCount) {
            eng::log::Info("{} match: asking for AI players", mode_.LogName);
            now->StartQueryAI();
        }
    }
    if (mode_.AIRequests > 1) co_yield eng::WaitSeconds{mode_.AIRequestGapSeconds};
}

void PvpRoomMatch::StartFillRoom() {
    if (page_.gameObject().activeInHierarchy()) page_.StartCoroutine(FillRoom());
}

void PvpRoomMatch::Connect(const EndPointData& inEndPoint, bool inRetry) {
    // Stored before the link is loaded, because Match reads it as soon as the link has a lobby.
    roomID_ = inEndPoint.ID;
    AccountManager* accounts = GameControl::HeldAccountManager();
    FileSystem* loader = FileSystem::Instance();
    if (!accounts || !loader) {
        eng::log::Error("{} match: no account model or asset loader", mode_.LogName);
        ProcessDisconnectWhenMatch(inRetry);
        return;
    }
    ServerInfo server;
    server.SetEndPoint(inEndPoint);
    std::shared_ptr<Shared> shared = shared_;
    // The server data is captured by value, as the end point reference need not outlive this call.
    loader->InstantiateGameObjectAsync(
        RoomNetworkManager::PrefabName, [shared, accounts, server, inRetry](eng::GameObject* object) {
            PvpRoomMatch* match = shared->Match;
            RoomNetworkManager* link = object ? object->GetComponent<RoomNetworkManager>() : nullptr;
            if (!match) return;
            if (!link) {
                eng::log::Error("{} match: \"{}\" holds no room link", match->mode_.LogName,
                                RoomNetworkManager::PrefabName);
                match->ProcessDisconnectWhenMatch(inRetry);
                return;
            }
            link->Account = accounts;
            link->StartConnect(server, std::make_shared<Context>(shared), [shared, inRetry](bool connected) {
                // Only a failure is handled here; on success Match notices the new link by itself.
                if (PvpRoomMatch* still = shared->Match; still && !connected)
                    still->ProcessDisconnectWhenMatch(inRetry);
            });
        });
}

void PvpRoomMatch::ProcessDisconnectWhenMatch(bool inRetry) {
    // Set only around the hide, so the box's cancel callback can tell this hide from the player's
    // own cancel.
    failing_ = true;
    WaitingBox::HidePanel();
    failing_ = false;
    ConnectionUI::Hide("");
    // Must come before StartRetry, whose coroutine runs on the same page and would otherwise be
    // stopped as well.
    page_.StopAllCoroutines();
    // Cleared first: the retry destroys this link, which must not call back into a new failure.
    if (GNET::LobbyControl* lobby = MatchLobby()) lobby->DisconnectCallback = nullptr;
    if (inRetry)
        // Started from the next frame: the failure may come from inside the link that the new match destroys.
        StartRetry();
    else
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Room_Disconnect"),
                                       [](MessageBoxControl::eMessageBoxResult) {});
}

void PvpRoomMatch::StartRetry() {
    if (page_.gameObject().activeInHierarchy()) page_.StartCoroutine(RetryNextFrame());
}

eng::Routine PvpRoomMatch::RetryNextFrame() {
    co_yield eng::WaitEndOfFrame{};
    // Passes retry on, so a failed retry leads to another one with no fixed limit. The chain ends
    // when the player cancels, MayMatch refuses, the scene is missing or the page is inactive.
    co_yield Match(true);
}

void PvpRoomMatch::OnCancel() {
    // Runs before the link is destroyed, because it clears the disconnect callback; the
    // destruction is then not reported as another failure. Passing false means a cancel does not
    // retry, even during a retrying match.
    ProcessDisconnectWhenMatch(false);
    RoomNetworkManager::DestoryInstance();
}

void PvpRoomMatch::OnNetRefreshList() {
    GNET::LobbyControl* lobby = MatchLobby();
    if (!lobby) return;
    const int count = MemberCount(*lobby);
    eng::log::Info("{} NetRefresh Count:{}", mode_.LogName, count);
    const auto scene = mode_.Scene ? mode_.Scene() : nullptr;
    // Only the master starts the room. With a scene for 4 players, a refresh at 3 members does
    // nothing and the one at 4 starts it.
    if (scene && count >= scene->PlayerCount() && lobby->IsRoomMaster) {
        eng::log::Info("Start room!");
        lobby->StartRoom();
    }
}

} // namespace Game
