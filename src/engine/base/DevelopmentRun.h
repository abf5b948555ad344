#pragma once

namespace eng {

// Whether this run is a development run: the developer's own keys and shortcuts act only then. Off unless the
// client was started with the developer switch (game-client --developer). Thread-safe.
class DevelopmentRun {
public:
    DevelopmentRun() = delete;

    static bool IsOn();
    static void Set(bool on);

    // Sets the flag for a scope and puts the old value back at its end (tests).
    class Scoped {
    public:
        explicit Scoped(bool on) : old_(IsOn()) { Set(on); }
        ~Scoped() { Set(old_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        bool old_;
    };
};

} // namespace eng
