#include "quests/TeachingControl.h"

#include "engine/base/Log.h"

namespace Game {

void TeachingControl::StartTeach(int inTeachID) {
    eng::log::Info("StartTeach[{}]", inTeachID);
}

} // namespace Game
