#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// The rune screen, as far as the rune info panel calls it; the screen itself lands with the rune screen's work.
class RuneUIPanel final : public Panel<RuneUIPanel> {
public:
    static constexpr const char* Name = "UI/Runes/RuneUIPanel";

    void RefreshUI() {}
    void PlayEquipSound() {}
    void OnMosaicEnd() {}
    void PrepareAddExp(const std::shared_ptr<ItemData>& /*item*/) {}
};
ENG_RECORD(RuneUIPanel)
ENG_REGISTER_COMPONENT(RuneUIPanel)

} // namespace Game
