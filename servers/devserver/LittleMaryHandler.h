#pragma once

namespace devserver {

class DevRouteTable;

// The slot minigame ("LittleMaryHandler") on the event store. The seed table runs until 2099 with the client's
// default prices; the seed record is a 16-cell pool with the jackpot cell ("41") and one play made today. The
// account's pool is redrawn by the server (a shuffle of the seed pool by its seeded draws) once its redraw time has
// passed, or by "ResetRewardPool" for "ResetGold". "LittleMary" plays 1 or 10 times ("PlayTime"; anything else is
// "Error Data"): the price (the day's first play free, ten as nine), one cell per play by the seeded draws, its prize
// given, the jackpot cell paying a tenth of the jackpot, which every play raises by "PlayAddGold"; the score by
// "PlayScore"; the jackpot and its winners are the account's own.
class LittleMaryHandler {
public:
    static constexpr const char* Family = "LittleMaryHandler";
    // Where the account's jackpot and its winners are kept.
    static constexpr const char* JackpotFamily = "LittleMaryHandler.Jackpot";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
