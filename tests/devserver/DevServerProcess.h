#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace devserver_test {

// The devserver executable of this build as a child process: the tests of the program itself (its command line,
// its exit codes, a server of its own answering a peer).
class DevServerProcess {
public:
    bool Start(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile) {
        return child_.Start(gc_test::BuildExecutable("devserver"), arguments, outputFile);
    }
    // The "127.0.0.1:<port>" line a serving child prints, once it is there (waiting on the wall clock); none when
    // the child ends first or the deadline passes.
    std::optional<std::string> WaitForAddress(std::chrono::milliseconds deadline);
    // Ends a serving child as an interrupt does; its exit code, or none (killed at the deadline, or by a signal).
    std::optional<int> Interrupt(std::chrono::milliseconds deadline);
    // Waits for the child's end; its exit code, or none.
    std::optional<int> Wait(std::chrono::milliseconds deadline);
    std::string Output() const { return child_.Output(); }

private:
    gc_test::ChildProcess child_;
};

// One whole run of the program that is expected to end by itself: its exit code (none: killed at the deadline or
// ended by a signal) and its output.
struct DevServerRun {
    std::optional<int> exitCode;
    std::string output;
};
DevServerRun RunDevServer(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                          std::chrono::milliseconds deadline = std::chrono::seconds(60));

} // namespace devserver_test
