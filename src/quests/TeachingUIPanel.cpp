/*
 * Runs a tutorial as a chain of steps. SetData stores the id and enters ShowStep, which looks for
 * the step's element; Present then listens to it and sets the time scale, or Update keeps
 * searching until a timeout. A press, a toggle, a skip or a continue leads to Next, which shows
 * the following row or calls Finish. Finish saves, hides and reports through onFinish. The current
 * row, focused element, listener removers and freeze flag are shared by these methods, so a step's
 * listeners are removed before the next one's are added.
 */
#include "quests/TeachingUIPanel.h"

#include <utility>

#include "account/AccountManager.h"
#include "core/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/widgets/NewButtonControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "lobby/ButtonControl.h"
#include "quests/TeachingManager.h"
#include "quests/TeachingStaticData.h"

namespace Game {

namespace {
eng::Ref<TeachingUIPanel>& Current() {
    static eng::Ref<TeachingUIPanel> current;
    return current;
}

// The connecting overlay's flag that a step clears once its element is there.
constexpr const char* SelfFlag = "Teaching_Self";

// Adds the listener to the control's event and returns what removes exactly that listener again.
template <class Control, class Event, class Listener>
std::function<void()> Attach(Control& control, Event Control::*event, Listener listener) {
    const auto id = (control.*event).AddListener(std::move(listener));
    eng::Ref<Control> ref(&control);
    return [ref, event, id] {
        if (Control* alive = ref.Get()) (alive->*event).RemoveListener(id);
    };
}
} // namespace

TeachingUIPanel* TeachingUIPanel::Instance() {
    return Current().Get();
}

void TeachingUIPanel::ShowPanel(std::function<void(TeachingUIPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Top, std::move(inCallback));
}

// The id is stored before the step shows, since Next looks up the step list by it and an Ignore
// step may get there within this call.
void TeachingUIPanel::SetData(std::shared_ptr<TeachingStaticData> inRow) {
    NowTeachingID = inRow ? inRow->ID : 0;
    ShowStep(std::move(inRow));
}

void TeachingUIPanel::ShowStep(std::shared_ptr<TeachingStaticData> inRow) {
    // Unscaled time is used for both deadlines, so they still run out while a step holds game time
    // near zero.
    _SkipTime = eng::Time::unscaledTime() + SkipTimeUp;
    if (SkipButton) SkipButton->gameObject().SetActive(false);
    if (!inRow) {
        Unfreeze();
        Hide();
        return;
    }
    Unlisten();
    _NowTeachingStaticData = inRow;
    if (inRow->SetComplated_OnStart) Save();
    _FocusObject.Reset();
    _Finding = false;
    if (!inRow->Focus.empty() || !inRow->FocusTag.empty()) {
        _FocusObject.Reset(FindFocus());
        if (!_FocusObject) {
            // The element may show a little later (a screen still opening); Update keeps looking.
            _Finding = true;
            _FindTimeoutTime = eng::Time::unscaledTime() + LoadTimeout;
            return;
        }
    }
    Present();
}

// Needs a current row. A tag takes precedence over the name, and an inactive element counts as not
// found.
eng::GameObject* TeachingUIPanel::FindFocus() const {
    const TeachingStaticData& row = *_NowTeachingStaticData;
    eng::Engine& engine = eng::Engine::Current();
    eng::GameObject* found = row.FocusTag.empty() ? engine.FindObject(row.Focus) : engine.FindWithTag(row.FocusTag);
    return found && found->activeInHierarchy() ? found : nullptr;
}

void TeachingUIPanel::Present() {
    const std::shared_ptr<TeachingStaticData> inRow = _NowTeachingStaticData;
    if (_FocusObject) ConnectionUI::Hide(SelfFlag);
    // An Ignore step returns before the time scale is touched, so a freeze from the step before
    // lasts until the following step or the end settles it.
    if (inRow->ShowType == TeachingStaticData::eType::Ignore) {
        Next();
        return;
    }
    if (inRow->ShowType == TeachingStaticData::eType::Operating && _FocusObject) ListenToFocus(*_FocusObject);
    gameObject().SetAsLastSibling();
    // Leaving a freezing step for one that does not freeze lets game time run again.
    if (inRow->TimePause) {
        eng::Time::SetTimeScale(FrozenTimeScale);
        _TimeFrozen = true;
    } else {
        Unfreeze();
    }
}

void TeachingUIPanel::Update() {
    if (SkipButton && _FocusObject && eng::Time::unscaledTime() >= _SkipTime) SkipButton->gameObject().SetActive(true);
    if (!_Finding || !_NowTeachingStaticData) return;
    _FocusObject.Reset(FindFocus());
    if (_FocusObject) {
        _Finding = false;
        Present();
    } else if (eng::Time::unscaledTime() >= _FindTimeoutTime) {
        _Finding = false;
        StopAndSave(_NowTeachingStaticData->Focus);
    }
}

void TeachingUIPanel::ListenToFocus(eng::GameObject& inElement) {
    const std::string name = inElement.name();
    eng::Ref<TeachingUIPanel> self(this);
    // A press counts once: the release (and a button's click, which comes with it) of a press that began before
    // this step listened belongs to the step it advanced, so an element focused twice in a row advances once.
    const bool pressable = inElement.GetComponent<ButtonControl>() || inElement.GetComponent<NewButtonControl>();
    // Starts true for a plain button or toggle, whose click counts at once; a pressable element
    // starts false and needs its own press first.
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
    std::vector<std::function<void()>> removers = std::move(_Unlisten);
    _Unlisten.clear();
    for (auto& remove : removers)
        remove();
}

void TeachingUIPanel::OnClick(const std::string& inName) {
    // Next drops the focus, so a click arriving between steps or after the end finds none and is
    // ignored.
    eng::GameObject* focus = _FocusObject.Get();
    if (_NowTeachingStaticData && focus && focus->name() == inName) Next();
}

void TeachingUIPanel::OnSelect(bool inOn) {
    // Only switching on advances; switching off leaves the step waiting.
    if (inOn && _NowTeachingStaticData) Next();
}

// Logs Focus even if the search went by tag; Finish then ends the tutorial normally, saving it
// unless the row has NoAutoSave.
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
    eng::Ref<eng::GameObject> focus = _FocusObject;
    if (row->ShowType == TeachingStaticData::eType::Directions) {
        Next();
    } else if (focus) {
        // Invoking the element's own event does its real action and advances the step through the
        // listeners. For an element with Button and ButtonControl, onClick is ignored while
        // pressed is false, then OnButtonDown advances it: one step, not two.
        if (auto* button = focus->GetComponent<eng::ui::Button>())
            button->onClick.Invoke();
        else if (auto* toggle = focus->GetComponent<eng::ui::Toggle>())
            toggle->SetIsOn(true);
        // The focus is tested again since the click may have destroyed the element.
        if (auto* control = focus ? focus->GetComponent<NewButtonControl>() : nullptr) control->OnButtonDown.Invoke();
        if (auto* control = focus ? focus->GetComponent<ButtonControl>() : nullptr) control->OnButtonDown.Invoke();
    }
    Save(skipped);
}

