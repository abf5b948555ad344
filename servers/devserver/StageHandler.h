#pragma once

namespace devserver {

class DevRouteTable;

// Single-player stage ends: the failure log ("StageHandler.FailGameLog") and the end of a story
// ("StageHandler.EndStory").
class StageHandler {
public:
    // The money a story's first completion gives.
    static constexpr int FirstStoryMoney = 100;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
