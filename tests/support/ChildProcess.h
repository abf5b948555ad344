#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gc_test {

// An executable of this build started as a child process, its standard output and error in one file, for the tests
// of a program itself: what they check happens when a process runs and ends, after its main returns. A child still
// running when this goes is killed.
class ChildProcess {
public:
    // A file the build put beside the running test executable (another of its programs).
    static std::string Beside(const std::string& name);

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts the executable with the arguments; false (and the reason in Output()) when it cannot be started.
    bool Start(const std::string& executable, const std::vector<std::string>& arguments,
               const std::filesystem::path& outputFile);
    bool Running() const { return pid_ > 0; }
    // Sends the signal to the running child.
    void Signal(int signal) const;
    // Whether the child has ended (its wait status is then kept for Wait).
    bool Ended();
    // Waits until the child has ended or the real-time deadline passes; its wait status, none on the deadline
    // (the child is then killed, so no test leaves one behind).
    std::optional<int> Wait(std::chrono::milliseconds deadline);
    // Everything the child wrote so far.
    std::string Output() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path outputFile_;
};

} // namespace gc_test
