#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class PetData;

// The pet list that team screens embed: the pets it offers (only the player's own when IsOnlyOwnPet), the one
// shown as selected, and the callback that gets the pet the player taps. So far the state and the list of pets;
// the cells land with the pet screens.
class PetSelectListControl final : public Panel<PetSelectListControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetSelectListControl";

    bool IsOnlyOwnPet = true;
    // Gets the pet the player tapped.
    std::function<void(const PetData&)> onChangePetCallBack;

    // The pet shown as selected (empty: none).
    void SetSelect(const std::string& inPetID) { SelectPetID = inPetID; }
    // Refills the list from the player's pets.
    void Init();
    // The player tapped a pet of the list.
    void OnClickPet(const PetData& inPet) {
        if (onChangePetCallBack) onChangePetCallBack(inPet);
    }

    std::string SelectPetID;
    std::vector<std::shared_ptr<PetData>> Pets;
};
ENG_RECORD(PetSelectListControl, ENG_FIELD(IsOnlyOwnPet))
ENG_REGISTER_COMPONENT(PetSelectListControl)

} // namespace Game
