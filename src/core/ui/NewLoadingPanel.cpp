/*
 * Runs the loading screen: Show brings up the one live panel, Update eases its progress towards a
 * target, and Hide only sets the target to full so that Update can finish the bar and then
 * deactivate the panel. While it runs, the panel moves itself to the front each frame and then
 * lifts certain dialogs above itself. Tips and the kept picture are static, so they outlast a
 * single panel. ShowTapPause is the other way out: it halts the game until a tap, then closes the
 * panel behind a fade.
 */
#include "core/ui/NewLoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "core/VersionControlManager.h"
#include "core/ui/BlockUI.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/InputBox.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiRoutineHost.h"
#include "core/ui/UiText.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UIObjects.h"

namespace Game {

int NewLoadingPanel::TipLanguage = 2;
std::vector<std::string> NewLoadingPanel::TipsList;
int NewLoadingPanel::LastIndex = 0;
// Engine time after which the next showing picks another tip.
double NewLoadingPanel::ChangeTime = 0;

// The picture of the last Random showing, kept for one following None showing, which uses it and
// drops it.
std::shared_ptr<const eng::Template> NewLoadingPanel::LoadingPrefab;

namespace {

// The tips read in the run's language, the tip shown and its change time, and the picture kept for the next
// showing belong to the run: a new run (RunState) reads the tips again and keeps no picture.
[[maybe_unused]] const bool kLoadingTipsEndWithTheRun = RunState::AtNewRun(&NewLoadingPanel::TipsList, [] {
    NewLoadingPanel::TipLanguage = 2;
    // An empty list is enough to make RefreshTips read the texts again, even when the language has
    // not changed.
    NewLoadingPanel::TipsList.clear();
    NewLoadingPanel::LastIndex = 0;
    NewLoadingPanel::ChangeTime = 0;
    NewLoadingPanel::LoadingPrefab.reset();
});

// Upper bound for the tip keys tried; reading normally stops earlier, at the first key without a
// text.
constexpr int kMaxTips = 10000;
constexpr const char* kServerSelectSlot = "ServerSelectPanel";

// The slots kept in front of the panel, in order, and their lookups, kept with the current client services: the
// folders of the panels register theirs in their install (the input and message boxes are the toolkit's own).
struct FrontSlots {
    // Order matters: KeepBoxesInFront moves each slot's object to the end in turn, so later
    // entries lie above earlier ones and the message box lies on top. A null lookup is skipped
    // until SetFrontLookup fills it.
    std::vector<std::pair<std::string, NewLoadingPanel::FrontLookup>> slots = {
        {"InputBox", &NewLoadingPanel::FirstActive<InputBox>},
        {"AccountInfoListPanel", nullptr},
        {kServerSelectSlot, nullptr},
        {"AccountSelectPanel", nullptr},
        {"LoginBulletinUIControl", nullptr},
        {"FirstQualitySettingPanel", nullptr},
        {"MessageBoxControl", &NewLoadingPanel::FirstActive<MessageBoxControl>},
    };
};

std::vector<std::pair<std::string, NewLoadingPanel::FrontLookup>>& FrontSlotsOf(ClientServices& services) {
    return services.Own<FrontSlots>([] { return FrontSlots{}; }).slots;
}

void RestrictCameraToUI(bool restrict) {
    if (eng::Camera* camera = eng::Camera::main()) {
        // The mask has one bit per layer. Lifting the restriction turns on all 32, whatever mask
        // the camera had before.
        camera->cullingMask = restrict ? (1u << eng::ui::kUILayer) : 0xFFFFFFFFu;
    }
}

void RenderSettings() {
    ClientServices::Current().Get<LoadingGameHold>().ApplyRenderSettings();
}

void Pause(bool paused) {
    LoadingGameHold& hold = ClientServices::Current().Get<LoadingGameHold>();
    if (paused)
        hold.Pause();
    else
        hold.Resume();
}

// The account's switch text; empty without an account model.
std::string SwitchText() {
    const VersionControlManager* switches = ClientServices::Current().Get<AccountView>().Switches();
    return switches ? switches->VersionInfo() : std::string();
}

// The picture comes through the generic asset loader, so that one shipped in a package or a patch shows too.
eng::Routine CoShowRandom(eng::Ref<NewLoadingPanel> panel, std::string path, bool showProgress,
                          std::function<void()> callback,
                          void (*finish)(NewLoadingPanel&, std::shared_ptr<const eng::Template>, bool)) {
    // Lives in the routine's frame, since the load writes its result here while this routine is
    // suspended.
    std::shared_ptr<const eng::Template> picture;
    // Named first: the operand of a co_yield must not make temporaries with destructors (see Routine.h).
    eng::Routine load = UiAssetLoader::CoLoadTemplate(std::move(path), picture);
    co_yield std::move(load);
    // The panel may have been destroyed during the load, so it is looked up only now. If it is
    // gone, neither `finish` nor the callback runs.
    NewLoadingPanel* p = panel.Get();
    if (!p) co_return;
    finish(*p, std::move(picture), showProgress);
    if (callback) callback();
}

} // namespace

// Replaces the slot's lookup but never adds a slot, so the front order stays fixed. An unknown
// name is only logged.
void NewLoadingPanel::SetFrontLookup(ClientServices& services, const std::string& slot, FrontLookup lookup) {
    for (auto& entry : FrontSlotsOf(services)) {
        if (entry.first == slot) {
            entry.second = std::move(lookup);
            return;
        }
    }
    eng::log::Warning("the loading panel has no front slot named {}", slot);
}

// Reuses the live panel if there is one. A new one goes under the top canvas, or gets no parent
// when there is none.
NewLoadingPanel* NewLoadingPanel::LiveOrNew() {
    if (NewLoadingPanel* live = Live()) return live;
    CanvasControl* top = CanvasControl::TopCanva();
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, top ? &top->gameObject() : nullptr);
    if (!object) return nullptr;
    auto* panel = object->GetComponent<NewLoadingPanel>();
    if (!panel) {
        eng::log::Error("template {} has no NewLoadingPanel", Name);
        object->SetActive(false);
        eng::Destroy(object);
        return nullptr;
    }
    return panel;
}

