#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// The game-client executable of this build, started as a child process with its output in a file. The tests of
// the executable itself (its exit, its command line) run it this way: what they check happens when a process
// ends, after main returns.
class ClientProcess {
public:
    // The game-client beside the running test executable.
    static std::string Executable();

    // Starts it with the arguments; false (and the reason in Output()) when it cannot be started.
    bool Start(const std::vector<std::string>& arguments, const std::string& outputFile);
    // Sends the signal to the running child.
    void Signal(int signal) const;
    // Waits until the child has ended or the real-time deadline passes; its wait status, none on the deadline
    // (the child is then killed, so no test leaves one behind).
    std::optional<int> Wait(std::chrono::seconds deadline);
    // Everything the child wrote so far.
    std::string Output() const;

    ~ClientProcess();

private:
    pid_t pid_ = -1;
    std::string outputFile_;
};

// A sanitizer or runtime report in a child's output, or empty.
std::string SanitizerReport(const std::string& output);

} // namespace app_test
