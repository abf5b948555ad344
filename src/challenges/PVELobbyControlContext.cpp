/*
 * Turns the lobby's room events into actions on the co-operative room box and into message boxes.
 * Creating and joining a room both end in OnEnterRoom, which opens the box screen with this
 * context; later events reach the box through RoomBox and do nothing to it while none is held. The
 * start check and the chat post read the lobby control, and the loading check reads the battle in
 * play.
 */
#include "challenges/PVELobbyControlContext.h"

#include "account/model/AccountManager.h"
#include "challenges/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "net/http/WWWError.h"
#include "rooms/LobbyControl.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "social/ChatManager.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game::GNET {

std::shared_ptr<PVELobbyControlContext> PVELobbyControlContext::CreateNoMessageContext() {
    auto context = std::make_shared<PVELobbyControlContext>();
    context->isNeedErrorMessageBox = false;
    return context;
}

void PVELobbyControlContext::OnNetRefreshList() {
    if (CoopRoomBox* box = RoomBox()) box->RefreshData();
}

void PVELobbyControlContext::OnSetRoomMaster() {
    OnNetRefreshList();
}

void PVELobbyControlContext::OnNetCreateRoom() {
    // An auto-match room is posted to the chat by its creator, with no callback to wait for;
    // joining skips the post.
    if (_LobbyControl && _LobbyControl->RoomInfo && _LobbyControl->RoomInfo->AutoMatch) ProcessSentChat({});
    OnEnterRoom();
}

void PVELobbyControlContext::OnNetJoinRoom() {
    OnEnterRoom();
}

void PVELobbyControlContext::OnEnterRoom() {
    ConnectionUI::Hide("");
    // shared_from_this needs a shared_ptr that already owns this context; without one it throws
    // std::bad_weak_ptr.
    OpenScreen(PVENetMessageBoxScreen, {.context = shared_from_this()});
}

void PVELobbyControlContext::CloseUI() {
    if (CoopRoomBox* box = RoomBox(); box && box->BoxShown()) box->HideBox();
}

void PVELobbyControlContext::OnDisconnect() {
    ConnectionUI::Hide("");
    CloseUI();
    // During a battle the overlay and the box are still closed, but no message is shown.
    if (!battle_->Get() && isNeedErrorMessageBox)
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Room_Disconnect"));
}

void PVELobbyControlContext::OnNetJoinError() {
    if (isNeedErrorMessageBox)
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Room_NoRoom"));
}

void PVELobbyControlContext::OnStartEnterRoomScene() {
    if (CoopRoomBox* box = RoomBox()) {
        box->StopAutoMatch();
        box->HideBox();
    }
}

void PVELobbyControlContext::OnAskStartRoom() {
    if (CoopRoomBox* box = RoomBox()) box->OnConfirm();
}

bool PVELobbyControlContext::IsCanStart() const {
    if (!_LobbyControl || !_LobbyControl->IsRoomMaster) return false;
    // One null or unready entry refuses the start, so two ready members out of three give false.
    // An empty map passes.
    for (const auto& [id, member] : *_LobbyControl->NetPlayerInfoMap)
        if (!member || !member->IsReady) return false;
    return true;
}

void PVELobbyControlContext::ProcessSentChat(std::function<void()> inCallback) {
    // None of the early returns runs the callback, including those for a missing lobby control,
    // account or chat manager, so a caller cannot count on it.
    if (!_LobbyControl || !_LobbyControl->RoomInfo || _LobbyControl->RoomInfo->IsGuildBoss()) return;
    AccountManager* account = _LobbyControl->Account();
    if (!account || !account->ChatManager) return;
    const auto& room = *_LobbyControl->RoomInfo;
    account->ChatManager->SendRoomMsg(room.ID, room.SceneID, ChatManager::Channel::Room,
                                      [callback = std::move(inCallback)](std::shared_ptr<WWWError>) {
                                          // The error is not looked at: a failed post runs the
                                          // callback too.
                                          if (callback) callback();
                                      });
}

bool PVELobbyControlContext::CheckIsLoadingScene() const {
    if (ClientServices::Current().Get<LobbyLinks>().BarUp()) return false;
    BattleStageControl* stage = battle_->Get();
    // With the tool bar down, having no stage counts as loading, and so does a stage whose
    // IsGameStart is still false.
    return !(stage && stage->LevelDesignControl && stage->IsGameStart);
}

} // namespace Game::GNET
