#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace eng {

// The standard text of a span, "[-][d.]hh:mm:ss[.fffffff]": the days and a point from one day on, two digits each
// for the hours, minutes and seconds, and the seven-digit tick fraction only when it is not zero (90 minutes read
// "01:30:00", 25 hours "1.01:00:00").
std::string ToString(TimeSpan span);

} // namespace eng