bool NewLoadingPanel::IsShow() {
    return Shown() != nullptr;
}

void NewLoadingPanel::OnAwake() {
    ShowProgressValue();
    // Update does nothing until BringUp sets this.
    IsRun = false;
    Listen(TapToStartObj, &NewLoadingPanel::OnClick);
}

void NewLoadingPanel::OnEnable() {
    RenderSettings();
    RestrictCameraToUI(true);
    RefreshTips();
}

void NewLoadingPanel::Start() {
    RenderSettings();
}

void NewLoadingPanel::OnDisable() {
    RestrictCameraToUI(false);
    RenderSettings();
}

void NewLoadingPanel::ShowProgressValue() {
    // Rounded down, so 0.996 still reads "99%" and "100%" appears only when the progress reaches
    // 1.
    if (ProgressText) ProgressText->text = std::to_string(static_cast<int>(std::floor(LoadProgress * 100.0f))) + "%";
    if (ProgressBar) ProgressBar->SetFillAmount(LoadProgress);
}

void NewLoadingPanel::RefreshTips() {
    const int language = UiText::CurrentLanguage();
    if (TipsList.empty() || TipLanguage != language) {
        TipLanguage = language;
        TipsList.clear();
        for (int i = 1; i <= kMaxTips; ++i) {
            const std::string key = "UI_Tips_" + std::to_string(i);
            std::string text = UiText::Get(key);
            // A key without a text comes back as the key itself, which marks the end of the list.
            // Keys must be numbered without gaps: if UI_Tips_4 is missing, UI_Tips_5 is not read.
            if (text == key) break;
            TipsList.push_back(std::move(text));
        }
    }
    if (TipsList.empty()) return;
    const int count = static_cast<int>(TipsList.size());
    // A tip is kept for a while across showings: one picked at time 12 stays until the clock
    // passes 17. The range test covers a list that became shorter after a language change, as the
    // index is used unchecked below.
    if (eng::Time::time() > ChangeTime || LastIndex < 0 || LastIndex >= count) {
        LastIndex = MathHelper::RandomInt(0, count);
        ChangeTime = eng::Time::time() + 5.0;
    }
    eng::log::Debug("Tips 3");
    if (TipsText) TipsText->text = TipsList[static_cast<std::size_t>(LastIndex)];
}

