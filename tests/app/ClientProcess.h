#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

// One run of the game-client executable with its output (the log) captured in a file.
struct ClientRun {
    int exitCode = -1;     // -1: killed at the deadline, or it could not be started
    bool killed = false;
    std::string log;       // stdout and stderr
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
