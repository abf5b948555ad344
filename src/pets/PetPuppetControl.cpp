/*
 * Drives the animated pet's loading, reactions, touch holds and speech bubble through coroutines
 * on this component. Pointer handlers and Update turn a drag into a timed hold, and a touched zone
 * goes through React, which picks a row of the behaviour table and runs PlayMotion. That routine
 * sends motions to the viewer, waits for the voice length, shows the line and returns to idle.
 * IsDrag marks a running hold and IsPlayMotion blocks taps, while LastMotion and LastFaceMotion
 * keep unforced calls from sending the same motion again. A new reaction stops the running
 * coroutines first, so the older one's idle and bubble hiding cannot cut into it.
 */
#include "pets/PetPuppetControl.h"

#include <utility>

#include "account/data/AccountInfo.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "pets/PetManager.h"
#include "pets/PetPuppetViewer.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "presentation/EffectControl.h"
#include "presentation/SoundControl.h"
#include "quests/data/TeachingOverlay.h"

namespace Game {

namespace {

using pet_screen::Trim;

// The start of a hold and the check in Update both read this clock, so their difference is the
// time held in seconds.
float Now() {
    return static_cast<float>(eng::Time::time());
}

} // namespace

// --- Loading and greetings --------------------------------------------------------------------------------------

void PetPuppetControl::LoadPuppet(const std::string& inPetID) {
    PetTribeID = inPetID;
    StartCoroutine(CoLoadPuppet());
}

// The order matters: the viewer must exist before it is given the pet, and the image stays hidden
// until the right figure can play motions. PetTribeID is read again on each pass of the wait, so a
// later LoadPuppet call changes what a routine still waiting here waits for.
eng::Routine PetPuppetControl::CoLoadPuppet() {
    SetBubbleShown(false);
    EngineHelper::SetActivity(Puppet.Get(), false);
    PetPuppetViewer& viewer = PetPuppetViewer::Current();
    while (!viewer.Exists())
        co_yield eng::WaitFrames{1};
    viewer.SetPetID(PetTribeID, Puppet.Get());
    // Existing(): waiting must not make the client object.
    while (!(GameControl::Existing() && GameControl::Existing()->GameReady))
        co_yield eng::WaitFrames{1};
    // The viewer may still report another pet or an empty id while the figure loads. Matching the
    // id first keeps the readiness check below from passing on the previous pet's figure.
    while (viewer.NowPetID() != PetTribeID)
        co_yield eng::WaitFrames{1};
    while (!viewer.IsModelReady())
        co_yield eng::WaitFrames{1};
    EngineHelper::SetActivity(Puppet.Get(), true);
    eng::Engine* engine = eng::Engine::TryCurrent();
    // The login scene greets on each load and leaves the flag alone. Elsewhere the flag is cleared
    // before greeting, so the next load idles instead.
    if (engine && engine->ActiveSceneName() == "login") {
        LoginHello();
    } else if (GameControl* game = GameControl::Existing(); game && game->IsShowLoginHello) {
        game->IsShowLoginHello = false;
        LoginHello();
    } else {
        // Forced, because LastMotion may already name the idle from an earlier figure, and the new
        // figure would then receive nothing.
        Idle(true);
    }
}

// Stops all coroutines of this component, including the loading routine that calls it, so it has
// to be the last thing that routine does.
void PetPuppetControl::LoginHello() {
    auto row = PetBehaviorStaticData::GetRandomStaticData(PetTribeID, PetBehaviorStaticData::Hello);
    StopAllCoroutines();
    StartCoroutine(PlayMotion(std::move(row), 5, true));
}

void PetPuppetControl::OnPlayPetChronopher(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec) {
    // Checked before StopAllCoroutines, so a call without a row leaves a running reaction
    // untouched.
    if (!inRow || !gameObject().activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(PlayMotion(std::move(inRow), inWaitSec, false));
}

// --- Motions ----------------------------------------------------------------------------------------------------

void PetPuppetControl::ShowPuppetMotion(const std::string& inMotion, const std::string& inFaceMotion, bool isForce) {
    PetPuppetViewer& viewer = PetPuppetViewer::Current();
    // Leaves before the last motions are recorded. A motion that found no figure does not count as
    // sent, and a later unforced call still sends it.
    if (!viewer.Exists() || !viewer.HasModel()) return;
    if (isForce || inMotion != LastMotion) {
        viewer.SetMotion(inMotion, false);
        LastMotion = inMotion;
    }
    if (isForce || inFaceMotion != LastFaceMotion) {
        viewer.SetMotion(inFaceMotion, true);
        LastFaceMotion = inFaceMotion;
    }
}

void PetPuppetControl::Laugh() {
    ShowPuppetMotion(LaughMotion, LaughFaceMotion, false);
}

void PetPuppetControl::Idle(bool isForce) {
    ShowPuppetMotion(IdleMotion, IdleFaceMotion, isForce);
}

// Without isPlayNow the new names wait for the next Idle call, which sends them because they
// differ from the last motion sent.
void PetPuppetControl::SetIdleMotion(const std::string& inMotion, const std::string& inFaceMotion, bool isPlayNow) {
    if (!inMotion.empty()) IdleMotion = inMotion;
    if (!inFaceMotion.empty()) IdleFaceMotion = inFaceMotion;
    if (isPlayNow) Idle(true);
}

eng::Routine PetPuppetControl::PlayMotion(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec,
                                          bool isPlayVoice) {
    // Runs before the row check, so a missing row still drops the hold. Its unforced idle is
    // replaced by the forced motions below when there is a row.
    EndTouch();
    if (!inRow) co_return;
    // Taps are ignored from here until the 0.5 s wait below has passed, which includes the time
    // spent waiting for the voice to answer.
    IsPlayMotion = true;
    ShowPuppetMotion(Trim(inRow->BehaviorFile), Trim(inRow->FaceFile), true);
    ShowEffect(Trim(inRow->UIEffectFile));
    // Held by shared pointers because the sound callback can come after StopAllCoroutines has
    // ended this routine; it must not write into locals that are gone.
    auto wait = std::make_shared<float>(inWaitSec);
    const std::string voice = Trim(inRow->VoiceFile);
    if (isPlayVoice && !voice.empty()) {
        auto answered = std::make_shared<bool>(false);
        SoundControl::PlayDialogSound(voice, 0, [wait, answered](float length, eng::AudioSource*) {
            // The voice can lengthen the wait but not shorten it: with 5 s asked, a voice of 7.2 s
            // gives 7.2, and one of 3 s leaves 5.
            if (length > *wait) *wait = length;
            *answered = true;
        });
        eng::WaitUntil heard{[answered] { return *answered; }};
        co_yield heard;
    }
    if (!inRow->Dialog.empty()) ShowDialog(inRow->DialogText());
    co_yield eng::WaitSeconds{0.5f};
    IsPlayMotion = false;
    // Comes on top of the 0.5 s above, so a wait of 5 s returns to idle 5.5 s after the line
    // appeared.
    co_yield eng::WaitSeconds{*wait};
    Idle(false);
    HideDialog();
}

// The effect is parented to the figure's image object when there is one; otherwise it is created
// without a parent.
void PetPuppetControl::ShowEffect(const std::string& inEffectName) {
    if (inEffectName.empty()) return;
    eng::GameObject* parent = Puppet ? &Puppet->gameObject() : nullptr;
    EffectControl::CreateEffectByPrefab("Effect/" + inEffectName, eng::Vector3::zero, eng::Quaternion::identity,
                                        parent);
}

// --- Touches ----------------------------------------------------------------------------------------------------

bool PetPuppetControl::CheckIsDrag(const eng::GameObject* inObject) const {
    // The null test is needed because an unassigned zone also yields null and would match a
    // pointer that is over nothing.
    if (!IsCanTouch || !inObject) return false;
    return inObject == TouchHead.Get() || inObject == TouchChest.Get() || inObject == TouchOther.Get();
}

void PetPuppetControl::BeginTouch() {
    IsDrag = true;
    EngineHelper::SetActivity(HandRectTrans.Get(), true);
    if (TouchProgressBar) {
        // The bar's parent is set either way, so with ShowTouchProgressBar off it is hidden here
        // and the hold still counts.
        EngineHelper::SetActivity(TouchProgressBar->gameObject().parent(), ShowTouchProgressBar);
        TouchProgressBar->SetFillAmount(0);
    }
    BeginDragTime = Now();
}

// Also called with no hold running, by PlayMotion, OnEnable and OnDisable. The idle is unforced,
// so nothing is sent when the idle motions were the last ones sent.
void PetPuppetControl::EndTouch() {
    IsDrag = false;
    EngineHelper::SetActivity(HandRectTrans.Get(), false);
    if (TouchProgressBar) EngineHelper::SetActivity(TouchProgressBar->gameObject().parent(), false);
    Idle(false);
}

// Projects the pointer onto the hand's rectangle in world space, then back to screen space for the
// pivot. Without a main camera the world x and y are used as the screen position directly.
void PetPuppetControl::MoveHand(eng::Vector2 screenPoint) {
    eng::GameObject* hand = HandRectTrans.Get();
    if (!hand) return;
    auto& rect = eng::ui::RectTransform::Of(*hand);
    eng::Vector3 world;
    if (!eng::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, eng::Camera::main(),
                                                                           world))
        return;
    eng::Vector2 onScreen{world.x, world.y};
    if (eng::Camera* camera = eng::Camera::main()) {
        const eng::Vector3 back = camera->WorldToScreenPoint(world);
        onScreen = {back.x, back.y};
    }
    eng::ui::RectTransformUtility::SetPivotScreenPosition(rect, onScreen);
}

void PetPuppetControl::OnBeginDrag(eng::ui::PointerEventData& data) {
    if (CheckIsDrag(data.pointerEnter.Get())) BeginTouch();
}

// Over the head the hold goes on, and the repeated Laugh calls send the motion once because it is
// unforced. Over the chest or the other zone the reaction ends the hold, so further drag events
// are ignored until a new drag begins.
void PetPuppetControl::OnDrag(eng::ui::PointerEventData& data) {
    if (!IsDrag) return;
    eng::GameObject* over = data.pointerEnter.Get();
    if (!over) {
        EndTouch();
        return;
    }
    MoveHand(data.position);
    if (over == TouchHead.Get())
        Laugh();
    else if (over == TouchChest.Get())
        OnTouchChest();
    else if (over == TouchOther.Get())
        OnTouchOther();
}

void PetPuppetControl::OnEndDrag(eng::ui::PointerEventData&) {
    if (IsDrag) EndTouch();
}

void PetPuppetControl::OnPointerExit(eng::ui::PointerEventData& data) {
    // An object still under the pointer means it moved on to something else, which OnDrag judges;
    // the hold ends here when nothing is under it.
    if (IsDrag && !data.pointerEnter) EndTouch();
}

// A tap on the head plays no reaction, since the head reacts to a hold. The teaching dialog is
// hidden by a tap on any object, unless a motion has just started.
void PetPuppetControl::OnPointerClick(eng::ui::PointerEventData& data) {
    eng::GameObject* over = data.pointerEnter.Get();
    if (IsPlayMotion || !over) return;
    ClientServices::Current().Get<TeachingOverlayView>().HidePetDialog();
    if (over == TouchChest.Get())
        OnTouchChest();
    else if (over == TouchOther.Get())
        OnTouchOther();
}

void PetPuppetControl::Update() {
    if (!IsDrag) return;
    const float held = Now() - BeginDragTime;
    // With TouchHeadTime at 1, a hold of 0.4 s fills the bar to 0.4, and the first frame past 1 s
    // counts as a head touch.
    if (held > TouchHeadTime) {
        OnTouchHead();
        return;
    }
    // The test for a positive time avoids dividing by zero; with a time of 0 the bar is left as it
    // is.
    if (TouchProgressBar && TouchHeadTime > 0) TouchProgressBar->SetFillAmount(held / TouchHeadTime);
}

// Chooses a random row of the given type for the current pet and plays it with its voice, for 5 s
// or longer if the voice is longer.
void PetPuppetControl::React(int type) {
    auto row = PetBehaviorStaticData::GetRandomStaticData(PetTribeID, type);
    StopAllCoroutines();
    StartCoroutine(PlayMotion(std::move(row), 5, true));
    // A missing row still ends the hold (the routine's first step runs at its start).
    if (IsDrag) EndTouch();
}

// React comes first because it clears IsDrag. If the hold stayed on, Update would come back here
// on the next frame and call the host again, and each such call could send another touch request.
void PetPuppetControl::OnTouchHead() {
    React(PetBehaviorStaticData::TouchHead);
    if (OnTouchHeadSuccess) OnTouchHeadSuccess();
    EngineHelper::SetActivity(TouchHeadPromat.Get(), false);
    OnUpdateFeelSuccess();
}

void PetPuppetControl::OnTouchChest() {
    React(PetBehaviorStaticData::TouchChest);
}

void PetPuppetControl::OnTouchOther() {
    React(PetBehaviorStaticData::TouchOther);
}

void PetPuppetControl::OnUpdateFeelSuccess() {
    // The copy becomes a child of this component's object, not of the figure's image.
    if (eng::GameObject* effect = TouchHeadSuccessEffect.Get()) eng::Instantiate(*effect, &gameObject());
}

// --- Speech bubble ----------------------------------------------------------------------------------------------

eng::GameObject* PetPuppetControl::Bubble() const {
    if (DialogObject) return DialogObject.Get();
    return DialogText ? DialogText->gameObject().parent() : nullptr;
}

void PetPuppetControl::SetBubbleShown(bool shown) {
    EngineHelper::SetActivity(Bubble(), shown);
}

// For "Hi <b>Bo</b>!" and index 3, the second '>' is at 11, so "<b>Bo</b>" is appended and 11
// returned; the caller's loop then goes on at 12 with the exclamation mark.
std::size_t PetPuppetControl::AppendToTag(std::string& builder, const std::string& text, std::size_t index) {
    if (index >= text.size()) return index;
    std::size_t end = index;
    int closes = 0;
    while (end < text.size()) {
        if (text[end] == '>' && ++closes == 2) break;
        ++end;
    }
    // An unclosed run is copied to the end of the text.
    if (end >= text.size()) end = text.size() - 1;
    builder.append(text, index, end - index + 1);
    return end;
}

void PetPuppetControl::ShowDialog(const std::string& inText) {
    if (!DialogText || inText.empty()) return;
    if (eng::GameObject* bubble = Bubble()) {
        // Switched off and on so that a bubble already showing, or on its way out, is activated
        // afresh. This comes before the text comparison, so a repeated line brings the bubble back
        // too.
        bubble->SetActive(false);
        bubble->SetActive(true);
    }
    if (DialogText->text == inText) return;
    std::string built;
    DialogText->text.clear();
    // Every step copies at least one character, so the walk ends at the end of the text.
    for (std::size_t i = 0; i < inText.size() && DialogText->text != inText; ++i) {
        if (inText[i] == '<')
            i = AppendToTag(built, inText, i);
        else
            built += inText[i];
        DialogText->text = built;
    }
}

eng::Routine PetPuppetControl::CoHideDialog() {
    if (!DialogText) co_return;
    // Counts game time from the trigger, as a limit in case the animator does not reach the hidden
    // state.
    _TimeOut = 0;
    if (!DialogAnimator) {
        SetBubbleShown(false);
        co_return;
    }
    DialogAnimator->SetTrigger(OutTrigger);
    while (true) {
        // Fetched again on each pass, because the animator can be destroyed during the wait; the
        // bubble is then hidden at once.
        eng::Animator* animator = DialogAnimator.Get();
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(HiddenState) ||
            _TimeOut >= HideTimeoutSeconds) {
            SetBubbleShown(false);
            co_return;
        }
        co_yield eng::WaitFrames{1};
        _TimeOut += eng::Time::deltaTime();
    }
}

