/*
 * Runs the room panel: ShowPanel opens it with its network manager, the buttons lead to its
 * handlers, and Waiting polls the player count while the waiting panel is shown. The room is full
 * when the transport's NetCharacter objects that are not monsters reach the manager's MatchSize;
 * Waiting then ends and has the manager start the game. StopNetwork undoes a wait by stopping the
 * network, restarting the match maker and clearing the room rows.
 */
#include "rooms/NetRoomUIControl.h"

#include <string>

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "engine/routine/Routine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/InputField.h"
#include "rooms/GameNetworkManager.h"
#include "rooms/NetCharacter.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(NetRoomUIControl, ENG_LISTED_FIELDS(GC_NET_ROOM_UI_CONTROL_FIELDS))

void NetRoomUIControl::ShowPanel(Game::GameNetworkManager* inManager) {
    eng::Ref<Game::GameNetworkManager> manager(inManager);
    Open(PanelCanvas::Main, [manager](NetRoomUIControl& panel) { panel.GameNetworkManager = manager; });
}

void NetRoomUIControl::OnAwake() {
    Listen(RandomNameButton, &NetRoomUIControl::OnRandomRoomName);
    Listen(CreateButton, &NetRoomUIControl::OnCreate);
    Listen(ExitWaitingButton, &NetRoomUIControl::OnExitWaiting);
    Listen(ExitButton, &NetRoomUIControl::OnExit);
}

void NetRoomUIControl::Start() {
    if (eng::GameObject* row = NetRoomInfoItemPrefab.Get()) row->SetActive(false);
    OnRandomRoomName();
    eng::StoredSettings::Instance().SetString(CloudNetworkingIdKey, std::to_string(CloudProjectId));
}

void NetRoomUIControl::OnRandomRoomName() {
    // The range includes both ends, so the text keys run from UI_Room_Name_1 to UI_Room_Name_10.
    if (eng::ui::InputField* field = CreateName.Get())
        field->SetText(
            LocalizationText::Get("UI_Room_Name_" + std::to_string(eng::Random::Shared().RangeInclusive(1, 10))));
}

int NetRoomUIControl::GetCreateRoomCount() const {
    // The first option that is on decides, and its place gives the count: index 2 means 3 players.
    // With none on, the count is 2.
    for (std::size_t i = 0; i < Options.size(); ++i)
        if (const eng::ui::Toggle* option = Options[i].Get(); option && option->isOn()) return static_cast<int>(i) + 1;
    return 2;
}

int NetRoomUIControl::GetNowPlayersCount() const {
    const Game::GameNetworkManager* manager = GameNetworkManager.Get();
    if (!manager || !manager->Transport) return 0;
    int count = 0;
    for (eng::mp::NetworkIdentity* object : manager->Transport->Objects())
        if (const auto* character = object->gameObject().GetComponent<NetCharacter>();
            character && !character->IsMonster())
            ++count;
    return count;
}

int NetRoomUIControl::MatchSize() const {
    const Game::GameNetworkManager* manager = GameNetworkManager.Get();
    return manager ? manager->MatchSize : 0;
}

eng::Routine NetRoomUIControl::Waiting() {
    for (;;) {
        eng::GameObject* panel = WaitingPanel.Get();
        if (!panel || !panel->activeSelf()) {
            // The hidden state must yield before it loops, or the routine would spin without
            // giving control back.
            co_yield eng::WaitSeconds{0.2f};
            continue;
        }
        // Without a manager both sides are 0, so the loop ends here and the null check after it
        // skips the start.
        if (GetNowPlayersCount() >= MatchSize()) break;
        const std::string count = LocalizationText::Get("UI_Room_PlayerCount") + std::to_string(GetNowPlayersCount()) +
                                  "/" + std::to_string(MatchSize()) + LocalizationText::Get("UI_Room_Wait");
        // A round has four waits of 0.2 seconds, so the player count is checked again about every
        // 0.8 seconds and its text stays fixed in between.
        for (int dots = 0; dots <= 4; ++dots) {
            if (eng::ui::Text* info = WaitingInfo.Get())
                info->text = count + std::string(static_cast<std::size_t>(dots), '.');
            if (dots < 4) co_yield eng::WaitSeconds{0.2f};
        }
    }
    if (Game::GameNetworkManager* manager = GameNetworkManager.Get()) manager->OnServerStartGame();
}

void NetRoomUIControl::OnExitWaiting() {
    const Game::GameNetworkManager* manager = GameNetworkManager.Get();
    // A manager that holds a MatchInfo keeps running. Without a manager, StopNetwork still hides
    // the panel and clears the rows.
    if (!manager || !manager->MatchInfo) StopNetwork();
}

void NetRoomUIControl::StopNetwork() {
    if (Game::GameNetworkManager* manager = GameNetworkManager.Get()) {
        manager->StopAll();
        manager->StartMatchMaker();
    }
    if (eng::GameObject* panel = WaitingPanel.Get()) panel->SetActive(false);
    for (auto& row : NetRoomInfoItemList)
        if (eng::GameObject* object = row.Get()) eng::Destroy(*object);
    NetRoomInfoItemList.clear();
}

void NetRoomUIControl::OnExit() {
    Need<StageEntry>().LeaveBattle();
}

} // namespace Game
