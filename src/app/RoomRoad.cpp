#include "app/RoomRoad.h"

#include <fmt/format.h>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/DayActivityPanel.h"
#include "activities/DayActivitySceneUI.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/CoGameResultPanel.h"
#include "challenges/CreateRoomPanels.h"
#include "challenges/PVENetMessageBox.h"
#include "core/model/GameControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/CalculatorControl.h"
#include "lobby/LobbyMainUIControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/NetInputNumberPanel.h"
#include "rooms/NetRoomListPanel.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/data/RoomDBInfo.h"
#include "stage/BattleStageControl.h"

namespace app {

namespace {

std::uint64_t Frame() {
    return static_cast<std::uint64_t>(eng::Time::frameCount());
}

template <class T> T* ScreenUp() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    T* screen = engine ? engine->FindObjectOfType<T>(false) : nullptr;
    return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

eng::ui::Button* ButtonOf(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy() ? object->GetComponent<eng::ui::Button>() : nullptr;
}

// The room battle's end was applied by its policy, or the room's result screen is up.
bool RoomEnded() {
    if (ScreenUp<Game::CoGameResultPanel>()) return true;
    Game::RoomControl* room = Game::RoomControl::Instance();
    const auto* policy = room ? dynamic_cast<const Game::PVEBattlePolicy*>(room->BattlePolicy.get()) : nullptr;
    return policy && policy->Result;
}

} // namespace

// What each step waits for, for the reason of a road that cannot go on.
const char* const RoomRoad::kStepNames[] = {"the lobby's home screen",
                                            "the co-operative activity's stage page",
                                            "the stage card's room button",
                                            "the room list",
                                            "the create panel's confirm",
                                            "the keypad's confirm",
                                            "the room box",
                                            "the room battle",
                                            "the room result"};

void RoomRoad::Go(Step next) {
    step_ = next;
    stepSince_ = Frame();
    pressedAt_.reset();
}

bool RoomRoad::Press(eng::ui::Button* button, const char* what) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    if (pressedAt_ && Frame() - *pressedAt_ < kRepressFrames) return false;
    pressedAt_ = Frame();
    eng::log::Info("room play: pressing {}", what);
    return button->Press();
}

void RoomRoad::Refuse(const std::string& reason) {
    stopped_ = true;
    Game::HeadlessAnswers::Stop(
        fmt::format("the room cannot be {}: {}", create_ ? "created and played" : "joined and played", reason));
}

void RoomRoad::ListStep() {
    auto* list = ScreenUp<Game::NetRoomListPanel>();
    if (!list) return;
    if (create_) {
        if (ScreenUp<Game::CreateNetScenePanel>()) return Go(Step::Create);
        Press(list->CreateRoomButton.Get(), "the room list's create button");
        return;
    }
    const auto& rooms = list->RoomDBInfoContainer;
    if (rooms && !rooms->Infos.empty() && rooms->Infos.front() && rooms->Infos.front()->_id) {
        roomId_ = *rooms->Infos.front()->_id;
        if (ScreenUp<Game::NetInputNumberPanel>()) return Go(Step::Keypad);
        Press(list->InputRoomIDButton.Get(), "the room list's room-number button");
        return;
    }
    // No room listed yet: the member who creates it may not have come so far. Waiting here has no frame bound
    // (the run's --timeout is the bound); the list is asked again now and then.
    stepSince_ = Frame();
    if (Frame() - refreshedAt_ >= kRefreshFrames && list->RefreshButton && list->RefreshButton->IsInteractable()) {
        refreshedAt_ = Frame();
        list->RefreshButton->Press();
    }
}

