#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class LevelEventStaticData;

// The level-up panel. So far only opening it with the rows of the old and the new account level.
class LevelUpCheckUIControl : public Panel<LevelUpCheckUIControl> {
public:
    static constexpr const char* Name = "UI/LevelUp/LevelUpCheckUIControl";

    std::shared_ptr<LevelEventStaticData> LastLevel;
    std::shared_ptr<LevelEventStaticData> NowLevel;

    // Opens the panel on the top canvas with the two rows.
    static void ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                          std::shared_ptr<LevelEventStaticData> inNowLevel);
};
ENG_RECORD(LevelUpCheckUIControl)
ENG_REGISTER_COMPONENT(LevelUpCheckUIControl)

} // namespace Game