// With progress the value starts at 0.25, and Update takes the target from the scene load. Without
// it the value eases from 0.01 to 0.25 and waits there until Hide.
void NewLoadingPanel::BringUp(bool showProgress) {
    RestrictCameraToUI(true);
    if (TapToStartObj) TapToStartObj->SetActive(false);
    if (ProgressBarObj) ProgressBarObj->SetActive(true);
    if (showProgress) {
        LoadProgress = 0.25f;
        TargetProgress = 0.95f;
        Speed = 0.2f;
    } else {
        LoadProgress = 0.01f;
        TargetProgress = 0.25f;
        Speed = 1.0f;
    }
    ShowProgress = showProgress;
    // Only a first display; the next Update overwrites both with the real LoadProgress.
    if (ProgressText) ProgressText->text = "1%";
    if (ProgressBar) ProgressBar->SetFillAmount(0.01f);
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
    // Set after the activation: OnAwake clears this flag, so an awake triggered by SetActive would
    // otherwise leave the panel standing still.
    IsRun = true;
    // Calls off a Hide that is still filling the bar.
    WaitHide = false;
}

void NewLoadingPanel::ShowPicture(const std::shared_ptr<const eng::Template>& picture) {
    if (!picture) return;
    // The picture is placed beside the teaching picture when that has a parent, else directly
    // under the panel.
    eng::GameObject* parent = TeachingLoading && TeachingLoading->parent() ? TeachingLoading->parent() : &gameObject();
    if (eng::GameObject* copy = UiAssetLoader::InstantiateObject(*picture, parent)) copy->SetActive(true);
}

// The callback runs once the panel is up, and also when no panel could be created, so a caller
// waiting for it is not stuck. For a Random picture that must be loaded, it is handed to the
// routine and runs after the load.
void NewLoadingPanel::Show(LoadingType inType, bool showProgress, std::function<void()> inCallback) {
    NewLoadingPanel* panel = LiveOrNew();
    if (!panel) {
        eng::log::Error("no loading panel to show");
        if (inCallback) inCallback();
        return;
    }
    switch (inType) {
    case LoadingType::TeachingMode:
        if (panel->TeachingLoading) {
            panel->TeachingLoading->SetActive(true);
            panel->TeachingLoading->SetAsLastSibling();
        }
        panel->BringUp(showProgress);
        break;
    case LoadingType::Random: {
        if (panel->TeachingLoading) panel->TeachingLoading->SetActive(false);
        const std::string path = ClientServices::Current().Get<LoadingPictures>().RandomPath(SwitchText());
        // Captures nothing, so it converts to the plain function pointer CoShowRandom takes. The
        // picture is placed before BringUp shows the panel, and is moved into LoadingPrefab last
        // because ShowPicture still needs it. A null picture still brings up the panel and clears
        // the kept one.
        auto finish = [](NewLoadingPanel& p, std::shared_ptr<const eng::Template> picture, bool progress) {
            p.ShowPicture(picture);
            p.BringUp(progress);
            LoadingPrefab = std::move(picture);
        };
        if (path.empty()) {
            finish(*panel, nullptr, showProgress);
            break;
        }
        UiRoutineHost::Start(
            CoShowRandom(eng::Ref<NewLoadingPanel>(panel), path, showProgress, std::move(inCallback), finish));
        // Returns instead of breaking, because the callback has been moved into the routine and
        // must not be called below.
        return;
    }
    case LoadingType::None:
        if (LoadingPrefab) {
            if (panel->TeachingLoading) panel->TeachingLoading->SetActive(false);
            panel->ShowPicture(LoadingPrefab);
            panel->BringUp(showProgress);
            LoadingPrefab.reset();
        } else {
            panel->BringUp(showProgress);
        }
        break;
    }
    if (inCallback) inCallback();
}

// Does not hide at once: WaitHide keeps Update from resetting the target to the scene's progress,
// and Update deactivates the panel when the bar is nearly full. Without a live panel the callback
// is not called.
void NewLoadingPanel::Hide(std::function<void()> inCallback) {
    NewLoadingPanel* panel = Live();
    if (!panel) return;
    panel->HideCallback = std::move(inCallback);
    panel->TargetProgress = 1.0f;
    panel->Speed = 5.0f;
    panel->WaitHide = true;
}

