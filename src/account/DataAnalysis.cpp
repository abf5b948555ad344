/*
 * Gives access to one shared instance, constructed on the first call.
 */
#include "account/DataAnalysis.h"

namespace Game {

DataAnalysis& DataAnalysis::Instance() {
    static DataAnalysis instance;
    return instance;
}

} // namespace Game
