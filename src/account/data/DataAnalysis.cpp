#include "account/data/DataAnalysis.h"

#include "core/RunState.h"

namespace Game {

DataAnalysis& DataAnalysis::Instance() {
    static DataAnalysis instance;
    // The counters belong to the run: a new run (RunState) starts them at zero.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&instance, [] { instance = DataAnalysis{}; });
    return instance;
}

ENG_RECORD_DEFINE(DataAnalysis, ENG_FIELD(AddPlayTime), ENG_FIELD(QuestUICount))

} // namespace Game
