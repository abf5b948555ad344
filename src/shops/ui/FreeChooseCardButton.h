#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;

// One card-type button of the card exchange: the type's name and the number of its cards held.
class FreeChooseCardButton final : public Panel<FreeChooseCardButton> {
public:
    // The card types; a card of a role type names it in its item row's EQUIP_ROLE, an all-role card has none.
    enum class FreeChooseCardType {
        Character_ALL = 0,
        Character_A = 3,
        Character_H = 4,
        Character_L = 5,
        Character_M = 6
    };

#define GC_FREE_CHOOSE_CARD_BUTTON_FIELDS(F)                                                                           \
    F(eng::Ref<eng::GameObject>, SelectObject)                                                                         \
    F(eng::Ref<eng::ui::Text>, Name, Count)                                                                            \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_FREE_CHOOSE_CARD_BUTTON_FIELDS)

    FreeChooseCardType ChooseType = FreeChooseCardType::Character_ALL;
    // The held cards of the button's type.
    std::vector<std::shared_ptr<ItemData>> CharacterCards;
    std::function<void(FreeChooseCardButton&)> onSelect;

    // The held free-choice cards of a type: for the all-role type those without a role, else those of its role.
    static std::vector<std::shared_ptr<ItemData>> HeldCards(FreeChooseCardType inType);
    // The role text a card of the type carries (empty for the all-role type).
    static std::string RoleOf(FreeChooseCardType inType);

    // Takes the cards of the type and names the button (the all-role and A types; others keep what they had).
    void SetData(FreeChooseCardType inType);
    void OnSelect();
    void ShowSelected(bool shown);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(FreeChooseCardButton)
ENG_REGISTER_COMPONENT(FreeChooseCardButton)

} // namespace Game
