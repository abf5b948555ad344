#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// The game-client executable of this build, started as a child process with its output (the log) in a file. The
// tests of the executable itself (its exit, its command line, its runs) use it: what they check happens when a
// process ends, after main returns.
class ClientProcess {
public:
    // The game-client beside the running test executable, and a file or folder the build put beside it (the
    // demo patches, the packaged set).
    static std::string Executable();
    static std::string Beside(const std::string& name);

    // Starts it with the arguments; false (and the reason in Output()) when it cannot be started.
    bool Start(const std::vector<std::string>& arguments, const std::string& outputFile);
    // Sends the signal to the running child.
    void Signal(int signal) const;
    // Waits until the child has ended or the real-time deadline passes; its wait status, none on the deadline
    // (the child is then killed, so no test leaves one behind).
    std::optional<int> Wait(std::chrono::milliseconds deadline);
    // Everything the child wrote so far.
    std::string Output() const;

    ~ClientProcess();

private:
    pid_t pid_ = -1;
    std::string outputFile_;
};

// The resources folder the tests run with (CTest sets GC_RESOURCES; "resources" otherwise).
std::string TestResources();

// A sanitizer or runtime report in a child's output, or empty.
std::string SanitizerReport(const std::string& output);

// One whole run of the executable.
struct ClientRun {
    int exitCode = -1; // -1: killed at the deadline, ended by a signal, or it could not be started
    bool killed = false;
    std::string log; // stdout and stderr
    std::vector<std::string> Lines() const;
    // The lines containing every one of the fragments.
    std::vector<std::string> LinesWith(const std::vector<std::string>& fragments) const;
};

// Runs game-client with these arguments and waits for it, on the wall clock, until `deadlineSeconds` pass; then
// it is killed. A fresh data folder of its own is made under `scratch` unless the arguments name one.
ClientRun RunClient(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                    double deadlineSeconds = 120);

// A fresh, empty folder under the system's temporary folder, removed by the destructor.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace app_test
