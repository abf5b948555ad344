#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/PanelKit.h"
#include "core/widgets/CalculatorControl.h"

namespace Game {

// The make-count question of the forging screen: a title over a numeric keypad. OK answers the typed digits,
// Cancel answers none; either way the panel closes.
class PetGemInputNumberPanel final : public Panel<PetGemInputNumberPanel> {
public:
    static constexpr const char* Name = "UI/Pet/PetGemInputNumberPanel";
    using AnswerCallback = std::function<void(const std::optional<std::string>&)>;

#define GC_PET_GEM_INPUT_NUMBER_PANEL_FIELDS(F)                                                                        \
    F(eng::Ref<Game::CalculatorControl>, CalculatorControl)                                                            \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    F(eng::Ref<eng::GameObject>, OKKey, CancelKey)
    ENG_DECLARE_FIELDS(GC_PET_GEM_INPUT_NUMBER_PANEL_FIELDS)
    AnswerCallback Callback;

    // Opens the panel; once up it asks with the title and answers the callback.
    static void ShowPanel(const std::string& title, AnswerCallback callback);
    void OnConfirm();
    void OnCancel();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PetGemInputNumberPanel)
ENG_REGISTER_COMPONENT(PetGemInputNumberPanel)

} // namespace Game
