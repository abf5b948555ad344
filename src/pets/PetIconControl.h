#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

class ItemStaticData;

// A pet's icon: the picture of the pet's item row. So far the picture; frames and stars land with the pet screens.
class PetIconControl final : public Panel<PetIconControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetIconControl";

    eng::Ref<eng::ui::Image> Icon;
    std::shared_ptr<Game::ItemStaticData> ItemRow;

    // Shows the row's icon; none clears it.
    void SetData(std::shared_ptr<Game::ItemStaticData> inRow);
};
ENG_RECORD(PetIconControl, ENG_FIELD(Icon))
ENG_REGISTER_COMPONENT(PetIconControl)

} // namespace Game
