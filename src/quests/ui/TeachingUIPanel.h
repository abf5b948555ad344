#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"
#include "quests/data/TeachingOverlay.h"

namespace Game {

class TeachingStaticData;

// The tutorial overlay on the top canvas, reused from one tutorial to the next: it shows a tutorial step by step
// in table order, marks it complete and tells the runner when it ends. The runner drives it as a TeachingOverlay;
// the other folders read it through TeachingOverlayView (the lobby's back key leaves it alone; a tap on the 2D pet
// hides its pet dialog).
//
// A step with a Focus waits (up to LoadTimeout real seconds) for its element, found by FocusTag or by hierarchy
// path, to be active; an Operating step then advances when the player presses that element. A step without one
// advances through the overlay's own controls (OnNext); an Ignore step passes at once. A TimePause step freezes
// game time until the tutorial leaves it (another step, a pause, the end).
class TeachingUIPanel final : public Panel<TeachingUIPanel>, public TeachingOverlay {
public:
    static constexpr const char* Name = "UI/Teahcing/TeachingUIPanel";
    // The game time scale while a TimePause step shows.
    static constexpr float FrozenTimeScale = 0.0001f;
    // Real seconds a step waits for its focused element before the tutorial ends.
    static constexpr float LoadTimeout = 3;
    // The title text of the summon banner that step 2 of tutorial 1 selects.
    static constexpr const char* SummonTabTitle = "UI_Store_Box_Title";
    // Real seconds a step shows before its Skip button may appear.
    static constexpr float SkipTimeUp = 4;

    // Opens the overlay on the top canvas; the callback gets it, or null when it cannot be opened.
    static void ShowPanel(std::function<void(TeachingUIPanel*)> inCallback);

    // The overlay's parts (bound by name in the template).
    // Shown once a step with a focused element has shown for SkipTimeUp; calls OnSkip.
    eng::Ref<eng::ui::Button> SkipButton;
    // The overlay's own continue control (OnNext), shown on a step without an element to press.
    eng::Ref<eng::ui::Button> NextButton;
    // The finger that points at the focused element.
    eng::Ref<eng::GameObject> FingerImage;
    // The four darkening bands around the focused element and the hole over it.
    eng::Ref<eng::GameObject> MaskObjects;
    eng::Ref<eng::GameObject> Mask1, Mask2, Mask3, Mask4, MaskCenter;
    // A whole-screen shade.
    eng::Ref<eng::GameObject> AlphaMask;
    // The pet's dialogue bubble and its text.
    eng::Ref<eng::GameObject> PetDilaog;
    eng::Ref<eng::ui::Text> PetDialogInfo;
    // The info box and its text.
    eng::Ref<eng::GameObject> InfoObject;
    eng::Ref<eng::ui::Text> Info;
    // The direction box and its text.
    eng::Ref<eng::GameObject> DirectionObject;
    eng::Ref<eng::ui::Text> DirectionText;
    // The highlight over the focused element.
    eng::Ref<eng::GameObject> FocusEffect;
    // In the newbie scene: the parts hidden between tutorials, and the button that skips the scene.
    std::vector<eng::Ref<eng::GameObject>> HideInS_1;
    eng::Ref<eng::ui::Button> SkipInS_1;
    // The object a Prefab step shows.
    eng::Ref<eng::GameObject> PrefabInstance;

    // Starts the tutorial of this row (its first) from that step.
    void SetData(std::shared_ptr<TeachingStaticData> inRow) override;
    // The overlay's own continue controls: the next step, or the end after the last.
    void OnNext();
    // A control of the focused element was pressed: advances when the name is the focused element's.
    void OnClick(const std::string& inName);
    // A toggle of the focused element changed: advances when it was switched on.
    void OnSelect(bool inOn);
    // Ends the tutorial because the step's element did not show (logged), saving it unless NoAutoSave.
    void StopAndSave(const std::string& inLog);
    // The Skip button: a Directions step advances; otherwise the focused element is pressed for the player (its
    // button clicked, or its toggle switched on, and its press controls pressed). The tutorial is then complete.
    void OnSkip();
    // The newbie scene's skip button: asks to leave the scene; yes plays the opening video (when the build
    // has one) and enters newbie scene "1".
    void OnSkipInS_1();
    // The runner's cover check: the step stops (game time runs again, the voice stops) until TeachPauseCancel
    // shows it anew.
    void TeachPause() override;
    void TeachPauseCancel() override;

    // The tutorial shown; 0 before the first.
    int NowTeachingID = 0;
    // The step shown; null before SetData.
    const std::shared_ptr<TeachingStaticData>& NowTeachingStaticData() const override { return _NowTeachingStaticData; }
    // The current step's element once found, else null.
    eng::GameObject* GetFocus() const override { return _FocusObject.Get(); }
    // Told the row of the step that ended the tutorial.
    std::function<void(std::shared_ptr<TeachingStaticData>)> onFinish;
    void SetFinish(std::function<void(std::shared_ptr<TeachingStaticData>)> inOnFinish) override {
        onFinish = std::move(inOnFinish);
    }

    void OnDestroy() override;
    bool WantsUpdate() const override { return true; }
    void Update() override;

protected:
    void OnAwake() override;

private:
    void ShowStep(std::shared_ptr<TeachingStaticData> inRow);
    // Selects the summon screen's banner titled SummonTabTitle, without showing the screen.
    static void SelectSummonTab();
    // Whether the step still waits (a battle camera animation, its element).
    bool Waiting() const { return _WaitingCamera || _Finding; }
    // Goes on with the step's waits; presents it once they are over, ends the tutorial when the element does
    // not show in time.
    void Proceed();
    // The step's element, active, or null.
    eng::GameObject* FindFocus() const;
    // The rest of the step once its element (if any) is there.
    void Present();
    void ApplyShowSettings(const TeachingStaticData& inRow);
    void LoadPrefab(const std::shared_ptr<TeachingStaticData>& inRow);
    // The finger, boxes and bands around the focused element, each frame.
    void PlaceAroundFocus();
    void ListenToFocus(eng::GameObject& inElement);
    void Unlisten();
    void Next();
    void Finish();
    // Game time back to normal when a step froze it.
    void Unfreeze();
    void Save() const { Save(NowTeachingID); }
    static void Save(int inTeachID);

    std::shared_ptr<TeachingStaticData> _NowTeachingStaticData;
    eng::Ref<eng::GameObject> _FocusObject;
    // Waiting for the step's element until _FindTimeoutTime (unscaled seconds).
    bool _Finding = false;
    // Waiting for the battle's camera animation to end before looking for the element.
    bool _WaitingCamera = false;
    double _FindTimeoutTime = 0;
    // Unscaled time from which the Skip button may show.
    double _SkipTime = 0;
    // Removes exactly the listeners the current step attached.
    std::vector<std::function<void()>> _Unlisten;
    bool _TimeFrozen = false;
};
ENG_RECORD_DECLARE(TeachingUIPanel)
ENG_REGISTER_COMPONENT(TeachingUIPanel)

} // namespace Game
