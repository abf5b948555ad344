/*
 * Shows the player's abyss progress and the ranked player list, and takes the player into a room
 * fight of the next scene. Each query refreshes AbyssManager, and OnQueried then redraws from the
 * manager's fields. Entering passes a limit check and a confirmation before MatchRoom runs as a
 * coroutine that connects, creates a room and starts it. Callbacks hold the page by reference and
 * look it up again, since it may be gone when they run. OnRoomDisconnect is the common end of a
 * failed connection.
 */
#include "challenges/AbyssPanel.h"

#include <utility>

#include "account/AccountManager.h"
#include "activities/DayActivitySceneUI.h"
#include "challenges/AbyssManager.h"
#include "challenges/AbyssPlayerContainer.h"
#include "challenges/AbyssPlayerData.h"
#include "challenges/AbyssPlayerInfoUI.h"
#include "challenges/KingRewardInfoPanel.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "items/ExtraRewardUIControl.h"
#include "lobby/LobbyPanelOpener.h"
#include "lobby/LobbyToolBar.h"
#include "net/http/WWWError.h"
#include "progression/SceneStaticData.h"
#include "progression/StageControl.h"
#include "progression/team/EnterSceneUIControl.h"
#include "rooms/EndPointData.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/ServerInfo.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssPanel, ENG_LISTED_FIELDS(GC_ABYSS_PANEL_FIELDS))

namespace {

// Looked up on every use; null while no account model is held, so callers check it.
AbyssManager* Manager() {
    AccountManager* accounts = GameControl::HeldAccountManager();
    return accounts ? accounts->AbyssManager.get() : nullptr;
}

// The page as the room link's lobby context: every lobby event is left to the room flow.
class AbyssLobbyContext final : public GNET::ILobbyControlContext {
public:
    explicit AbyssLobbyContext(eng::Ref<AbyssPanel> inPage) : page_(std::move(inPage)) {}
    // The lobby control is kept in the page's own field. Once the page is gone, reads give null
    // and writes are dropped.
    GNET::LobbyControl* GetLobbyControl() const override {
        const AbyssPanel* page = page_.Get();
        return page ? page->LobbyControl : nullptr;
    }
    void SetLobbyControl(GNET::LobbyControl* inControl) override {
        if (AbyssPanel* page = page_.Get()) page->LobbyControl = inControl;
    }
    void OnNetConnect() override {}
    void OnNetRefreshList() override {}
    void OnNetCreateRoom() override {}
    void OnNetJoinRoom() override {}
    void OnNetLeaveRoom() override {}
    void OnDisconnect() override {}
    void OnNetJoinError() override {}
    void OnNetStartRoom() override {}
    void OnSetRoomMaster() override {}
    void OnStartEnterRoomScene() override {}
    void OnAskStartRoom() override {}
    void OnNetResponseRoomStart(bool) override {}

private:
    eng::Ref<AbyssPanel> page_;
};

} // namespace

