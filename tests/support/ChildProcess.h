#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gc_test {

// One whole run of an executable or script of the build, its standard output and standard error kept apart.
struct ProcessRun {
    int exitCode = -1; // -1: killed at the deadline, ended by a signal, or it could not be started
    bool killed = false;
    std::string out;
    std::string err;
    std::chrono::duration<double> took{};
    // What a failed expectation shows: the command, how it ended and both outputs.
    std::string Describe() const;
    std::string command;
};

// Starts argv[0] (a path) with argv, standard input empty, standard output into `outFile` and standard error into
// `errFile` (the same file when the two are equal), in `workingFolder` when one is given, with extra environment
// entries ("NAME=value") added to the test's own. The child's id, or -1 with the reason in `error`.
pid_t SpawnProcess(const std::vector<std::string>& argv, const std::string& outFile, const std::string& errFile,
                   const std::filesystem::path& workingFolder, const std::vector<std::string>& environment,
                   std::string& error);

// Runs the program (a path) with the arguments, in `workingFolder` when one is given, standard input empty, and
// waits on the wall clock until it ends or `deadlineSeconds` pass (it is then killed). Extra environment entries
// ("NAME=value") are added to the test's own.
ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                      double deadlineSeconds = 60, const std::filesystem::path& workingFolder = {},
                      const std::vector<std::string>& environment = {});

// An executable the build put beside the running test executable.
std::string BuildExecutable(const std::string& name);

// An executable of this build started as a child process that runs until it is stopped (a server), its standard
// output and error in one file: for the tests of a program itself, what happens when a process runs and ends. A
// child still running when this goes is killed.
class ChildProcess {
public:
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
