/*
 * Forwards requests about entering, leaving and inspecting stages to the client object's
 * StageControl, which holds the state; nothing is stored here. Requests that need the driver look
 * it up on each call, because it may not exist yet or no longer. When it is missing, those with an
 * answer callback report false at once, and the queries return an empty or false value. A few
 * calls go to static StageControl functions and skip that lookup.
 */
#include "progression/ProgressionStageEntry.h"

#include <utility>

#include "engine/base/Log.h"
#include "progression/StageControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {
// The client object's driver; none is a wiring fault of the caller's moment (before the client object, after it),
// logged with what was asked.
StageControl* Driver(std::string_view asked) {
    // Looked up anew each time rather than kept, so no pointer outlives the client object. Callers
    // have to handle null; the warning is already written here.
    StageControl* stage = StageControl::Instance();
    if (!stage) eng::log::Warning("{} asked for, but the client object has no StageControl: refused", asked);
    return stage;
}

// Answers false synchronously, before the refused call returns. An empty callback is allowed and
// skipped.
void Refuse(const StageEntry::Answer& answer) {
    if (answer) answer(false);
}
} // namespace

// The answer is moved only in the branch that has a driver, so the refusal branch still holds a
// callable one. The other entries with an answer rely on the same split.
void ProgressionStageEntry::Enter(std::shared_ptr<LoadLevelInfo> level, LoadingType loading, Answer answer) {
    if (StageControl* stage = Driver("a scene load"))
        stage->LoadLevelAsync(std::move(level), loading, false, false, std::move(answer));
    else
        Refuse(answer);
}

void ProgressionStageEntry::CheckLimit(const std::shared_ptr<SceneStaticData>& scene, const std::string& uiFunction,
                                       int multiplier, Answer answer) {
    if (StageControl* stage = Driver("a stage's entry check"))
        stage->CheckLimit(scene, uiFunction, multiplier, std::move(answer));
    else
        Refuse(answer);
}

void ProgressionStageEntry::OfferExtraPlays(const std::shared_ptr<ActivityStaticData>& activity,
                                            const std::string& message, const std::string& buttonText, Answer answer,
                                            bool cancelButtonSwapped) {
    if (StageControl* stage = Driver("the extra plays' offer"))
        stage->CheckActivityCount(activity, message, buttonText, 0, std::move(answer), cancelButtonSwapped);
    else
        Refuse(answer);
}

// A static call: neither the driver check nor its warning happens here, and the caller gets no
// answer back.
void ProgressionStageEntry::EnterNewcomerScene(const std::string& sceneId) {
    StageControl::ChangeSceneInS_1(sceneId);
}

void ProgressionStageEntry::AddFirstRole(LoadLevelInfo& level) {
    StageControl::AddFirstRole(level);
}

void ProgressionStageEntry::Restart(const std::string& uiFunction, Answer answer) {
    if (StageControl* stage = Driver("a restart"))
        stage->ReloadNowScene(uiFunction, std::move(answer));
    else
        Refuse(answer);
}

void ProgressionStageEntry::EnterNextStage(const std::string& uiFunction, Answer answer) {
    if (StageControl* stage = Driver("the next stage"))
        stage->LoadNextScene(uiFunction, std::move(answer));
    else
        Refuse(answer);
}

// Goes to the static function without a driver check, so Refuse is not used here and answering is
// left to StageControl.
void ProgressionStageEntry::BackToLobby(const std::string& uiFunction, Answer answer) {
    StageControl::BackLobbySceneWith(uiFunction, std::move(answer));
}

void ProgressionStageEntry::LeaveBattle() {
    StageControl::GoBackLobby();
}

// There is no callback to refuse, so without a driver the warning is the only trace of the
// request.
void ProgressionStageEntry::AskBackToLobby(const std::string& uiFunction) {
    if (StageControl* stage = Driver("the back-to-lobby question")) stage->ProcessAskBackLobby(uiFunction);
}

void ProgressionStageEntry::BackToLogin() {
    if (StageControl* stage = Driver("back to the login scene")) stage->BackToLogin();
}

// Shares ownership, so the level stays alive for the caller even if another one becomes current.
// Null without a driver or a current level.
std::shared_ptr<LoadLevelInfo> ProgressionStageEntry::CurrentLevel() const {
    const StageControl* stage = StageControl::Instance();
    return stage ? stage->CurrentLevelInfo : nullptr;
}

// A borrowed pointer: it keeps nothing alive and may dangle once the current level is replaced,
// for example by SetCurrentLevel. Use CurrentLevel to hold on to the level.
LoadLevelInfo* ProgressionStageEntry::CurrentLevelInfo() const {
    const StageControl* stage = StageControl::Instance();
    return stage ? stage->CurrentLevelInfo.get() : nullptr;
}

bool ProgressionStageEntry::IsLoaded() const {
    const StageControl* stage = StageControl::Instance();
    return stage && stage->IsLevelLoaded();
}

// Replaces the driver's level record only; no load is started here. Without a driver the level is
// dropped with a warning.
void ProgressionStageEntry::SetCurrentLevel(std::shared_ptr<LoadLevelInfo> level) {
    if (StageControl* stage = Driver("a running load")) stage->CurrentLevelInfo = std::move(level);
}

std::optional<std::string> ProgressionStageEntry::OpenUIFunction() const {
    const StageControl* stage = StageControl::Instance();
    return stage ? stage->OpenUIFunction() : std::nullopt;
}

// Silent without a driver, unlike the requests above: the value is simply not kept, and
// OpenUIFunction then gives nullopt.
void ProgressionStageEntry::SetOpenUIFunction(const std::string& uiFunction) {
    if (StageControl* stage = StageControl::Instance()) stage->SetOpenUIFunction(uiFunction);
}

std::string ProgressionStageEntry::LevelDesign() {
    StageControl* stage = StageControl::Instance();
    return stage ? stage->NowLevelDesign() : std::string();
}

std::vector<std::string> ProgressionStageEntry::TeamRoleIds() const {
    const StageControl* stage = StageControl::Instance();
    return stage ? stage->GetCharacterGenres() : std::vector<std::string>();
}

bool ProgressionStageEntry::CanPause() const {
    const StageControl* stage = StageControl::Instance();
    return stage && stage->CanBattlePause();
}

// A missing driver reads as false, so false does not prove that another scene is running.
bool ProgressionStageEntry::IsNewcomerScene() const {
    const StageControl* stage = StageControl::Instance();
    return stage && stage->IsFristScene();
}

bool ProgressionStageEntry::EnteredActivityToday(const std::string& activityId) const {
    return StageControl::IsEnterActivityToday(activityId);
}

} // namespace Game