// The callback given here serves this opening only; a reopening from the history comes with its
// own.
void AbyssPanel::ShowPanel(std::function<void(AbyssPanel*)> inCallback) {
    LobbyPanelOpener::Open<AbyssPanel>(
        std::move(inCallback), [](std::function<void(AbyssPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void AbyssPanel::OnAwake() {
    Listen(EnterButton, &AbyssPanel::OnEnterScene);
    Listen(RewardButton, &AbyssPanel::OnReward);
    Query(false);
}

void AbyssPanel::OnEnable() {
    Query(true);
}

// inShown is true when the query comes from OnEnable; only then may the reply switch the enter
// button on or off.
void AbyssPanel::Query(bool inShown) {
    if (PlayerList) ListCells(PlayerList.Get(), PlayerCell.Get(), &AbyssPanel::OnShowPlayer);
    AbyssManager* manager = Manager();
    if (!manager) return;
    manager->QueryAbyssData([self = Self(), inShown](std::shared_ptr<WWWError> error, auto) {
        if (AbyssPanel* page = self.Get()) page->OnQueried(inShown, error);
    });
}

// An error leaves the page as it was drawn. Without an own record the scene, bar and damage text
// stay too, while the list is still refilled.
void AbyssPanel::OnQueried(bool inShown, const std::shared_ptr<WWWError>& inError) {
    if (inError) return;
    const AbyssManager* manager = Manager();
    if (!manager) return;
    const auto& mine = manager->MyPlayerData;
    if (mine) {
        if (DayActivitySceneUI) DayActivitySceneUI->SetSceneStaticData(mine->NextScene());
        // BossDamage is a percentage of the boss's HP: 30 leaves 70, so the bar fills to 0.7 and
        // the text shows 70 with a percent sign.
        const float remaining = 100.0f - static_cast<float>(mine->BossDamage);
        if (ValueBar) ValueBar->SetFillAmount(remaining / 100.0f);
        if (Damage) Damage->text = LocalizationText::GetFormat("UI_WorldBossLastHP", remaining) + "%";
    }
    const auto& reply = manager->AbyssPlayerContainer;
    if (PlayerList) {
        // The count is set before the refill, which asks OnShowPlayer for the cells from the top
        // of the list.
        PlayerList->SetTotalCount(reply ? static_cast<int>(reply->Datas.size()) : 0);
        PlayerList->RefillCells(0);
    }
    if (inShown && mine && EnterButton) EnterButton->gameObject().SetActive(mine->LastSceneLv < LastEnterableSceneLv);
    // Display only: the manager has already put the week reward through the item model while
    // applying the reply.
    if (reply && !reply->WeekReward.empty()) ExtraRewardUIControl::ShowPanel("", reply->WeekReward, nullptr, true);
}

void AbyssPanel::OnShowPlayer(eng::GameObject& inCell, int inIndex) {
    const AbyssManager* manager = Manager();
    const auto& reply = manager ? manager->AbyssPlayerContainer : nullptr;
    auto* row = inCell.GetComponent<AbyssPlayerInfoUI>();
    // The list may ask for a cell after the manager's reply has changed, so the index is checked
    // against the current one.
    if (!row || !reply || inIndex < 0 || static_cast<std::size_t>(inIndex) >= reply->Datas.size()) return;
    // The rows are already in rank order, so the rank is the position plus one: index 0 shows as
    // 1.
    row->SetAbyssPlayerData(reply->Datas[static_cast<std::size_t>(inIndex)], inIndex + 1);
}

void AbyssPanel::OnReward() {
    KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::Abyss, [](KingRewardInfoPanel*) {});
}

// The scene is taken once from the scene view and carried through both callbacks, so a reply that
// arrives during the dialogs cannot change which scene is entered.
void AbyssPanel::OnEnterScene() {
    const AbyssManager* manager = Manager();
    const auto& mine = manager ? manager->MyPlayerData : nullptr;
    const auto scene = DayActivitySceneUI ? DayActivitySceneUI->GetSceneStaticData() : nullptr;
    StageControl* loader = StageControl::Instance();
    if (!scene || !loader) return;
    // The top of the layer has been passed.
    if (mine && mine->LastScene() == scene) return;
    loader->CheckLimit(scene, "", 1, [self = Self(), scene](bool enter) {
        if (!enter) return;
        EnterSceneUIControl::ShowSelectUIByPreFight(scene, [self, scene](bool confirmed) {
            AbyssPanel* page = self.Get();
            if (!confirmed || !page) return;
            if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->OnBack();
            page->StartCoroutine(page->MatchRoom(scene));
        });
    });
}

// Runs in steps across frames: drop the old link, get a server address, create the link object,
// then wait for the lobby, the room and the start. The waits have no time limit of their own; a
// failure ends them through OnRoomDisconnect, which stops the page's coroutines.
eng::Routine AbyssPanel::MatchRoom(std::shared_ptr<SceneStaticData> inScene) {
    // The old link must go first, because the wait further down accepts whatever instance it finds
    // and would otherwise take the previous connection for the new one.
    RoomNetworkManager::DestoryInstance();
    co_yield nullptr;
    ConnectionUI::Show("");
    AccountManager* accounts = GameControl::HeldAccountManager();
    FileSystem* loader = FileSystem::Instance();
    if (!accounts || !accounts->MatchRoomManager || !loader) {
        eng::log::Error("AbyssPanel: no account model or asset loader; the match does not start");
        OnRoomDisconnect();
        co_return;
    }
    const eng::Ref<AbyssPanel> self = Self();
    accounts->MatchRoomManager->GetServerIP(
        [self, accounts, loader](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> endPoint) {
            // The answer may come after the page was closed; then nothing more is started.
            AbyssPanel* page = self.Get();
            if (!page) return;
            if (error || !endPoint) {
                page->OnRoomDisconnect();
                return;
            }
            ServerInfo server;
            // The address is copied into a local value, which the loading callback captures and
            // can use after this one has returned.
            server.SetEndPoint(*endPoint);
            loader->InstantiateGameObjectAsync(
                RoomNetworkManager::PrefabName, [self, accounts, server](eng::GameObject* object) {
                    AbyssPanel* current = self.Get();
                    RoomNetworkManager* link = object ? object->GetComponent<RoomNetworkManager>() : nullptr;
                    if (!current) return;
                    if (!link) {
                        eng::log::Error("AbyssPanel: \"{}\" holds no room link", RoomNetworkManager::PrefabName);
                        current->OnRoomDisconnect();
                        return;
                    }
                    // The link gets its account model before the connection starts.
                    link->Account = accounts;
                    // Only a failed connection needs handling here; on success the coroutine
                    // notices the lobby control by itself.
                    link->StartConnect(server, std::make_shared<AbyssLobbyContext>(self), [self](bool connected) {
                        if (AbyssPanel* linked = self.Get(); linked && !connected) linked->OnRoomDisconnect();
                    });
                });
        });
    // The link and its lobby control, then a room of the scene, then the start.
    while (!RoomNetworkManager::Instance() || !RoomNetworkManager::Instance()->LobbyControl)
        co_yield nullptr;
    // The loop above ends only when both the link and its lobby control exist, so the dereference
    // holds.
    GNET::LobbyControl& lobby = *RoomNetworkManager::Instance()->LobbyControl;
    // Set before the room is requested, so that a connection lost while waiting for the room also
    // ends the wait.
    lobby.DisconnectCallback = [self] {
        if (AbyssPanel* page = self.Get()) page->OnRoomDisconnect();
    };
    lobby.CreateRoom(inScene->ID, false);
    while (!RoomNetworkManager::IsInLobbyRoom())
        co_yield nullptr;
    // The link is looked up again, since it may have changed during the frames spent waiting.
    if (RoomNetworkManager* link = RoomNetworkManager::Instance(); link && link->LobbyControl)
        link->LobbyControl->StartRoom();
}

// Reached from a missing service, a failed address request, a link that cannot be loaded or
// connected, and a lost lobby connection.
void AbyssPanel::OnRoomDisconnect() {
    ConnectionUI::Hide("");
    // Ends MatchRoom's polling loops, which would otherwise keep waiting for a room that will not
    // come.
    StopAllCoroutines();
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_Room_Disconnect"),
                                   [](MessageBoxControl::eMessageBoxResult) {});
    // With the callback cleared, a further disconnect of the same link does not bring the message
    // up again.
    if (RoomNetworkManager* link = RoomNetworkManager::Instance(); link && link->LobbyControl)
        link->LobbyControl->DisconnectCallback = nullptr;
}

void AbyssPanel::Update() {
    const float now = static_cast<float>(eng::Time::time());
    if (now < LastUpdateTime) return;
    // Holds the time the next refresh is due, not the time of the last one: a refresh at 12.5 sets
    // 13.5, and the frames before that return early. The countdown text is thus rebuilt about once
    // a second.
    LastUpdateTime = now + 1.0f;
    if (WeekResetTime) WeekResetTime->text = TimeHelper::GetTimeStringToNextWeek();
}

} // namespace Game
