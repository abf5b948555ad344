#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class LevelEventStaticData;

// The level-up notice on the top canvas: the new account level, the energy before and after the level's gift (only
// when the energy maximum changed), the battle points held against their maximum, and the role and equipment level
// limits of the old and the new level (each only when it changed). Rows whose condition fails keep the texts they
// had. The panel stays in front of panels opened after it.
class LevelUpCheckUIControl : public Panel<LevelUpCheckUIControl> {
public:
    static constexpr const char* Name = "UI/LevelUp/LevelUpCheckUIControl";

#define GC_LEVEL_UP_CHECK_UI_CONTROL_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, LevelText, APLvOld, APLvNew, BPLvOld, BPLvNew, RoleLimitLvOld, RoleLimitLvNew,          \
      EquipLimitLvOld, EquipLimitLvNew)                                                                                \
    /* Closes the notice. */                                                                                           \
    F(eng::Ref<eng::GameObject>, OKButton)
    ENG_DECLARE_FIELDS(GC_LEVEL_UP_CHECK_UI_CONTROL_FIELDS)

    std::shared_ptr<LevelEventStaticData> LastLevel;
    std::shared_ptr<LevelEventStaticData> NowLevel;

    // Opens the panel on the top canvas; once it is up, takes the two rows, activates it and fills it.
    static void ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                          std::shared_ptr<LevelEventStaticData> inNowLevel);
    // Fills the texts from LastLevel and the account's current level row; hides the panel without either.
    void Show();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override {
        Listen(OKButton, &LevelUpCheckUIControl::Hide);
    }
};
ENG_RECORD_DECLARE(LevelUpCheckUIControl)
ENG_REGISTER_COMPONENT(LevelUpCheckUIControl)

} // namespace Game
