/*
 * Runs a tutorial as a chain of steps over the game's screens. SetData starts it, ShowStep resets
 * the overlay for one row, Proceed waits for the camera and the focused element, and Present shows
 * the step and listens to that element. A press, the next button or a skip leads to Next, which
 * shows the following row or calls Finish. The current row, the focused element and the two
 * waiting flags are the shared state; Update polls while a step waits and otherwise keeps the
 * overlay around the element. Time limits use unscaled time, because a step may freeze game time.
 */
#include "quests/ui/TeachingUIPanel.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/VideoPanel.h"
#include "core/widgets/ButtonControl.h"
#include "core/widgets/NewButtonControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/SoundControl.h"
#include "quests/TeachingControl.h"
#include "quests/TeachingFocusLayout.h"
#include "quests/TeachingManager.h"
#include "quests/data/TeachingStaticData.h"
#include "shops/data/Screens.h"
#include "stage/BattleStageControl.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
// The connecting overlay's flag that a step clears once its element is there.
constexpr const char* SelfFlag = "Teaching_Self";
// Below this plane distance of the main canvas the highlight effect would stand in front of the overlay.
constexpr float FocusEffectMinPlaneDistance = 0.9f;

using eType = TeachingStaticData::eType;

void SetText(const eng::Ref<eng::ui::Text>& label, const std::string& key) {
    if (label) label->text = LocalizationText::Get(key);
}

eng::ui::Canvas* MainCanvas() {
    CanvasControl* main = CanvasControl::Instance();
    return main ? main->gameObject().GetComponent<eng::ui::Canvas>() : nullptr;
}

// The battle in play as the tutorial runner knows it, or none.
BattleStageControl* Battle() {
    // Uses Existing and accepts null at each link, so asking outside a battle simply gives none.
    GameControl* client = GameControl::Existing();
    const TeachingControl* teaching = client ? client->TeachingControl() : nullptr;
    return teaching ? teaching->Battle() : nullptr;
}

// A battle runs: its stage exists and has not ended.
bool InBattle() {
    BattleStageControl* stage = Battle();
    return stage && !stage->IsEndGame;
}

bool InNewbieScene() {
    return ClientServices::Current().Get<StageEntry>().IsNewcomerScene();
}

eng::Vector2 SizeOf(const eng::GameObject* object) {
    // An object without a rectangle, or no object, measures zero.
    const eng::ui::RectTransform* rect = object ? eng::ui::RectTransform::Find(*object) : nullptr;
    return rect ? rect->size() : eng::Vector2{};
}

// A band hanging at a corner (anchor and pivot there), moved along x by `offset` and this large; a zero height
// with `fullHeight` spans the parent's height.
void PlaceBand(const eng::Ref<eng::GameObject>& band, eng::Vector2 corner, float offset, eng::Vector2 size,
               bool fullHeight) {
    if (!band) return;
    eng::ui::RectTransform& rect = eng::ui::RectTransform::Of(*band);
    // For corner {1, 0} with fullHeight the anchors run from {1, 0} to {1, 1} with the pivot at
    // {1, 0.5}. The height in sizeDelta is relative to that stretch, so 0 means exactly the
    // parent's height.
    rect.anchorMin = {corner.x, fullHeight ? 0.0f : corner.y};
    rect.anchorMax = {corner.x, fullHeight ? 1.0f : corner.y};
    rect.pivot = {corner.x, fullHeight ? 0.5f : corner.y};
    rect.anchoredPosition = {offset, 0};
    rect.sizeDelta = {size.x, fullHeight ? 0.0f : size.y};
}

void PlaceAt(const eng::Ref<eng::GameObject>& object, eng::Vector2 screenPoint) {
    if (object) eng::ui::RectTransformUtility::SetPivotScreenPosition(eng::ui::RectTransform::Of(*object), screenPoint);
}

