#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class LevelEventStaticData;

// The level-up panel. So far only opening it with the rows of the old and the new account level.
class LevelUpCheckUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/LevelUp/LevelUpCheckUIControl";

    std::shared_ptr<LevelEventStaticData> LastLevel;
    std::shared_ptr<LevelEventStaticData> NowLevel;

    // Opens the panel on the top canvas with the two rows.
    static void ShowPanel(std::shared_ptr<LevelEventStaticData> inLastLevel,
                          std::shared_ptr<LevelEventStaticData> inNowLevel);

    std::string_view TypeName() const override { return "LevelUpCheckUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(LevelUpCheckUIControl)

} // namespace Game