void NewLoadingPanel::ShowTapPause(std::function<void()> inShowTapCallback) {
    NewLoadingPanel* panel = Live();
    if (!panel) {
        eng::log::Warning("tap-to-continue asked with no loading panel");
        return;
    }
    panel->_ShowTapCallback = std::move(inShowTapCallback);
    if (panel->TapToStartObj) panel->TapToStartObj->SetActive(true);
    if (panel->ProgressBarObj) panel->ProgressBarObj->SetActive(false);
    Pause(true);
    // A headless run has nobody to tap, so the configured answer calls Tap directly.
    if (HeadlessConfirm::For(TapAnswerName) == TapAnswer) panel->Tap();
}

void NewLoadingPanel::OnClick() {
    // Clicks count only while the tap prompt is showing.
    if (!TapToStartObj || !TapToStartObj->activeSelf()) return;
    Tap();
}

void NewLoadingPanel::Tap() {
    Pause(false);
    // The panel is held by reference because it may be destroyed during the fade; the fade-out is
    // started either way, so the screen does not stay covered.
    BlockUI::Fadein(10.0f, [self = Self()] {
        if (NewLoadingPanel* panel = self.Get()) {
            panel->gameObject().SetActive(false);
            // Taken out of the member before the call, so it runs once and may itself store a new
            // one through ShowTapPause.
            auto callback = std::move(panel->_ShowTapCallback);
            panel->_ShowTapCallback = nullptr;
            if (callback) callback();
        }
        BlockUI::Fadeout(10.0f, nullptr);
    });
}

void NewLoadingPanel::KeepBoxesInFront() {
    CanvasControl* main = CanvasControl::Instance();
    if (!main) return;
    CanvasControl* top = CanvasControl::TopCanva();
    const auto& slots = FrontSlotsOf(ClientServices::Current());
    // One cached reference per slot, at the same index as in the slot list.
    front_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& [name, lookup] = slots[i];
        if (!lookup) continue;
        // This slot is looked up anew each frame, and only under the top canvas. The others are
        // searched only while their cached reference is empty, first under the main canvas and
        // then under the top one.
        if (name == kServerSelectSlot) {
            front_[i].Reset(top ? lookup(top->gameObject()) : nullptr);
        } else if (!front_[i]) {
            eng::GameObject* found = lookup(main->gameObject());
            if (!found && top) found = lookup(top->gameObject());
            front_[i].Reset(found);
        }
        if (eng::GameObject* object = front_[i].Get()) object->SetAsLastSibling();
    }
}

void NewLoadingPanel::Update() {
    if (!IsRun) return;
    if (ShowProgress && !WaitHide) {
        const float scene = ClientServices::Current().Get<SceneLoadView>().Progress();
        // Maps scene progress onto the last three quarters of the bar: 0 gives 0.25, 0.5 gives
        // 0.625 and 1 gives 1.
        TargetProgress = scene * 0.75f + 0.25f;
    }
    // The share of the remaining gap closed this frame: with Speed 5 and a frame of 0.02 it is
    // 0.1. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(eng::Time::deltaTime() * Speed, 0.0f, 1.0f);
    LoadProgress += (TargetProgress - LoadProgress) * t;
    ShowProgressValue();
    gameObject().SetAsLastSibling();
    KeepBoxesInFront();
    // Easing closes only part of the gap each frame, so 0.99 counts as full. From 0.25 with a
    // share of 0.1, that takes 41 frames.
    if (WaitHide && LoadProgress >= 0.99f) {
        // The callback is taken out and the panel deactivated before the call, so a callback that
        // calls Show again does not have its new showing hidden.
        auto callback = std::move(HideCallback);
        HideCallback = nullptr;
        gameObject().SetActive(false);
        if (callback) callback();
    }
}

void LoadingGameHold::Default::Pause() {
    eng::Time::SetTimeScale(0.0f);
}

void LoadingGameHold::Default::Resume() {
    // Sets the scale to exactly 1 rather than restoring the value from before the pause.
    eng::Time::SetTimeScale(1.0f);
}

ENG_RECORD_DEFINE(NewLoadingPanel, ENG_FIELD(ShowProgress), ENG_FIELD(LoadProgress), ENG_FIELD(TargetProgress),
                  ENG_FIELD(Speed), ENG_LISTED_FIELDS(GC_NEW_LOADING_PANEL_FIELDS))

} // namespace Game
