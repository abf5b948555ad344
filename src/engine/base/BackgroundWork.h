#pragma once

namespace eng {

// Work on other threads whose result the game waits for: a design-table parse, a patch transfer, an unpacking.
// Each job holds a ticket from the moment the main thread starts it until its result is published. A run that
// steps its frames without the wall clock (game-client --fast) waits between frames until no ticket is held, so
// that a result reaches the game at a frame that depends only on the run, never on how fast the worker was.
// Any thread; process-wide.
class BackgroundWork {
public:
    BackgroundWork() = delete;

    // Counts one job as pending for as long as it lives (or until Release). Movable, not copyable.
    class Ticket {
    public:
        Ticket() = default;
        ~Ticket() { Release(); }
        Ticket(Ticket&& other) noexcept : held_(other.held_) { other.held_ = false; }
        Ticket& operator=(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

        // The job's result is published: it no longer counts. Once only; later calls do nothing.
        void Release();
        bool Held() const { return held_; }

    private:
        friend class BackgroundWork;
        explicit Ticket(bool held) : held_(held) {}
        bool held_ = false;
    };

    // A ticket for a job that starts now. Take it on the thread that starts the job, before it starts, so that no
    // frame can run between the start and the count.
    static Ticket Begin();
    // Jobs holding a ticket.
    static int Pending();
    // Blocks until no job holds a ticket or `seconds` of wall time have passed; whether none is left.
    static bool WaitIdle(double seconds);
};

} // namespace eng
