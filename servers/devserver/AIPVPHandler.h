#pragma once

namespace devserver {

class DevRouteTable;

// The stored-team fight routes: the ladder's opponent sets, the fights the server decides whole, the extra rewards
// after 3, 6 and 9 breaks, the saved order and the fight records.
class AIPVPHandler {
public:
    // The opponents of a set.
    static constexpr int SetSize = 9;
    // Game-clock seconds before a set may be reset again.
    static constexpr int ResetCoolDownSeconds = 3600;
    // The fight records kept, newest first.
    static constexpr int RecordsKept = 20;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
