#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The room-server region tester: a component of the persistent client object, made the first time the activity list
// shows an unlocked one-against-one entry. Pinging the regions' servers is not in the client yet: the region sent
// with room requests is the stored best region, 1 when none is stored.
class RoomIPTester final : public eng::Component {
public:
    static constexpr const char* RegionPingKey = "RegionPing";
    static constexpr const char* BsetRegionKey = "BestRegion";
    static constexpr const char* RefreshRegionDayKey = "RefreshRegionDay";

    // The tester, added to the client object on first use; null without a client object.
    static RoomIPTester* Instance();
    // The stored best region, 1 when none is stored.
    static int GetRegion();

    std::string_view TypeName() const override { return "RoomIPTester"; }

protected:
    void Start() override;
};

ENG_REGISTER_COMPONENT(RoomIPTester)

} // namespace Game
