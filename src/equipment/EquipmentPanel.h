#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class GemAttrItem;
class ItemStaticData;

// The equipment screen, as far as its equipment info popup calls it in gem mode. The screen itself lands with
// its own modes.
class EquipmentPanel final : public Panel<EquipmentPanel> {
public:
    static constexpr const char* Name = "UI/TeamSet/EquipSetUIControl";

    // The popup took the gem of this item row out of the selected piece.
    void OnInfoRemoveGem(const std::shared_ptr<ItemStaticData>& /*inGemItem*/) {}
    // A gem hole row of the popup was tapped.
    void OnInfoGemSelect(GemAttrItem& /*inGemAttrItem*/) {}
};
ENG_RECORD(EquipmentPanel)
ENG_REGISTER_COMPONENT(EquipmentPanel)

} // namespace Game