// Adds the listener to the control's event and returns what removes exactly that listener again.
template <class Control, class Event, class Listener>
std::function<void()> Attach(Control& control, Event Control::*event, Listener listener) {
    const auto id = (control.*event).AddListener(std::move(listener));
    // A reference instead of a pointer: if the control is destroyed first, the remover does
    // nothing.
    eng::Ref<Control> ref(&control);
    return [ref, event, id] {
        if (Control* alive = ref.Get()) (alive->*event).RemoveListener(id);
    };
}
} // namespace

void TeachingUIPanel::ShowPanel(std::function<void(TeachingUIPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Top, std::move(inCallback));
}

// Starts a tutorial at the given row; its ID selects the step list that Next walks through. A null
// row sets the ID to 0 and makes ShowStep put the overlay away.
void TeachingUIPanel::SetData(std::shared_ptr<TeachingStaticData> inRow) {
    NowTeachingID = inRow ? inRow->ID : 0;
    // Finish switches the canvas back to ScreenSpaceOverlay, under the same battle check.
    if (InBattle())
        if (eng::ui::Canvas* canvas = MainCanvas()) canvas->renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
    // Undoes the hiding that Finish does in the newbie scene, where the overlay itself stays up.
    for (const auto& part : HideInS_1)
        Show(part, true);
    if (SkipInS_1) SkipInS_1->gameObject().SetActive(InNewbieScene());
    ShowStep(std::move(inRow));
}

// Clears everything the previous step may have left on screen before the new row is looked at, so
// each step begins from the same hidden state.
void TeachingUIPanel::ShowStep(std::shared_ptr<TeachingStaticData> inRow) {
    _SkipTime = eng::Time::unscaledTime() + SkipTimeUp;
    for (const auto* part : {&FingerImage, &InfoObject, &MaskObjects, &DirectionObject, &FocusEffect, &PetDilaog})
        Show(*part, false);
    if (SkipButton) SkipButton->gameObject().SetActive(false);
    if (NextButton) NextButton->gameObject().SetActive(false);
    // The prefab belongs to one step. The reference is also emptied, because LoadPrefab refuses to
    // attach an object while one is set.
    if (PrefabInstance) eng::Destroy(PrefabInstance.Get());
    PrefabInstance.Reset();
    if (!inRow) {
        // A freezing step may have come before, so time is released before the overlay goes away.
        Unfreeze();
        Hide();
        return;
    }
    Unlisten();
    _NowTeachingStaticData = inRow;
    if (inRow->SetComplated_OnStart) Save();
    if (inRow->ID == 1 && inRow->INDEX == 2) SelectSummonTab();
    // Every step starts out waiting for the camera without an element. Proceed runs right away, so
    // a step with nothing to wait for is presented within this same call.
    _FocusObject.Reset();
    _Finding = false;
    _WaitingCamera = true;
    Proceed();
}

void TeachingUIPanel::Proceed() {
    const TeachingStaticData& row = *_NowTeachingStaticData;
    if (_WaitingCamera) {
        // The element is looked for once the battle's camera animation is over.
        BattleStageControl* stage = Battle();
        // InBattle has already established that the stage exists, so the dereference after it
        // holds.
        if (InBattle() && stage->BattleHUDControl && stage->BattleHUDControl->CameraAnimatorControl) return;
        // Both flags are cleared before Present is called. Present can move on to the next step,
        // and clearing them afterwards would wipe the flags that step has just set.
        _WaitingCamera = false;
        if (row.Focus.empty()) {
            Present();
            return;
        }
        _Finding = true;
        // The time limit starts here, after the camera wait, so a long camera animation does not
        // use it up.
        _FindTimeoutTime = eng::Time::unscaledTime() + LoadTimeout;
    }
    if (!_Finding) return;
    // The element may show a little later (a screen still opening): until the time-out Update looks again.
    _FocusObject.Reset(FindFocus());
    if (_FocusObject) {
        _Finding = false;
        Present();
    } else if (eng::Time::unscaledTime() >= _FindTimeoutTime) {
        _Finding = false;
        // Copied because Finish gives up the row that the reference above points into, while the
        // text is still passed along as a reference.
        const std::string focus = row.Focus;
        StopAndSave(focus);
    }
}

