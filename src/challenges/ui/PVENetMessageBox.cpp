/*
 * Runs the waiting box of a room, from gathering members to starting or leaving. ShowBox loads the
 * box through GetBox, which ties it to a lobby context and has RefreshData build the title, cost,
 * buttons and member rows. About once a second Update renews the countdown and the AI button, and
 * may start the fight by itself; the button handlers pass the player's choices to the lobby
 * control. The context is held weakly, so each use resolves it again and copes with null.
 * StartTime drives both the countdown and the AI button.
 */
#include "challenges/ui/PVENetMessageBox.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "challenges/AutoMatchControl.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/PVELobbyControlContext.h"
#include "challenges/ui/NetPlayerItem.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "quests/data/TeachingOverlay.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "social/ChatManager.h"
#include "social/data/Screens.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(PVENetMessageBox, ENG_FIELD(StartTime), ENG_FIELD(LastSendTime), ENG_FIELD(NextUdpateTime),
                  ENG_LISTED_FIELDS(GC_PVE_NET_MESSAGE_BOX_FIELDS))

namespace {

// The lobby control of the live room link, or null.
GNET::LobbyControl* LinkLobby() {
    // Reads the live link directly, whereas Lobby() goes through the box's context. Handlers can
    // thus act after the context has gone, and OnTeamSetting can tell whether its context still
    // belongs to the live room.
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    return link && link->LobbyControl ? link->LobbyControl.get() : nullptr;
}

} // namespace

void PVENetMessageBox::ShowBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext,
                               std::function<void(PVENetMessageBox*)> inCallback) {
    GetBox(inContext, [callback = std::move(inCallback)](PVENetMessageBox* box) {
        if (box) {
            box->gameObject().SetActive(true);
            // Restarts the full wait at each showing, even when RefreshData saw no new member. The
            // caller's callback runs after this and gets null if the box could not be had.
            box->StartTime = DeviceNow();
        }
        if (callback) callback(box);
    });
}

void PVENetMessageBox::GetBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext,
                              std::function<void(PVENetMessageBox*)> inCallback) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas || !inContext) {
        // The callback is still called on failure, so a caller waiting for it is not left hanging.
        if (inCallback) inCallback(nullptr);
        return;
    }
    // Loading takes time and must not keep the context alive; if it has gone by then, the box is
    // not bound and the callback gets null.
    std::weak_ptr<GNET::PVELobbyControlContext> weak = inContext;
    canvas->ShowPanelAsync<PVENetMessageBox>(Name, [weak, callback = std::move(inCallback)](PVENetMessageBox* box) {
        auto context = weak.lock();
        if (!box || !context) {
            if (callback) callback(nullptr);
            return;
        }
        // Behind a shown tutorial, whose pointer must stay on top.
        if (ClientServices::Current().Get<TeachingOverlayView>().ShownOnTopCanvas())
            box->gameObject().SetAsFirstSibling();
        // The order matters: RefreshData finds the lobby through Context, and the callback comes
        // last so that it sees a filled box.
        box->Context = context;
        context->HoldRoomBox(box);
        box->RefreshData();
        if (callback) callback(box);
    });
}

void PVENetMessageBox::CancelPanel() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return;
    canvas->GetPanelAsync<PVENetMessageBox>(Name, [](PVENetMessageBox* box) {
        if (box) box->OnCancel();
    });
}

void PVENetMessageBox::OnAwake() {
    // This is the template for member rows; AddNetPlayerItem copies it and switches the copies on.
    if (NetPlayerItem) NetPlayerItem->gameObject().SetActive(false);
    // Counting from creation means the limit on sending messages already applies to the first
    // message.
    LastSendTime = DeviceNow();
    Listen(StartGameButton, &PVENetMessageBox::OnStartGame);
    Listen(TeamSettingButton, &PVENetMessageBox::OnTeamSetting);
    Listen(ReadyButton, &PVENetMessageBox::OnReady);
    Listen(ConfirmButton, &PVENetMessageBox::OnConfirm);
    Listen(CancelButton, &PVENetMessageBox::OnCancel);
    Listen(AIButton, &PVENetMessageBox::OnCallAI);
    Listen(SendMsgButton, &PVENetMessageBox::OnSendMsg);
    Listen(ChatButton, &PVENetMessageBox::OnChatUI);
    Listen(AutoMatchToggle, &PVENetMessageBox::OnAutoMatchToggle);
}

