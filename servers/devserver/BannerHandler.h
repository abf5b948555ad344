#pragma once

namespace devserver {

class DevRouteTable;

// The lobby's banners of the demo. "BannerHandler.QueryBannerTable": four banners, in display order, with their own
// times and pictures: the summon screen (5 s), the limited-time activity (8 s), the co-operative rooms (3 s) and the
// store (4 s), each running from 2024 to the far future.
class BannerHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