void TeachingUIPanel::SelectSummonTab() {
    // The summon screen from the registry, not shown: its treasure-box banner is selected for the next steps.
    OpenScreen(SummonTabScreen, {.title = LocalizationText::Get(SummonTabTitle)});
}

eng::GameObject* TeachingUIPanel::FindFocus() const {
    const TeachingStaticData& row = *_NowTeachingStaticData;
    eng::Engine& engine = eng::Engine::Current();
    // The tag takes precedence over the name when both are set. Proceed only searches for a row
    // with a non-empty Focus, so a tag alone does not start a search.
    eng::GameObject* found = row.FocusTag.empty() ? engine.FindObject(row.Focus) : engine.FindWithTag(row.FocusTag);
    // An element that exists but is inactive counts as not found, which keeps the search going
    // until it shows.
    return found && found->activeInHierarchy() ? found : nullptr;
}

void TeachingUIPanel::Present() {
    // Holds the row for the whole method, since Next replaces the member.
    const std::shared_ptr<TeachingStaticData> inRow = _NowTeachingStaticData;
    if (_FocusObject) {
        ConnectionUI::Hide(SelfFlag);
        const eng::ui::Canvas* canvas = MainCanvas();
        // Without a main canvas there is no distance to compare, and the effect is shown.
        Show(FocusEffect, !canvas || canvas->planeDistance >= FocusEffectMinPlaneDistance);
        Show(FingerImage, true);
        PlaceAroundFocus();
    }
    switch (inRow->ShowType) {
    case eType::Operating:
        SetText(Info, inRow->Info2);
        if (_FocusObject) ListenToFocus(*_FocusObject);
        break;
    case eType::Directions:
        SetText(DirectionText, inRow->Info2);
        break;
    case eType::Prefab:
        LoadPrefab(inRow);
        break;
    case eType::Ignore:
        break;
    }
    // Runs after the focus parts are shown, because it may hide them again: a Directions step
    // takes the finger away.
    ApplyShowSettings(*inRow);
    if (inRow->ShowType == eType::Ignore) {
        // An Ignore step passes straight on, before the sound and time handling below. A freeze
        // from an earlier step therefore stays until a later step or Finish decides.
        Next();
        return;
    }
    if (!inRow->Sound.empty()) SoundControl::PlayDialogSound(inRow->Sound, 0, {});
    // Without an element to press, the overlay's own control goes on.
    if (NextButton) NextButton->gameObject().SetActive(inRow->ShowType != eType::Operating || !_FocusObject);
    // Last among its siblings, the overlay is drawn over the others on its canvas.
    gameObject().SetAsLastSibling();
    // Leaving a freezing step for one that does not freeze lets game time run again.
    if (inRow->TimePause) {
        eng::Time::SetTimeScale(FrozenTimeScale);
        // Remembers that the freeze is this panel's own; Unfreeze acts only on that.
        _TimeFrozen = true;
    } else {
        Unfreeze();
    }
}

