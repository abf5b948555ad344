/*
 * Writes each battle's start and end into the holds still alive, keeping both holds and battle
 * only weakly.
 */
#include "stage/BattleEvents.h"

#include "stage/BattleStageControl.h"

namespace Game {

std::vector<std::weak_ptr<BattleHold>>& BattleEvents::Holds() {
    static std::vector<std::weak_ptr<BattleHold>> holds;
    return holds;
}

eng::Ref<BattleStageControl>& BattleEvents::Running() {
    static eng::Ref<BattleStageControl> running;
    return running;
}

std::shared_ptr<BattleHold> BattleEvents::NewHold() {
    auto hold = std::make_shared<BattleHold>();
    hold->battle_ = Running();
    auto& holds = Holds();
    // Only this call removes expired entries; Begun and Ended just skip them.
    std::erase_if(holds, [](const std::weak_ptr<BattleHold>& held) { return held.expired(); });
    holds.push_back(hold);
    return hold;
}

void BattleEvents::Begun(BattleStageControl& battle) {
    Running().Reset(&battle);
    for (const auto& held : Holds())
        if (const auto hold = held.lock()) hold->battle_.Reset(&battle);
}

void BattleEvents::Ended(BattleStageControl& battle) {
    // The end of an older battle must not erase a newer one: once B has begun, Ended(A) leaves B
    // in place here and in the holds.
    if (Running().Get() == &battle) Running().Reset();
    for (const auto& held : Holds())
        if (const auto hold = held.lock(); hold && hold->battle_.Get() == &battle) hold->battle_.Reset();
}

} // namespace Game
