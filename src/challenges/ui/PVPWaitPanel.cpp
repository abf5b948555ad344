/*
 * Counts down the wait for a room and, on the master's side, runs a routine that fills and starts
 * it. The countdown is display only: reaching 0 triggers nothing. The routine polls the current
 * lobby once a second, first for a full room, then for enough members to start. Hiding through the
 * static call leaves the room rather than switching the panel off directly.
 */
#include "challenges/ui/PVPWaitPanel.h"

#include <algorithm>
#include <string>

#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/core/Clock.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"

namespace Game {

ENG_RECORD_DEFINE(PVPWaitPanel, ENG_LISTED_FIELDS(GC_PVP_WAIT_PANEL_FIELDS))

namespace {

PVPWaitPanel* Loaded() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas ? dynamic_cast<PVPWaitPanel*>(canvas->FindPanel(PVPWaitPanel::Name)) : nullptr;
}

GNET::LobbyControl* Lobby() {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    return link ? link->LobbyControl.get() : nullptr;
}

// A lobby without a member map counts as empty, so it is neither full nor ready to start.
int Members(const GNET::LobbyControl& inLobby) {
    return inLobby.NetPlayerInfoMap ? static_cast<int>(inLobby.NetPlayerInfoMap->size()) : 0;
}

} // namespace

bool PVPWaitPanel::IsShow() {
    const PVPWaitPanel* panel = Loaded();
    return panel && panel->gameObject().activeInHierarchy();
}

void PVPWaitPanel::HidePanel() {
    if (PVPWaitPanel* panel = Loaded()) panel->OnExitRoom();
}

void PVPWaitPanel::OnExitRoom() {
    ConnectionUI::Show("");
    if (GNET::LobbyControl* lobby = Lobby()) lobby->LeaveRoom();
}

void PVPWaitPanel::OnEnable() {
    // Each activation restarts the countdown, since the elapsed time is measured from here.
    StartTime = eng::CurrentClock().LocalNow();
}

std::string PVPWaitPanel::CountDownAt(eng::DateTime inNow) const {
    // The cast drops fractions: after 12.7 s, elapsed is 12 and 48 is shown. After 75 s the
    // difference is -15, which is raised to 0.
    const auto elapsed = static_cast<long long>((inNow - StartTime).TotalSeconds());
    return LocalizationText::Get("UI_Activity_PVP1V1WaitTitle") +
           std::to_string(std::max<long long>(0, CountDownSeconds - elapsed));
}

void PVPWaitPanel::Update() {
    if (CountDownText) CountDownText->text = CountDownAt(eng::CurrentClock().LocalNow());
}

void PVPWaitPanel::StartRoomMasterWaiting() {
    if (CanvasControl* canvas = CanvasControl::Instance()) gameObject().SetParent(&canvas->gameObject(), false);
    // Follows SetParent because the sibling order is that of the new parent.
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
    StartCoroutine(CoMasterWaiting());
}

eng::Routine PVPWaitPanel::CoMasterWaiting() {
    const int wait = MathHelper::RandomInt(MinWaitSeconds, MaxWaitSeconds, true);
    for (int waited = 0; waited < wait; ++waited) {
        // The lobby is looked up again after every pause, because the link may have gone or been
        // replaced meanwhile.
        const GNET::LobbyControl* lobby = Lobby();
        const auto scene = lobby && lobby->RoomInfo ? lobby->RoomInfo->SceneStaticData() : nullptr;
        if (lobby && scene && Members(*lobby) >= scene->PlayerCount()) break;
        co_yield eng::WaitSeconds{1.0f};
    }
    if (GNET::LobbyControl* lobby = Lobby()) {
        const auto scene = lobby->RoomInfo ? lobby->RoomInfo->SceneStaticData() : nullptr;
        // Both ways out of the loop arrive here, so the member count is tested again: a room that
        // filled early asks for no AI players, while an unknown scene does ask.
        if (!scene || Members(*lobby) < scene->PlayerCount()) lobby->StartQueryAI();
    }
    // This wait has no time limit; it ends after one start, once this client is master and
    // PVPCount members are present.
    while (true) {
        if (const GNET::LobbyControl* lobby = Lobby();
            lobby && lobby->IsRoomMaster && Members(*lobby) >= MatchRoomManager::PVPCount) {
            OnStartRoom();
            co_return;
        }
        co_yield eng::WaitSeconds{1.0f};
    }
}

void PVPWaitPanel::OnStartRoom() {
    if (GNET::LobbyControl* lobby = Lobby()) lobby->StartRoom();
}

} // namespace Game