void PVENetMessageBox::OnDestroy() {
    // The context may hold a different box by now, so its reference is cleared only if it still
    // points to this one.
    if (auto context = Context.lock(); context && context->PVENetMessageBox.Get() == this)
        context->PVENetMessageBox.Reset(nullptr);
}

GNET::LobbyControl* PVENetMessageBox::Lobby() const {
    auto context = Context.lock();
    return context ? context->GetLobbyControl() : nullptr;
}

bool PVENetMessageBox::ButtonShown(const eng::Ref<eng::GameObject>& inButton) {
    return inButton && inButton->activeSelf();
}

bool PVENetMessageBox::BoxShown() const {
    return gameObject().activeSelf();
}

bool PVENetMessageBox::Shows(Button button) const {
    switch (button) {
    case Button::Ready:
        return ButtonShown(ReadyButton);
    case Button::StartGame:
        return ButtonShown(StartGameButton);
    case Button::AI:
        return ButtonShown(AIButton);
    }
    return false;
}

void PVENetMessageBox::BindAutoMatch(AutoMatchControl* run) {
    BindAutoMatchControl.Reset(run);
}

void PVENetMessageBox::RefreshData() {
    GNET::LobbyControl* lobby = Lobby();
    // Without a lobby or room data the box keeps what it showed before.
    if (!lobby || !lobby->RoomInfo) return;
    const RoomInfo& room = *lobby->RoomInfo;
    const auto scene = room.SceneStaticData();
    if (Title) Title->text = scene ? scene->SceneName() : std::string();

    // What the fight costs: today's next play of the scene shared by the real members; AI members pay nothing.
    int cost = 0;
    if (scene) {
        const AccountManager* account = lobby->Account();
        const auto record = account && account->AccountData ? account->AccountData->GetSceneData(scene->ID) : nullptr;
        cost = scene->GetEnergy(record.get(), GetRealPlayerCount());
    }
    if (Energe) {
        // The whole cost line is hidden at 0 and shown from 1 upwards.
        if (eng::GameObject* line = Energe->gameObject().parent()) line->SetActive(cost >= 1);
        Energe->text = std::to_string(cost);
    }
    if (AutoMatchToggle) {
        // Set silently, as a change event would run OnAutoMatchToggle and send the room its own
        // setting back. Only the room master gets to see the toggle.
        AutoMatchToggle->SetIsOnWithoutNotify(room.AutoMatch);
        AutoMatchToggle->gameObject().SetActive(lobby->IsRoomMaster);
    }
    if (RoomID) RoomID->text = room.ID;
    RefreshButtons();

    const auto& members = *lobby->NetPlayerInfoMap;
    // A new member restarts the wait.
    if (NetPlayerItems.size() < members.size()) StartTime = DeviceNow();
    // The old rows go after the size comparison, which needs their number: one row against two
    // members restarts the wait, three against two does not. The rows are then made anew instead
    // of being matched to members.
    for (auto& row : NetPlayerItems)
        if (Game::NetPlayerItem* item = row.Get()) eng::Destroy(item->gameObject());
    NetPlayerItems.clear();
    for (const auto& [id, member] : members)
        AddNetPlayerItem(member);
}

void PVENetMessageBox::AddNetPlayerItem(const std::shared_ptr<NetPlayerInfo>& inInfo) {
    if (!NetPlayerItem) return;
    eng::GameObject& source = NetPlayerItem->gameObject();
    // A template without a parent has its copies placed directly under the box.
    eng::GameObject* parent = source.parent() ? source.parent() : &gameObject();
    eng::GameObject* row = eng::Instantiate(source, parent);
    row->SetActive(true);
    auto* item = row->GetComponent<Game::NetPlayerItem>();
    if (!item) return;
    item->SetNetPlayerInfo(inInfo);
    NetPlayerItems.emplace_back(item);
}

void PVENetMessageBox::DisableAllButton() {
    for (const auto* button : {&StartGameButton, &TeamSettingButton, &ReadyButton, &ConfirmButton, &CancelButton})
        Show(*button, false);
}

