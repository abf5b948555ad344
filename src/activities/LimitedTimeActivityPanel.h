#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class ActivityStaticData;
class ItemData;

// The limited-time activity page. So far only what item lists inside it read: the activity on show and the
// player's activity-point record (none until known).
class LimitedTimeActivityPanel final : public eng::Component {
public:
    std::shared_ptr<ActivityStaticData> NowActivity;
    std::shared_ptr<ItemData> PointItemData;

    std::string_view TypeName() const override { return "LimitedTimeActivityPanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(LimitedTimeActivityPanel)

} // namespace Game