void RoomRoad::AfterFrame() {
    if (stopped_ || step_ == Step::Result) return;
    if (step_ == Step::WaitHome) {
        Game::LobbyMainUIControl* home = Game::LobbyMainUIControl::Instance();
        if (!home || !home->IsStartLobbyDone || !home->gameObject().activeInHierarchy()) return;
        Go(Step::Activities);
    }
    // The room box and the battle wait for the room server and the other member, bounded by the run's --timeout.
    if (step_ != Step::Box && step_ != Step::Battle && Frame() - stepSince_ > kStepFrames)
        return Refuse(fmt::format("the screen after {} did not come up", kStepNames[static_cast<int>(step_)]));
    switch (step_) {
    case Step::Activities: {
        // No lobby button leads to a co-operative activity's stage page (the activities lists leave them out):
        // the road opens the first one's page as the activity entries open theirs.
        if (ScreenUp<Game::DayActivityPanel>()) return Go(Step::Card);
        if (pressedAt_) return;
        const Game::AccountManager* account = Game::GameControl::HeldAccountManager();
        const Game::AccountData* data = account ? account->AccountData.get() : nullptr;
        const auto rows = Game::ActivityStaticData::GetStaticDatasByType(Game::ActivityStaticData::NetPVEType,
                                                                         data ? data->VersionControlInfo : "");
        if (rows.empty()) return Refuse("the design tables hold no co-operative activity");
        pressedAt_ = Frame();
        eng::log::Info("room play: opening the stage page of activity {}", eng::log::Outside(rows.front()->ID, 40));
        Game::DayActivityPanel::ShowPanel(rows.front(), nullptr);
        return;
    }
    case Step::Card: {
        if (ScreenUp<Game::NetRoomListPanel>()) return Go(Step::List);
        auto* page = ScreenUp<Game::DayActivityPanel>();
        if (!page) return;
        // The first card whose stage the account's level lets it enter, as a player would pick.
        const Game::AccountManager* account = Game::GameControl::HeldAccountManager();
        const int level =
            account && account->AccountData && account->AccountData->Info ? account->AccountData->Info->Level : 0;
        for (const auto& [index, card] : page->ObjectMap)
            if (card && card->NetButton && card->NetButton->gameObject().activeInHierarchy() &&
                card->GetSceneStaticData() && card->GetSceneStaticData()->MinLevel <= level) {
                Press(card->NetButton.Get(), "the stage card's room button");
                return;
            }
        return;
    }
    case Step::List:
        return ListStep();
    case Step::Create: {
        // Pressed once: the room server's answer opens the box (or its refusal a message).
        auto* create = ScreenUp<Game::CreateNetScenePanel>();
        if (create && Press(create->ConfirmButton.Get(), "the create panel's confirm")) Go(Step::Box);
        return;
    }
    case Step::Keypad: {
        // Pressed once: a second join could reach a room that has started meanwhile.
        auto* keypad = ScreenUp<Game::NetInputNumberPanel>();
        if (!keypad || !keypad->CalculatorControl || !keypad->CalculatorControl->Output) return;
        keypad->CalculatorControl->Output->text = roomId_;
        if (Press(keypad->ConfirmButton.Get(), "the keypad's confirm")) Go(Step::Box);
        return;
    }
    case Step::Box: {
        Game::StageControl* loader = Game::StageControl::Instance();
        if (Game::BattleStageControl::Instance() && loader && loader->IsLevelLoaded() &&
            Game::RoomControl::Instance()) {
            eng::log::Info("room play: the room battle is loaded");
            return Go(Step::Battle);
        }
        const auto found = eng::Engine::Current().FindObjectsOfType<Game::PVENetMessageBox>();
        Game::PVENetMessageBox* box = found.empty() ? nullptr : found.front();
        if (!box || !box->gameObject().activeInHierarchy()) return;
        if (!readyPressed_ && Press(ButtonOf(box->ReadyButton), "the room box's ready")) {
            readyPressed_ = true;
            return;
        }
        // The master starts once another member has joined and every member is ready (the start button shows).
        if (create_ && box->GetRealPlayerCount() >= 2) Press(ButtonOf(box->StartGameButton), "the room box's start");
        return;
    }
    case Step::Battle:
        if (RoomEnded()) {
            eng::log::Info("room play: the room battle ended");
            Go(Step::Result);
        }
        return;
    case Step::WaitHome:
    case Step::Result:
        return;
    }
}

} // namespace app