void PetPuppetControl::HideDialog() {
    if (gameObject().activeInHierarchy()) StartCoroutine(CoHideDialog());
}

eng::Routine PetPuppetControl::ShowPetDialog(std::string inDialog, float inSec) {
    // Each run takes a number. If a second bubble starts 3 s into a first one of 5 s, the first
    // wakes holding 1 while the count is 2, and leaves the hiding to the second.
    const int mine = ++dialogCount_;
    ShowDialog(inDialog);
    co_yield eng::WaitSeconds{inSec};
    if (mine == dialogCount_) co_yield CoHideDialog();
}

void PetPuppetControl::StartPetDialog(const std::string& inDialog, float inSec) {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(ShowPetDialog(inDialog, inSec));
}

// --- Paid reset of the head touches -----------------------------------------------------------------------------

void PetPuppetControl::OnResetPetTouchHead() {
    const AccountInfo* info = pet_screen::Info();
    if (!info) return;
    if (PetManager::ResetCount >= PublicVariableStaticData::PetResetTimes()) return;
    const float price = PublicVariableStaticData::PetResetPrice();
    if (price > static_cast<float>(info->Gold())) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Pet_ResetTouchHead_Check", static_cast<int>(price)),
        [](MessageBoxControl::eMessageBoxResult answer) {
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            // Looked up when the player answers, not when the box opens, as the manager may be
            // gone by then. Neither callback captures this component, so an answer after the pet
            // is destroyed does not touch it.
            PetManager* pets = pet_screen::Pets();
            if (!pets) return;
            pets->ResetTouchHead([](bool ok) {
                MessageBoxControl::ShowMessage(
                    LocalizationText::Get("UI_MsgBox_Msg"),
                    LocalizationText::Get(ok ? "UI_Pet_ResetTouchHead_Success" : "UI_Pet_ResetTouchHead_Fail"));
            });
        },
        true);
}