void TeachingUIPanel::ApplyShowSettings(const TeachingStaticData& inRow) {
    switch (inRow.ShowType) {
    case eType::Operating:
        Show(InfoObject, !inRow.Info2.empty());
        // With dialog text the masks depend on a found element; without it they are shown in
        // either case.
        if (!inRow.Info.empty()) {
            Show(PetDilaog, true);
            SetText(PetDialogInfo, inRow.Info);
            Show(AlphaMask, false);
            Show(MaskObjects, _FocusObject.Get() != nullptr);
        } else {
            Show(PetDilaog, false);
            Show(AlphaMask, false);
            Show(MaskObjects, true);
        }
        break;
    case eType::Directions:
        Show(FingerImage, false);
        Show(DirectionObject, true);
        Show(AlphaMask, true);
        // Tests the row rather than the found object. Proceed presents a row with a Focus only
        // once its element is found, so at that moment both say the same.
        Show(MaskObjects, !inRow.Focus.empty());
        // Without an element the box stays at the overlay's centre.
        if (!_FocusObject && DirectionObject) eng::ui::RectTransform::Of(*DirectionObject).anchoredPosition = {};
        break;
    case eType::Ignore:
        Show(AlphaMask, false);
        Show(MaskObjects, false);
        break;
    case eType::Prefab:
        Show(AlphaMask, true);
        Show(PetDilaog, false);
        break;
    }
}

void TeachingUIPanel::LoadPrefab(const std::shared_ptr<TeachingStaticData>& inRow) {
    if (inRow->Prefab.empty()) return;
    eng::Ref<TeachingUIPanel> self(this);
    // A weak reference, so a pending load does not keep a finished step's row alive.
    std::weak_ptr<TeachingStaticData> row = inRow;
    UiAssetLoader::InstantiateAsync(inRow->Prefab, [self, row](eng::GameObject* made) {
        if (!made) return; // a template that cannot be loaded shows nothing
        TeachingUIPanel* panel = self.Get();
        // The same row can be loading twice, since TeachPauseCancel shows it anew. The first
        // object to arrive is kept, and the second finds PrefabInstance set and is destroyed.
        const std::shared_ptr<TeachingStaticData> wanted = row.lock();
        // The step changed meanwhile: its object is not shown.
        if (!panel || !wanted || panel->_NowTeachingStaticData != wanted || panel->PrefabInstance) {
            eng::Destroy(made);
            return;
        }
        made->SetParent(&panel->gameObject(), false);
        panel->PrefabInstance.Reset(made);
    });
}

// Update calls this each frame while an element is focused, so the overlay follows an element that
// moves or scrolls.
void TeachingUIPanel::PlaceAroundFocus() {
    eng::GameObject* focus = _FocusObject.Get();
    const eng::ui::RectTransform* rect = focus ? eng::ui::RectTransform::Find(*focus) : nullptr;
    eng::ui::Canvas* canvas = MainCanvas();
    if (!rect || !canvas) return;
    TeachingFocusInput in;
    // A scale of zero or less is replaced by 1, so the layout never works with a meaningless
    // factor.
    in.scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
    in.screen = canvas->screenSize();
    // Only the point is scaled here: a pivot of (100, 50) at scale 2 becomes (200, 100), while the
    // sizes are handed over as the rectangles report them.
    in.point = rect->Placement().pivot * in.scale;
    in.size = rect->size();
    in.finger = SizeOf(FingerImage.Get());
    in.infoWidth = SizeOf(InfoObject.Get()).x;
    in.directionText = SizeOf(DirectionText ? &DirectionText->gameObject() : nullptr);
    const TeachingFocusLayout out = ComputeTeachingFocusLayout(in);
    PlaceAt(FingerImage, out.finger);
    if (FingerImage) FingerImage->transform().SetLocalEulerAngles(out.fingerEuler);
    PlaceAt(InfoObject, out.info);
    PlaceAt(DirectionObject, out.direction);
    PlaceAt(FocusEffect, in.point);
    // The first two bands hang at the left and right edges over the full height; the other two
    // take their offset and size from the layout. Together with the centre piece they are placed
    // around the element.
    PlaceBand(Mask1, {0, 0}, 0, {out.mask1Width, 0}, true);
    PlaceBand(Mask2, {1, 0}, 0, {out.mask2Width, 0}, true);
    PlaceBand(Mask3, {0, 1}, out.mask3.offset.x, out.mask3.size, false);
    PlaceBand(Mask4, {0, 0}, out.mask4.offset.x, out.mask4.size, false);
    if (MaskCenter) eng::ui::RectTransform::Of(*MaskCenter).sizeDelta = out.centerSize;
    PlaceAt(MaskCenter, in.point);
}

