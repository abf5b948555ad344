#pragma once

// The run's resets are core's (core/RunState.h), so that core's and the request layer's stores register theirs
// too; the content layer and the folders above it include them by this name.
#include "core/RunState.h"
