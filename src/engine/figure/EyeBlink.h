#pragma once

#include <string>
#include <vector>

namespace eng::figure {

class FigureModel;

// A blink cycle: the eyes stay open for the interval, then close, stay closed and open again, each phase in its
// own time. Writes the openness (1 open, 0 closed) into the model's eye parameters when applied.
class EyeBlink {
public:
    // Times in milliseconds; values below 0 count as 0.
    void SetInterval(int ms);
    void SetPhases(int closingMs, int closedMs, int openingMs);

    int IntervalMs() const { return intervalMs_; }
    int ClosingMs() const { return closingMs_; }
    int ClosedMs() const { return closedMs_; }
    int OpeningMs() const { return openingMs_; }

    // The openness at a time from the cycle's start.
    float OpennessAt(double ms) const;
    // Writes OpennessAt(ms) into each of `parameters` the model has.
    void Apply(FigureModel& model, double ms) const;

    std::vector<std::string> parameters{"EyeOpenL", "EyeOpenR"};

private:
    int intervalMs_ = 3000;
    int closingMs_ = 100;
    int closedMs_ = 100;
    int openingMs_ = 100;
};

} // namespace eng::figure