void TeachingUIPanel::Update() {
    // The skip button appears only when an element is focused and the delay set by ShowStep has
    // passed. Unscaled time lets that happen in a frozen step too.
    if (SkipButton && _FocusObject && eng::Time::unscaledTime() >= _SkipTime) SkipButton->gameObject().SetActive(true);
    if (!_NowTeachingStaticData) return;
    if (Waiting())
        Proceed();
    else if (_FocusObject)
        PlaceAroundFocus();
}

void TeachingUIPanel::ListenToFocus(eng::GameObject& inElement) {
    // Copied into the listeners, which may be called after the element itself has gone.
    const std::string name = inElement.name();
    eng::Ref<TeachingUIPanel> self(this);
    // A press counts once: the release (and a button's click, which comes with it) of a press that began before
    // this step listened belongs to the step it advanced, so an element focused twice in a row advances once.
    const bool pressable = inElement.GetComponent<ButtonControl>() || inElement.GetComponent<NewButtonControl>();
    // Shared by the press and release listeners. An element without a press event starts with
    // true, so a plain button advances on its first click; one with a press event starts with
    // false and ignores a release until its own press came.
    auto pressed = std::make_shared<bool>(!pressable);
    auto press = [self, name, pressed] {
        *pressed = true;
        if (TeachingUIPanel* panel = self.Get()) panel->OnClick(name);
    };
    auto release = [self, name, pressed] {
        if (TeachingUIPanel* panel = self.Get(); panel && *pressed) panel->OnClick(name);
    };
    if (auto* button = inElement.GetComponent<eng::ui::Button>())
        _Unlisten.push_back(Attach(*button, &eng::ui::Button::onClick, release));
    // A toggle bypasses the press rule: OnSelect advances whenever it is turned on.
    if (auto* toggle = inElement.GetComponent<eng::ui::Toggle>())
        _Unlisten.push_back(Attach(*toggle, &eng::ui::Toggle::onValueChanged, [self](bool on) {
            if (TeachingUIPanel* panel = self.Get()) panel->OnSelect(on);
        }));
    if (auto* control = inElement.GetComponent<NewButtonControl>()) {
        _Unlisten.push_back(Attach(*control, &NewButtonControl::OnButtonDown, press));
        _Unlisten.push_back(Attach(*control, &NewButtonControl::OnButtonUp, release));
    }
    if (auto* control = inElement.GetComponent<ButtonControl>()) {
        _Unlisten.push_back(Attach(*control, &ButtonControl::OnButtonDown, press));
        _Unlisten.push_back(Attach(*control, &ButtonControl::OnButtonUp, release));
    }
}

void TeachingUIPanel::Unlisten() {
    // The list is taken out before the removers run, so a nested call finds it empty and no
    // listener is removed twice.
    std::vector<std::function<void()>> removers = std::move(_Unlisten);
    _Unlisten.clear();
    for (auto& remove : removers)
        remove();
}

void TeachingUIPanel::OnClick(const std::string& inName) {
    eng::GameObject* focus = _FocusObject.Get();
    // The name check drops an event for any element that is not the one in focus; after Next has
    // reset the focus it drops them all.
    if (_NowTeachingStaticData && focus && focus->name() == inName) Next();
}

void TeachingUIPanel::OnSelect(bool inOn) {
    if (inOn && _NowTeachingStaticData) Next();
}

// Reached when the search times out. It ends the whole tutorial, not just this step, and Finish
// still saves it unless the row has NoAutoSave set.
void TeachingUIPanel::StopAndSave(const std::string& inLog) {
    ConnectionUI::Hide(SelfFlag);
    eng::log::Error("元件被隱藏 : {}", inLog);
    Finish();
}