void TeachingUIPanel::OnNext() {
    if (_NowTeachingStaticData) Next();
}

void TeachingUIPanel::Next() {
    Unlisten();
    _FocusObject.Reset();
    _Finding = false;
    const std::shared_ptr<TeachingStaticData> row = _NowTeachingStaticData;
    if (row->SetComplated_OnClick) Save();
    const auto& steps = TeachingStaticData::GetStaticDataList(NowTeachingID);
    // Rows are matched by pointer. With three steps, indexes 0 and 1 lead to 1 and 2; the last is
    // not matched and falls through to Finish, as does an empty list, where i + 1 also avoids
    // wrapping size() - 1.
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
    _FocusObject.Reset();
    _Finding = false;
    // Moving the row out leaves the member null, so late clicks, skips and continues do nothing
    // until SetData.
    std::shared_ptr<TeachingStaticData> row = std::move(_NowTeachingStaticData);
    Unfreeze();
    if (row && !row->NoAutoSave) Save();
    // Hidden before the runner hears of the end: a follow-up it starts shows the overlay again, whole.
    Hide();
    if (onFinish) onFinish(std::move(row));
}

// The row stays set, which is what lets TeachPauseCancel start the step over.
void TeachingUIPanel::TeachPause() {
    Unlisten();
    _Finding = false;
    ConnectionUI::Hide(SelfFlag);
    Unfreeze();
}

void TeachingUIPanel::TeachPauseCancel() {
    // Runs the whole step entry again: new deadlines, a new search, and another save when
    // SetComplated_OnStart is set. With no row it hides the panel.
    ShowStep(_NowTeachingStaticData);
}

void TeachingUIPanel::Unfreeze() {
    // Without the flag, this would reset a time scale that the panel never changed.
    if (!_TimeFrozen) return;
    _TimeFrozen = false;
    eng::Time::SetTimeScale(1);
}

void TeachingUIPanel::Save(int inTeachID) {
    AccountManager* account = GameControl::HeldAccountManager();
    if (account && account->TeachingManager && inTeachID != 0) account->TeachingManager->SaveTeaching(inTeachID, [] {});
}

void TeachingUIPanel::OnAwake() {
    Current().Reset(this);
    if (SkipButton) {
        SkipButton->gameObject().SetActive(false);
        Listen(SkipButton, &TeachingUIPanel::OnSkip);
    }
}

void TeachingUIPanel::OnDestroy() {
    Unlisten();
    // Destroyed during a freezing step, the panel would otherwise leave game time at 0.0001.
    Unfreeze();
    if (Current().Get() == this) Current().Reset();
}

ENG_RECORD_DEFINE(TeachingUIPanel, ENG_FIELD(PetDilaog), ENG_FIELD(SkipButton))

} // namespace Game
