#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

class TeachingStaticData;

// The tutorial overlay (quests' TeachingUIPanel) as the tutorial runner drives it: the tutorial to show from a
// row, the end's callback, the cover pause, the step shown and its focused element.
class TeachingOverlay {
public:
    virtual ~TeachingOverlay() = default;

    // Starts the tutorial of this row (its first) from that step.
    virtual void SetData(std::shared_ptr<TeachingStaticData> inRow) = 0;
    // Told the row of the step that ended the tutorial.
    virtual void SetFinish(std::function<void(std::shared_ptr<TeachingStaticData>)> onFinish) = 0;
    // The step stops (game time runs again, the voice stops) until TeachPauseCancel shows it anew.
    virtual void TeachPause() = 0;
    virtual void TeachPauseCancel() = 0;
    // The step shown; null before SetData.
    virtual const std::shared_ptr<TeachingStaticData>& NowTeachingStaticData() const = 0;
    // The current step's element once found, else null.
    virtual eng::GameObject* GetFocus() const = 0;
};

// The tutorial overlay as the other folders' screens and models see it: whether it is there and shows, and the pet
// dialogue a tap on the 2D pet hides. A client service (ClientServices); RegisterQuestsScreens installs the
// overlay's answer. Main thread only.
class TeachingOverlayView {
public:
    static constexpr std::string_view ServiceName = "TeachingOverlayView";
    class Default;

    virtual ~TeachingOverlayView() = default;

    // The live overlay's object (shown or hidden: the canvas registry's, else the last that woke); null when none.
    virtual eng::GameObject* Live() const = 0;
    // Whether the live overlay shows (active and enabled).
    virtual bool Shown() const = 0;
    // Whether any overlay of the scene is active.
    virtual bool AnyActive() const = 0;
    // Whether the overlay shows on the top canvas (where the screens it points at are opened behind it).
    virtual bool ShownOnTopCanvas() const = 0;
    // Hides the live overlay's pet dialogue when it shows.
    virtual void HidePetDialog() = 0;
};

// No tutorial overlay: none is there, nothing shows.
class TeachingOverlayView::Default final : public TeachingOverlayView {
public:
    eng::GameObject* Live() const override { return nullptr; }
    bool Shown() const override { return false; }
    bool AnyActive() const override { return false; }
    bool ShownOnTopCanvas() const override { return false; }
    void HidePetDialog() override {}
};

} // namespace Game