void TeachingUIPanel::OnSkip() {
    const std::shared_ptr<TeachingStaticData> row = _NowTeachingStaticData;
    if (!row) return;
    // The skipped tutorial's id: a follow-up started at its end must not be the one saved.
    const int skipped = NowTeachingID;
    // Copied because the simulated press below can advance the step, which resets the member.
    eng::Ref<eng::GameObject> focus = _FocusObject;
    if (row->ShowType == TeachingStaticData::eType::Directions) {
        Next();
    } else if (focus) {
        // Sends the element's own event rather than just calling Next, so that the action behind
        // the button also happens.
        if (auto* button = focus->GetComponent<eng::ui::Button>())
            button->onClick.Invoke();
        else if (auto* toggle = focus->GetComponent<eng::ui::Toggle>())
            toggle->SetIsOn(true);
        // The focus is tested again because the click may have destroyed it. For an element with
        // both a button and a press control, the click counts as a release without a press; this
        // press is what advances the step.
        if (auto* control = focus ? focus->GetComponent<NewButtonControl>() : nullptr) control->OnButtonDown.Invoke();
        if (auto* control = focus ? focus->GetComponent<ButtonControl>() : nullptr) control->OnButtonDown.Invoke();
    }
    Save(skipped);
}

void TeachingUIPanel::OnNext() {
    if (_NowTeachingStaticData) Next();
}

void TeachingUIPanel::Next() {
    // Listeners go first, so that nothing that follows can advance the same step again.
    Unlisten();
    _FocusObject.Reset();
    _Finding = false;
    _WaitingCamera = false;
    // Kept here because ShowStep replaces the member while this row is still needed.
    const std::shared_ptr<TeachingStaticData> row = _NowTeachingStaticData;
    if (row->SetComplated_OnClick) Save();
    if (PrefabInstance) eng::Destroy(PrefabInstance.Get());
    PrefabInstance.Reset();
    const auto& steps = TeachingStaticData::GetStaticDataList(NowTeachingID);
    // Rows are compared by identity. Of three steps, index 0 leads to 1 and index 1 to 2; index 2
    // is not tried and falls through to Finish, as does a row that is not in the list. Writing i +
    // 1 < size also keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] == row) {
            ShowStep(steps[i + 1]);
            return;
        }
    Finish();
}

void TeachingUIPanel::Finish() {
    Unlisten();
    if (SkipButton) SkipButton->gameObject().SetActive(false);
    if (NextButton) NextButton->gameObject().SetActive(false);
    _FocusObject.Reset();
    _Finding = false;
    _WaitingCamera = false;
    // Moving the row out leaves the panel without a current step, so Update, OnNext and OnSkip do
    // nothing until a new one is shown.
    std::shared_ptr<TeachingStaticData> row = std::move(_NowTeachingStaticData);
    if (InBattle())
        if (eng::ui::Canvas* canvas = MainCanvas()) canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    Unfreeze();
    // Decided by the row that was showing at the end; its NoAutoSave leaves saving to the flags on
    // the steps.
    if (row && !row->NoAutoSave) Save();
    // Put away before the runner hears of the end, so that a follow-up it starts shows the overlay again, whole.
    if (InNewbieScene()) {
        // Only the scene's skip button stays.
        for (const auto* part : {&FingerImage, &InfoObject, &MaskObjects, &DirectionObject, &FocusEffect, &PetDilaog})
            Show(*part, false);
        for (const auto& part : HideInS_1)
            Show(part, false);
        if (SkipInS_1) SkipInS_1->gameObject().SetActive(true);
    } else {
        Hide();
    }
    // Stays last: the handler may start another tutorial on this panel, and any line after it
    // would act on that one.
    if (onFinish) onFinish(std::move(row));
}

