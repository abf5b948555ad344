/*
 * Builds a line of text from a stage's registered fighters, reading the stage without changing it.
 * Positions become whole millimetres first, so the text holds no decimal fractions.
 */
#include "app/FrameSummary.h"

#include <cmath>

#include <fmt/format.h>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/data/StatusData.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"

namespace app {

namespace {

long long Millimetres(float metres) {
    // Widened before scaling, so the product is not rounded to float. Halves round away from zero,
    // and -0.0004 gives 0, never "-0".
    return std::llround(static_cast<double>(metres) * 1000.0);
}

} // namespace

std::string FrameSummary::Of(const Game::BattleStageControl& stage) {
    std::string line;
    for (const auto& entry : stage.CharacterMap.Entries()) {
        const Game::CharacterControl* fighter = entry.item.Get();
        // Skipped before the separator is added, so an empty reference leaves no stray "; ".
        if (!fighter) continue;
        if (!line.empty()) line += "; ";
        const eng::Vector3 at = fighter->transform().position();
        line += fmt::format("{} {},{},{}", entry.name, Millimetres(at.x), Millimetres(at.y), Millimetres(at.z));
        const Game::CharacterData* data = fighter->CharacterData.get();
        if (!data) {
            line += " no data";
            continue;
        }
        line += fmt::format(" hp {} [", data->NowHP());
        bool first = true;
        for (const auto& [stackType, status] : data->StatusMap) {
            if (!status) continue;
            line += fmt::format("{}{}x{}", first ? "" : ",", status->StatusStaticID, status->StackCount);
            // Cleared only after a status is written, so a leading null entry causes no comma.
            first = false;
        }
        line += "]";
    }
    return line;
}

} // namespace app