void PVENetMessageBox::RefreshButtons() {
    DisableAllButton();
    // DisableAllButton leaves the AI button out, so it is hidden separately; Update shows it again
    // at a later pass if AIButtonRule holds.
    Show(AIButton, false);
    Show(CancelButton, true);
    GNET::LobbyControl* lobby = Lobby();
    const auto own = lobby ? lobby->GetPlayerInfo() : nullptr;
    auto context = Context.lock();
    // A ready member can no longer change the team and sees the start button once the context
    // allows a start. A missing lobby or missing own entry counts as not ready.
    if (own && own->IsReady) {
        Show(StartGameButton, context && context->IsCanStart());
    } else {
        Show(TeamSettingButton, true);
        Show(ReadyButton, true);
    }
}

int PVENetMessageBox::GetRealPlayerCount() const {
    GNET::LobbyControl* lobby = Lobby();
    if (!lobby) return 0;
    return static_cast<int>(std::count_if(lobby->NetPlayerInfoMap->begin(), lobby->NetPlayerInfoMap->end(),
                                          [](const auto& entry) { return entry.second && !entry.second->IsAI; }));
}

int PVENetMessageBox::GetWaitCountDown() const {
    const double passed = (DeviceNow() - StartTime).TotalSeconds();
    // The fraction is cut off and the result stops at 0. If the wait were 60 seconds, 12.4 seconds
    // passed would give 47, and 75 passed would give 0.
    return static_cast<int>(std::max(0.0, WaitingTime - passed));
}

bool PVENetMessageBox::IsShowAIButton() const {
    GNET::LobbyControl* lobby = Lobby();
    return lobby && lobby->RoomInfo && lobby->RoomInfo->CanAI &&
           static_cast<int>(lobby->NetPlayerInfoMap->size()) < MatchRoomManager::PVECount && lobby->IsRoomMaster;
}

// This is the rule Update applies: the master's box, a wait longer than AIButtonSeconds, no guild
// boss and a free place in the room. IsShowAIButton instead asks for the room's CanAI flag and
// ignores the wait.
bool PVENetMessageBox::AIButtonRule() const {
    GNET::LobbyControl* lobby = Lobby();
    return lobby && lobby->IsRoomMaster && (DeviceNow() - StartTime).TotalSeconds() > AIButtonSeconds &&
           !(lobby->RoomInfo && lobby->RoomInfo->IsGuildBoss()) &&
           static_cast<int>(lobby->NetPlayerInfoMap->size()) < MatchRoomManager::PVECount;
}

void PVENetMessageBox::Update() {
    // Unscaled time keeps the box running while game time is slowed or stopped.
    const double now = eng::Time::unscaledTime();
    if (now < NextUdpateTime) return;
    Show(AIButton, AIButtonRule());
    NextUdpateTime = now + 1;
    const int countDown = GetWaitCountDown();
    if (CountDown) CountDown->text = LocalizationText::Get("UI_Room_Wait") + ".." + std::to_string(countDown);

    // Ready continuous fighters start on their own once the room is full or the wait runs low.
    GNET::LobbyControl* lobby = Lobby();
    if (!ClientServices::Current().Get<StageEntry>().ContinuousFightChosen() || !lobby) return;
    const auto own = lobby->GetPlayerInfo();
    if (!own || !own->IsReady) return;
    const auto scene = lobby->RoomInfo ? lobby->RoomInfo->SceneStaticData() : nullptr;
    // The start button's visibility stands for the context's permission as of the last
    // RefreshButtons, so enough members alone do not count as full.
    const bool full = scene && static_cast<int>(lobby->NetPlayerInfoMap->size()) >= scene->PlayerCount() &&
                      ButtonShown(StartGameButton);
    // For a scene of three players, three members and a visible start button start at once; with
    // two members the start comes when the countdown falls to AutoStartCountDown.
    if (full || countDown <= AutoStartCountDown) {
        OnStartGame();
        // Replaces the one-second step set above, so a start that has not taken effect is not
        // repeated each second. The countdown text and the AI button also wait for that time.
        NextUdpateTime = now + AutoStartRepeat;
    }
}

void PVENetMessageBox::OnReady() {
    if (GNET::LobbyControl* lobby = Lobby()) lobby->PlayerReady();
}

void PVENetMessageBox::OnStartGame() {
    // Comes before the lobby check, so automatic matching ends even when there is no room to
    // start.
    StopAutoMatch();
    GNET::LobbyControl* lobby = Lobby();
    if (!lobby) return;
    lobby->StartRoom();
    lobby->ResponseRoomStart(true);
}