// --- Life cycle -------------------------------------------------------------------------------------------------

void PetPuppetControl::OnEnable() {
    // OnDisable can stop PlayMotion before it clears this flag, and taps would then stay ignored
    // after the pet is shown again.
    IsPlayMotion = false;
    EndTouch();
    SetBubbleShown(false);
}

void PetPuppetControl::OnDisable() {
    EndTouch();
    StopAllCoroutines();
    // Hidden directly, since HideDialog starts no routine on an inactive object.
    SetBubbleShown(false);
}

void PetPuppetControl::OnDestroy() {
    // Drops the host's callback together with whatever it captured.
    OnTouchHeadSuccess = nullptr;
}

// Lists the configurable fields. Runtime state such as LastMotion, IsDrag, IsPlayMotion and
// BeginDragTime is left out.
ENG_RECORD_DEFINE(PetPuppetControl, ENG_FIELD(PetTribeID), ENG_FIELD(Puppet), ENG_FIELD(IdleMotion),
                  ENG_FIELD(IdleFaceMotion), ENG_FIELD(ShowTouchProgressBar), ENG_FIELD(TouchProgressBar),
                  ENG_FIELD(TouchHead), ENG_FIELD(TouchChest), ENG_FIELD(TouchOther), ENG_FIELD(TouchHeadPromat),
                  ENG_FIELD(HandRectTrans), ENG_FIELD(TouchHeadTime), ENG_FIELD(TouchHeadSuccessEffect),
                  ENG_FIELD(IsCanTouch), ENG_FIELD(DialogObject), ENG_FIELD(DialogText), ENG_FIELD(DialogAnimator))

} // namespace Game
