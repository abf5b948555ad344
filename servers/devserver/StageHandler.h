#pragma once

namespace devserver {

class DevRouteTable;

// Single-player stages over the account's scene records: the end of a stage and a sweep, the failure log, the end
// of a story, the paid revive and daily-entry reset, the chapter star rewards, the record query and the GM scene
// commands.
class StageHandler {
public:
    // The money a story's first completion gives.
    static constexpr int FirstStoryMoney = 100;
    // The money one rewarded end of a stage gives, and one chapter star-reward step.
    static constexpr int EndGameMoney = 30;
    static constexpr int ClassStarMoney = 200;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
