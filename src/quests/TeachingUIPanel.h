#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class TeachingStaticData;

// The tutorial overlay on the top canvas, reused from one tutorial to the next: it shows a tutorial step by step
// in table order, marks it complete and tells the runner when it ends. Other screens read its instance (the
// lobby's back key leaves it alone; a tap on the 2D pet hides its pet dialog).
//
// So far the steps carry no focused element: a step advances through the overlay's own controls (OnNext), an
// Ignore step passes at once. A TimePause step freezes game time until the tutorial leaves it (another step, a
// pause, the end).
class TeachingUIPanel final : public Panel<TeachingUIPanel> {
public:
    static constexpr const char* Name = "UI/Teahcing/TeachingUIPanel";
    // The game time scale while a TimePause step shows.
    static constexpr float FrozenTimeScale = 0.0001f;

    // The panel while it exists, else null.
    static TeachingUIPanel* Instance();
    // Opens the overlay on the top canvas; the callback gets it, or null when it cannot be opened.
    static void ShowPanel(std::function<void(TeachingUIPanel*)> inCallback);

    eng::Ref<eng::GameObject> PetDilaog;

    // Starts the tutorial of this row (its first) from that step.
    void SetData(std::shared_ptr<TeachingStaticData> inRow);
    // The overlay's own continue controls: the next step, or the end after the last.
    void OnNext();
    // The runner's cover check: the step stops (game time runs again) until TeachPauseCancel shows it anew.
    void TeachPause();
    void TeachPauseCancel();

    // The tutorial shown; 0 before the first.
    int NowTeachingID = 0;
    // The step shown; null before SetData.
    const std::shared_ptr<TeachingStaticData>& NowTeachingStaticData() const { return _NowTeachingStaticData; }
    // Told the row of the step that ended the tutorial.
    std::function<void(std::shared_ptr<TeachingStaticData>)> onFinish;

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void ShowStep(std::shared_ptr<TeachingStaticData> inRow);
    void Next();
    void Finish();
    // Game time back to normal when a step froze it.
    void Unfreeze();
    void Save() const;

    std::shared_ptr<TeachingStaticData> _NowTeachingStaticData;
    bool _TimeFrozen = false;
};
ENG_RECORD_DECLARE(TeachingUIPanel)
ENG_REGISTER_COMPONENT(TeachingUIPanel)

} // namespace Game
