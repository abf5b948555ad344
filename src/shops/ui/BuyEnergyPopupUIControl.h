#pragma once

#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

// The purchase popups for energy and battle points: one component on two templates, on the top canvas. Each frame it
// shows when the next point comes and when the stock is full; the battle-point popup credits the points that come
// while it is open to the local record, as the lobby's top bar does. The offers are product cells in the templates.
class BuyEnergyPopupUIControl final : public Panel<BuyEnergyPopupUIControl> {
public:
    enum class Kind { None, Energy, BattlePoint };

    static constexpr const char* Name = "UI/Store/New/BuyEnergyPopupUIControl";
    static constexpr const char* BPName = "UI/Store/New/BuyBPPopupUIControl";

#define GC_BUY_ENERGY_POPUP_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, NextTimeText, FullTimeText)                                                             \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_BUY_ENERGY_POPUP_FIELDS)

    // True: the energy popup; false: the battle-point popup.
    bool NowTypeIsAP = true;

    // Opens the energy popup on the top canvas.
    static void ShowPanel();
    // Opens the battle-point popup on the top canvas.
    static void ShowBPPanel();

    // The popup asked for last and how many were asked for, in this run.
    static Kind LastShown() {
        return last_;
    }
    static int ShownCount() {
        return count_;
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // The texts of a running countdown and of a full stock.
    static std::string NextText(int seconds);
    static std::string FullText(int seconds);
    static std::string NextTextWhenFull();
    static std::string FullTextWhenFull();

protected:
    void OnAwake() override {
        Listen(CloseButton, &BuyEnergyPopupUIControl::Hide);
    }

private:
    static void Show(Kind kind, const char* templateName);
    void UpdateEnergy();
    void UpdateBattlePoints();
    void ShowFull();

    bool periodLogged_ = false;
    static inline Kind last_ = Kind::None;
    static inline int count_ = 0;
};
ENG_RECORD_DECLARE(BuyEnergyPopupUIControl)
ENG_REGISTER_COMPONENT(BuyEnergyPopupUIControl)

} // namespace Game
