#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/core/ActiveInChildren.h"

namespace eng {
class Template;
}

namespace Game {

class ClientServices;

// The loading screen of scene changes, under the top canvas: a progress bar that follows the scene load, a tip
// that changes at most every 5 s of game time, a loading picture (drawn among those the feature switches allow,
// or the tutorial picture), and a tap-to-continue pause. While it shows, the boxes a player must still reach
// (input box, login panels, message box) are kept in front of it. The panel registry never destroys it when it
// clears a canvas; it ends with its canvas's scene.
class NewLoadingPanel final : public Panel<NewLoadingPanel> {
public:
    enum class LoadingType { None = 0, Random = 1, TeachingMode = 2 };
    static constexpr const char* Name = "UI/Loading/NewLoadingPanel";
    // The headless answer ("tap") with which a run taps through the tap-to-start prompt as a player would.
    static constexpr const char* TapAnswerName = "NewLoadingPanel";
    static constexpr const char* TapAnswer = "tap";

    // The language number of the cached tips, the tips, the tip on show, and the game time before which the tip
    // is not changed; kept for the process.
    static int TipLanguage;
    static std::vector<std::string> TipsList;
    static int LastIndex;
    static double ChangeTime;

    std::function<void()> _ShowTapCallback;
#define GC_NEW_LOADING_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, TeachingLoading, TapToStartObj, Tips)                                                 \
    F(eng::Ref<eng::ui::Text>, TipsText)                                                                               \
    F(eng::Ref<eng::GameObject>, ProgressBarObj)                                                                       \
    F(eng::Ref<eng::ui::Text>, ProgressText)                                                                           \
    F(eng::Ref<eng::ui::Image>, ProgressBar)
    ENG_DECLARE_FIELDS(GC_NEW_LOADING_PANEL_FIELDS)
    std::function<void()> HideCallback;
    bool IsRun = false;
    bool ShowProgress = true;
    bool WaitHide = false;
    float LoadProgress = 0.01f;
    float TargetProgress = 0.2f;
    float Speed = 1.0f;

    // What it needs of other parts of the client are services (core/ui/LoadingPanelLinks.h): the scene load its
    // bar follows (SceneLoadView), the game time and render settings it holds (LoadingGameHold), and the loading
    // pictures (LoadingPictures), drawn among those the account's switches allow (AccountView) and loaded through
    // the generic asset loader (UiAssetLoader::CoLoadTemplate).
    // The picture template chosen by the last Random show, kept for the next None show.
    static std::shared_ptr<const eng::Template> LoadingPrefab;
    // Finds an object to keep in front of the panel, searching under a canvas object (active objects only).
    using FrontLookup = std::function<eng::GameObject*(eng::GameObject& canvas)>;
    // Sets, on a set of client services, the lookup of one of the slots kept in front, in this order: "InputBox",
    // "AccountInfoListPanel", "ServerSelectPanel", "AccountSelectPanel", "LoginBulletinUIControl",
    // "FirstQualitySettingPanel", "MessageBoxControl". The input box and message box slots are filled by default;
    // the folders of the other panels set theirs in their install.
    static void SetFrontLookup(ClientServices& services, const std::string& slot, FrontLookup lookup);
    // The active object of a panel of type T under a canvas object, for a front lookup.
    template <class T> static eng::GameObject* FirstActive(eng::GameObject& canvas) {
        // Asked every frame while the panel is up: the canvas is walked only while such a panel is there.
        if (!eng::AnyActiveInChildren<T>(canvas)) return nullptr;
        T* found = canvas.GetComponentInChildren<T>(false);
        return found ? &found->gameObject() : nullptr;
    }

    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;

    // Whether the panel shows now (the live panel, shown or hidden, is Live()).
    static bool IsShow();
    // Brings the panel up with the picture of the type and calls inCallback once it shows; the first Show makes the
    // panel under the top canvas.
    static void Show(LoadingType inType, bool showProgress, std::function<void()> inCallback);
    // Runs the bar to the end, then hides the panel and calls inCallback. Nothing at all without a panel.
    static void Hide(std::function<void()> inCallback);
    // Replaces the bar by the tap-to-continue prompt and pauses game time.
    static void ShowTapPause(std::function<void()> inShowTapCallback);
    // The tap handler: continues when the prompt shows.
    void OnClick();

private:
    // The live panel, else one made under the top canvas (null when its template is missing).
    static NewLoadingPanel* LiveOrNew();
    // Leaves the prompt: the panel fades out behind the block, then the tap callback runs.
    void Tap();
    void BringUp(bool showProgress);
    void ShowPicture(const std::shared_ptr<const eng::Template>& picture);
    void RefreshTips();
    void KeepBoxesInFront();
    void ShowProgressValue();

    std::vector<eng::Ref<eng::GameObject>> front_;
};
ENG_RECORD_DECLARE(NewLoadingPanel)
ENG_REGISTER_COMPONENT(NewLoadingPanel)

} // namespace Game
