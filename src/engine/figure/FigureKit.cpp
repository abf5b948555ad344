/*
 * Keeps one process-wide flag that Init sets on its first call; further calls return without
 * logging again.
 */
#include "engine/figure/FigureKit.h"

#include "engine/base/Log.h"

namespace eng::figure {

namespace {
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
} // namespace

void FigureKit::Init() {
    if (Initialized()) return;
    Initialized() = true;
    log::Debug("figure kit ready");
}

bool FigureKit::IsInitialized() {
    return Initialized();
}

} // namespace eng::figure
