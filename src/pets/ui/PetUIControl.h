#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class PetInfoUIControl;

// The pet hub ("UI/Pet/PetNewUIControl"): a frame whose mode toggles show either the pet info panel or the
// dispatch screen inside it. The hosted panels come from the registry asynchronously, so each is made active by
// the mode current when it arrives: one that arrives after the mode changed follows the new mode. The forging
// mode changes nothing that is shown (the forging screen opens on its own from the pet screen). The mode stays on
// the panel object between openings; nothing runs when the hub is made, shown or hidden. Main thread only.
class PetUIControl final : public Panel<PetUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetNewUIControl";
    enum class eMainMode { Info = 0, Dispatch = 1, Forging = 2 };

    // Told the pet the info panel switched to, when set.
    std::function<void(const std::string&)> onChangePet;
    eMainMode _MainMode = eMainMode::Info;

#define GC_PET_UI_CONTROL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Toggle>, InfoToggle, DispatchToggle, ForgingToggle)                                            \
    /* Reminder marks and a timer kept by the template; the hub does not drive them. */                                \
    F(eng::Ref<eng::GameObject>, PetSummonRemind, PetDispatchRemind)
    ENG_DECLARE_FIELDS(GC_PET_UI_CONTROL_FIELDS)
    float _UpdateTime = 0;

    // Opens the hub, pushes it on the lobby's panel history (the previous panel hidden) and calls back with it, or
    // with null when it cannot open.
    static void ShowPanel(std::function<void(PetUIControl*)> callback);
    // The hub from the registry without touching the panel history, or null.
    static void GetPanel(std::function<void(PetUIControl*)> callback);

    void SetMode(eMainMode mode);
    // The mode toggles: turning one on switches to its mode; turning one off does nothing.
    void OnPetInfo(bool on) {
        OnModeToggle(on, eMainMode::Info);
    }
    void OnDispatch(bool on) {
        OnModeToggle(on, eMainMode::Dispatch);
    }
    void OnForging(bool on) {
        OnModeToggle(on, eMainMode::Forging);
    }
    // Switches to the info mode and shows the pet in the info panel.
    void SetPetInfoData(const std::string& inPetID);
    void OnPetChange(const std::string& inPetID);
    // Hides the panel of the other mode when it is shown and brings in the panel of this mode.
    void RefreshPanel();
    void RefreshRemindUpgrade() {}

protected:
    void OnAwake() override;

private:
    void OnModeToggle(bool on, eMainMode mode);
    void RefreshInfo();
    void RefreshDispatch();
    // Puts the info panel under the hub in its information page, its pet changes reported to the hub.
    void Adopt(PetInfoUIControl& info);
};
ENG_RECORD_DECLARE(PetUIControl)
ENG_REGISTER_COMPONENT(PetUIControl)

} // namespace Game
