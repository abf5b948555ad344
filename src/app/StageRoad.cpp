/*
 * Walks from the lobby to a loaded battle as a state machine that AfterFrame advances by at most
 * one step a frame. Each step first looks for the sign that its goal is reached, usually the next
 * screen being up, and moves on with Go; otherwise it presses its button again through Press. Go
 * and Press keep the frame marks and the box count that AfterFrame checks before it runs a step.
 * Refuse ends the walk for good, and so does reaching the last step.
 */
#include "app/StageRoad.h"

#include <fmt/format.h>

#include "account/data/AccountData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/map/AdventureSubListObject.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace app {

namespace {

// The lobby's button that opens the adventure map: its object carries the handler's name.
constexpr std::string_view kMapButton = "OnStartButtonClick";
constexpr const char* kLocked = "it is locked (the account has not opened it: an earlier stage is not cleared)";

std::uint64_t Frame() {
    return static_cast<std::uint64_t>(eng::Time::frameCount());
}

template <class T> T* ScreenUp() {
    eng::Engine* engine = eng::Engine::TryCurrent();
    T* screen = engine ? engine->FindObjectOfType<T>(false) : nullptr;
    return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

// The first object of that name at or below `root`, depth first.
eng::GameObject* FindNamed(eng::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (eng::GameObject* child : root.Children())
        if (eng::GameObject* found = child ? FindNamed(*child, name) : nullptr) return found;
    return nullptr;
}

bool Shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

} // namespace

// Clearing the press mark lets the new step press at once and keeps the box check in AfterFrame
// off until it has.
void StageRoad::Go(Step next) {
    step_ = next;
    stepSince_ = Frame();
    pressedAt_.reset();
}

bool StageRoad::Press(eng::ui::Button* button, const char* what) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    // Pressed at frame 100, the button is held back through frame 159 and can go again at 160.
    if (pressedAt_ && Frame() - *pressedAt_ < kRepressFrames) return false;
    pressedAt_ = Frame();
    // Counted before the press, so a box that the press itself brings up already differs from this
    // number.
    boxesBefore_ = Game::HeadlessAnswers::ShownCount();
    eng::log::Info("stage {}: pressing {}", eng::log::Outside(stageId_, 40), what);
    return button->Press();
}

// The flag makes AfterFrame return at its first line from now on, so one reason is given, once.
void StageRoad::Refuse(const std::string& reason) {
    stopped_ = true;
    Game::HeadlessAnswers::Stop(fmt::format("stage {} cannot be played: {}", eng::log::Outside(stageId_, 40), reason));
}

void StageRoad::AfterFrame() {
    if (stopped_ || step_ == Step::Entered) return;
    const auto row = Game::SceneStaticData::GetStaticData(stageId_);
    // Handled ahead of the frame limit below, so waiting for the home screen has no limit here.
    // The row is looked up afresh each frame but tested only in this step; the chapter step relies
    // on that test when it reads the row's ClassID.
    if (step_ == Step::WaitHome) {
        if (!Game::ClientServices::Current().Get<Game::LobbyLinks>().HomeReady()) return;
        if (!row) return Refuse("the design tables have no such stage");
        Go(Step::Map);
    }
    // A box the game shows on the way (a refused entry, missing energy) is its answer: the stage is not entered.
    if (pressedAt_ && step_ != Step::Map && Game::HeadlessAnswers::ShownCount() != boxesBefore_)
        return Refuse("the game answered \"" + eng::log::Outside(Game::HeadlessAnswers::LastShown(), 200) + "\"");
    // The count runs from the step's start and repeated presses do not restart it: a step begun at
    // frame 500 is given up at frame 1701.
    if (Frame() - stepSince_ > kStepFrames) return Refuse("the screen after the last button did not come up");
    switch (step_) {
    case Step::Map: {
        if (ScreenUp<Game::AdventureListUIControl>()) return Go(Step::Chapter);
        eng::GameObject* home = Game::ClientServices::Current().Get<Game::LobbyLinks>().HomeScreen();
        eng::GameObject* button = home ? FindNamed(*home, kMapButton) : nullptr;
        Press(button ? button->GetComponent<eng::ui::Button>() : nullptr, "the lobby's adventure button");
        return;
    }
    case Step::Chapter: {
        auto* map = ScreenUp<Game::AdventureListUIControl>();
        // Tested before the map, so the step also moves on when the stage list is up and the map
        // is not.
        if (ScreenUp<Game::AdventureSubListUIControl>()) return Go(Step::Stage);
        if (!map) return;
        // Only the first card of the stage's chapter counts. With no such card, or with its button
        // not yet pressable, the step tries again next frame until the limit.
        for (Game::AdventureListObject* card : map->gameObject().GetComponentsInChildren<Game::AdventureListObject>()) {
            if (!card->StaticData() || card->StaticData()->ClassID != row->ClassID) continue;
            if (Shown(card->LockObj))
                return Refuse("its chapter " + eng::log::Outside(row->ClassID, 40) + " is locked");
            Press(card->ClickButton.Get(), "the chapter card");
            return;
        }
        return;
    }
    case Step::Stage: {
        auto* list = ScreenUp<Game::AdventureSubListUIControl>();
        if (!list) return;
        // The battle button is pressed only after the list reports this stage as selected;
        // pressing the entry is not taken as proof.
        if (list->SelectStaticData && list->SelectStaticData->ID == stageId_) return Go(Step::Battle);
        for (auto* entry : list->gameObject().GetComponentsInChildren<Game::AdventureSubListObject>()) {
            if (!entry->SceneStaticData() || entry->SceneStaticData()->ID != stageId_) continue;
            if (Shown(entry->HideObj)) return Refuse(kLocked);
            Press(entry->ClickButton.Get(), "the stage entry");
            return;
        }
        // The list shows the stages the account has opened; one it has no record of is locked.
        const Game::GameControl* control = Game::GameControl::Existing();
        // Reached when no entry matched. Without account data or a record of the stage the run is
        // refused; with a record the step keeps waiting for the entry to appear.
        const auto account = control ? control->AccountData() : nullptr;
        if (!account || !account->GetSceneData(stageId_)) return Refuse(kLocked);
        return;
    }
    case Step::Battle: {
        if (ScreenUp<Game::EnterSceneUIControl>()) return Go(Step::Team);
        if (auto* list = ScreenUp<Game::AdventureSubListUIControl>())
            Press(list->BattleButton.Get(), "the battle button");
        return;
    }
    case Step::Team: {
        // Comparing the id keeps a level set for another stage from passing as this one.
        if (const auto level = Game::ClientServices::Current().Get<Game::StageEntry>().CurrentLevel();
            level && level->SceneStaticID == stageId_)
            return Go(Step::Loading);
        if (auto* team = ScreenUp<Game::EnterSceneUIControl>()) Press(team->EnterButton.Get(), "the enter button");
        return;
    }
    case Step::Loading: {
        // Both signs are needed: a battle in the hold and the stage entry reporting its level
        // loaded.
        if (battle_->Get() && Game::ClientServices::Current().Get<Game::StageEntry>().IsLoaded()) {
            eng::log::Info("stage {}: entered", eng::log::Outside(stageId_, 40));
            Go(Step::Entered);
        }
        return;
    }
    // Both steps return before the switch.
    case Step::WaitHome:
    case Step::Entered:
        return;
    }
}

} // namespace app