void TeachingUIPanel::OnSkipInS_1() {
    // Read once at the press and captured, so the answer follows the setting as it was logged.
    const bool video = MiscSetting::Instance().OpVideo;
    eng::log::Info("CanPlayVideo{}", video);
    MessageBoxControl::ShowMessage(
        "UI_MsgBox_Confirm", "UI_Battle_LeaveDragonLevel",
        [video](MessageBoxControl::eMessageBoxResult answer) {
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            if (!video) {
                ClientServices::Current().Get<StageEntry>().EnterNewcomerScene("1");
                return;
            }
            // Held as a reference because the battle may be destroyed while the video plays; the
            // stage is then not switched back on.
            eng::Ref<eng::GameObject> stage;
            if (BattleStageControl* battle = Battle()) stage.Reset(&battle->gameObject());
            if (stage) stage->SetActive(false);
            VideoPanel::WatchVideo(true, [stage] {
                if (stage) stage->SetActive(true);
                ClientServices::Current().Get<StageEntry>().EnterNewcomerScene("1");
            });
        },
        false, true);
}

// Stops waiting and listening but keeps the current row, which TeachPauseCancel needs to show the
// step again.
void TeachingUIPanel::TeachPause() {
    Unlisten();
    _Finding = false;
    _WaitingCamera = false;
    ConnectionUI::Hide(SelfFlag);
    if (_NowTeachingStaticData && !_NowTeachingStaticData->Sound.empty()) SoundControl::StopDialogSound();
    Unfreeze();
}

void TeachingUIPanel::TeachPauseCancel() {
    // Plays the step again from its beginning, including its camera wait, search and save on
    // start. Without a current row this hides the overlay.
    ShowStep(_NowTeachingStaticData);
}

void TeachingUIPanel::Unfreeze() {
    // Without a freeze of its own the panel leaves the time scale alone, so a speed set elsewhere
    // is not overwritten.
    if (!_TimeFrozen) return;
    _TimeFrozen = false;
    eng::Time::SetTimeScale(1);
}

void TeachingUIPanel::Save(int inTeachID) {
    // Zero is the ID SetData stores when there is no row, so there is nothing to save.
    if (inTeachID == 0) return;
    if (TeachingManager* tutorials = Manager<TeachingManager>()) tutorials->SaveTeaching(inTeachID, [] {});
}

void TeachingUIPanel::OnAwake() {
    if (SkipButton) {
        // Off until Update finds that the skip delay has passed.
        SkipButton->gameObject().SetActive(false);
        Listen(SkipButton, &TeachingUIPanel::OnSkip);
    }
    if (NextButton) Listen(NextButton, &TeachingUIPanel::OnNext);
    if (SkipInS_1) Listen(SkipInS_1, &TeachingUIPanel::OnSkipInS_1);
}

void TeachingUIPanel::OnDestroy() {
    Unlisten();
    // If the panel is destroyed during a freezing step, game time would otherwise stay at the
    // frozen scale.
    Unfreeze();
}

// PrefabInstance is listed as not mapped: LoadPrefab fills it at run time, step by step.
ENG_RECORD_DEFINE(TeachingUIPanel, ENG_FIELD(SkipButton), ENG_FIELD(NextButton), ENG_FIELD(FingerImage),
                  ENG_FIELD(MaskObjects), ENG_FIELD(Mask1), ENG_FIELD(Mask2), ENG_FIELD(Mask3), ENG_FIELD(Mask4),
                  ENG_FIELD(MaskCenter), ENG_FIELD(AlphaMask), ENG_FIELD(PetDilaog), ENG_FIELD(PetDialogInfo),
                  ENG_FIELD(InfoObject), ENG_FIELD(Info), ENG_FIELD(DirectionObject), ENG_FIELD(DirectionText),
                  ENG_FIELD(FocusEffect), ENG_FIELD(HideInS_1), ENG_FIELD(SkipInS_1),
                  ENG_FIELD_NOT_MAPPED(PrefabInstance))

} // namespace Game
