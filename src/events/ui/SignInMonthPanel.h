#pragma once

#include <cstddef>
#include <memory>

#include "core/ui/PanelKit.h"

namespace eng::ui {
class RecyclingList;
class Text;
} // namespace eng::ui

namespace Game {

class EffectControl;
class SignInRecord_Month;
class SignInTable_Month;

// The monthly sign-in page of the event hub: a cell per day of the month, the catch-up price, the continuous
// days and their bonus, and an effect on the cell to claim today.
class SignInMonthPanel final : public Panel<SignInMonthPanel> {
public:
    static constexpr const char* Name = "UI/SignIn/SignInMonthPanel";

#define GC_SIGN_IN_MONTH_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate, SignInDisable)                                                          \
    F(eng::Ref<eng::ui::Text>, FillSignInCostGoldText, ContinuesSignInDayText, ContinuesSignInGoldText)                \
    F(eng::Ref<Game::EffectControl>, EffectPrefab)                                                                     \
    F(eng::Ref<eng::ui::Button>, FillButton)
    ENG_DECLARE_FIELDS(GC_SIGN_IN_MONTH_PANEL_FIELDS)

    eng::Ref<Game::EffectControl> _Effect;

    // Queries the table, then the record, then fills the list.
    void SetData();
    // The catch-up price, the continuous days, the limit mark and the effect.
    void RefreshInfo();
    void DisplayItem(eng::GameObject& cell, int index);
    // The catch-up button.
    void ReFillSignIn();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void Refill();
    // RefreshInfo, then the list again.
    void Redraw();
    // The table, then the record; the screen redraws once the record came.
    void OnTable(std::shared_ptr<SignInTable_Month> table);
    // The fill of a missed day: the table, the record and its checks, then the fill request.
    void OnFillTable(std::shared_ptr<SignInTable_Month> table);
    void OnFillRecord(std::size_t days, std::shared_ptr<SignInRecord_Month> record);
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(SignInMonthPanel)
ENG_REGISTER_COMPONENT(SignInMonthPanel)

} // namespace Game
