/*
 * Turns a time into an eye openness by wrapping it into one blink cycle and walking through the
 * phases in order, then writes that value to the model's parameters. It keeps no clock, so the
 * same time and settings give the same openness.
 */
#include "engine/figure/EyeBlink.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/FigureModel.h"

namespace eng::figure {

void EyeBlink::SetInterval(int ms) {
    intervalMs_ = std::max(ms, 0);
}

void EyeBlink::SetPhases(int closingMs, int closedMs, int openingMs) {
    closingMs_ = std::max(closingMs, 0);
    closedMs_ = std::max(closedMs, 0);
    openingMs_ = std::max(openingMs, 0);
}

float EyeBlink::OpennessAt(double ms) const {
    const double cycle = static_cast<double>(intervalMs_) + closingMs_ + closedMs_ + openingMs_;
    if (cycle <= 0 || !std::isfinite(ms)) return 1;
    // With the default times the cycle is 3300 ms: 6350 wraps to 3050, which is 50 ms into
    // closing, so the openness is 0.5.
    double t = std::fmod(std::max(ms, 0.0), cycle);
    if (t < intervalMs_) return 1;
    t -= intervalMs_;
    // A phase of 0 ms fails this test and is skipped, so there is no division by zero.
    if (t < closingMs_) return static_cast<float>(1 - t / closingMs_);
    t -= closingMs_;
    if (t < closedMs_) return 0;
    t -= closedMs_;
    return openingMs_ > 0 ? static_cast<float>(t / openingMs_) : 1;
}

void EyeBlink::Apply(FigureModel& model, double ms) const {
    const float openness = OpennessAt(ms);
    for (const std::string& parameter : parameters)
        model.SetParameter(parameter, openness);
}

} // namespace eng::figure