void PVENetMessageBox::OnConfirm() {
    if (GNET::LobbyControl* lobby = Lobby()) lobby->ResponseRoomStart(true);
    Show(ConfirmButton, false);
}

void PVENetMessageBox::OnCancel() {
    StopAutoMatch();
    // Uses the live link, so the room is refused and left even if this box's context has gone. The
    // refusal goes first, while the player is still a member, and the box hides in either case.
    if (GNET::LobbyControl* lobby = LinkLobby()) {
        lobby->ResponseRoomStart(false);
        lobby->LeaveRoom();
    }
    Hide();
}

// Ends the bound matching run and its connecting sign. The binding is cleared as well, so a
// repeated call finds no run and leaves the sign alone.
void PVENetMessageBox::StopAutoMatch() {
    if (Game::AutoMatchControl* run = BindAutoMatchControl.Get()) {
        run->StopAllCoroutines();
        ConnectionUI::Hide("");
    }
    BindAutoMatchControl.Reset(nullptr);
}

void PVENetMessageBox::OnTeamSetting() {
    GNET::LobbyControl* lobby = Lobby();
    const auto scene = lobby && lobby->RoomInfo ? lobby->RoomInfo->SceneStaticData() : nullptr;
    // Checked before hiding, so the box stays up when there is no scene to choose a team for.
    if (!scene) return;
    Hide();
    std::weak_ptr<GNET::PVELobbyControlContext> weak = Context;
    auto chosen = [weak](bool confirmed) {
        if (confirmed) ClientServices::Current().Get<LobbyLinks>().Back();
        auto owner = weak.lock();
        GNET::LobbyControl* live = LinkLobby();
        // The room may have been left or replaced while the team screen was open. Roles must not
        // go to another room, so the context's lobby has to be the live one.
        if (!owner || !live || owner->GetLobbyControl() != live) return;
        ClientServices::Current().Get<StageEntry>().ChosenTeamRoleIds([weak](std::vector<std::string> roles) {
            auto held = weak.lock();
            GNET::LobbyControl* room = LinkLobby();
            // Fetching the role ids is a second wait, so the same check is repeated before
            // anything is sent.
            if (!held || !room || held->GetLobbyControl() != room) return;
            room->ChangeRoles(roles);
            // The box was hidden for the team screen and comes back here, whether or not the
            // choice was confirmed; showing it restarts the wait.
            ShowBox(held);
        });
    };
    OpenScreen(TeamChoiceScreen, {.scene = scene, .onDone = std::move(chosen)});
}

void PVENetMessageBox::OnAutoMatchToggle() {
    if (GNET::LobbyControl* lobby = LinkLobby(); lobby && AutoMatchToggle) lobby->SetAutoMatch(AutoMatchToggle->isOn());
}

void PVENetMessageBox::OnCallAI() {
    if (GNET::LobbyControl* lobby = LinkLobby()) lobby->StartQueryAI();
    // Hides the button at once; Update decides about it again at its next pass.
    Show(AIButton, false);
}

void PVENetMessageBox::OnChatUI() {
    OpenScreen(ChatScreen);
}

void PVENetMessageBox::OnSendMsg() {
    GNET::LobbyControl* lobby = Lobby();
    auto context = Context.lock();
    if (!lobby || !context || static_cast<int>(lobby->NetPlayerInfoMap->size()) > MatchRoomManager::PVECount) return;
    const eng::DateTime now = DeviceNow();
    // LastSendTime moves on only when a message is let through, so refused tries do not lengthen
    // the limit.
    if ((now - LastSendTime).TotalSeconds() < ChatManager::SendMsgLimitTime) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_ChatSendLimit"));
        return;
    }
    LastSendTime = now;
    const auto scene = lobby->RoomInfo ? lobby->RoomInfo->SceneStaticData() : nullptr;
    const bool guildBoss = scene && scene->Type() == SceneStaticData::eType::GuildBoss;
    // The guild flag is worked out beforehand and captured by value, because the room may be gone
    // once the chat screen is shown. The context is captured weakly for the same reason.
    OpenScreen(ChatScreen, {.onShown = [weak = Context, guildBoss] {
                   auto owner = weak.lock();
                   if (!owner) return;
                   owner->ProcessSentChat([guildBoss] { OpenScreen(ChatChannelScreen, {.guild = guildBoss}); });
               }});
}

} // namespace Game
