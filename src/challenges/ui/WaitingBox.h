#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace Game {

// The matching wait box on the main canvas: the caller's title followed by a number counting down from 60 over the
// whole seconds since it opened (staying at 0), and a cancel button that runs the caller's action at most once.
// Hiding it from code (the lobby's back key) cancels it the same way.
class WaitingBox final : public Panel<WaitingBox> {
public:
    static constexpr const char* Name = "UI/PVP1V1/WaitingBox";
    static constexpr const char* UIName = Name;
    static constexpr int CountFrom = 60;

#define GC_WAITING_BOX_FIELDS(F)                                                                                       \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    F(eng::Ref<eng::ui::Button>, CancelButton)
    ENG_DECLARE_FIELDS(GC_WAITING_BOX_FIELDS)

    std::string TitleString;
    std::function<void()> Callback;
    // Device clock time when the box was shown.
    eng::DateTime StartTime;

    static void ShowPanel(const std::string& inTitle, std::function<void()> inCallback);
    // Cancels the box: its cancel action runs (once) and it hides.
    static void HidePanel();
    // A wait box under the main canvas is active.
    static bool IsShow();
    void OnCancel();
    // The running number: 60 less the whole seconds since StartTime, not below 0.
    int Remaining() const;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(WaitingBox)
ENG_REGISTER_COMPONENT(WaitingBox)

} // namespace Game
