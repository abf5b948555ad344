/*
 * Runs the game-client executable as a child process for the tests and hands back its exit status
 * and log. Start spawns it with its output going to a file, Wait polls for its end and reaps it,
 * and Output reads the file, which outlasts the child. pid_ is positive while there is a child to
 * signal or reap, and Signal, Wait and the destructor all test that. RunClient joins these steps
 * into one run.
 */
#include "ClientProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ChildProcess.h"

namespace app_test {

namespace fs = std::filesystem;

std::string ClientProcess::Beside(const std::string& name) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / name).string();
}

std::string ClientProcess::Executable() {
    return Beside("game-client");
}

bool ClientProcess::Start(const std::vector<std::string>& arguments, const std::string& outputFile) {
    outputFile_ = outputFile;
    std::vector<std::string> all{Executable()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::string error;
    pid_ = gc_test::SpawnProcess(all, outputFile, outputFile, {}, {}, error);
    // The reason replaces the output file's content, so Output() returns it like a log.
    if (pid_ < 0) {
        std::ofstream(outputFile) << error << "\n";
        return false;
    }
    return true;
}

void ClientProcess::Signal(int signal) const {
    // The guard matters: kill with pid -1 would signal every process the user may signal.
    if (pid_ > 0) ::kill(pid_, signal);
}

std::optional<int> ClientProcess::Wait(std::chrono::milliseconds deadline) {
    if (pid_ <= 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        int status = 0;
        // With WNOHANG this returns 0 while the child still runs, so the loop can watch the
        // deadline.
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            // Once reaped, the pid may be given to another process, so it is forgotten at once.
            pid_ = -1;
            return status;
        }
        if (ended < 0 || std::chrono::steady_clock::now() > until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return std::nullopt;
}

std::string ClientProcess::Output() const {
    std::ifstream in(outputFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ClientProcess::~ClientProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string TestResources() {
    const char* folder = std::getenv("GC_RESOURCES");
    return folder ? folder : "resources";
}

std::string SanitizerReport(const std::string& output) {
    for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                               "WARNING: ThreadSanitizer", "Segmentation fault", "terminate called"}) {
        const auto at = output.find(marker);
        // Keeps up to 200 characters before the marker: a hit at 1000 starts the excerpt at 800, a
        // hit at 50 starts it at 0. Markers are tried in list order, not by position in the text.
        if (at != std::string::npos) return output.substr(at > 200 ? at - 200 : 0, 3000);
    }
    return {};
}

std::vector<std::string> ClientRun::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ClientRun::LinesWith(const std::vector<std::string>& fragments) const {
    std::vector<std::string> found;
    for (const auto& line : Lines()) {
        // An empty fragment list matches every line.
        if (std::all_of(fragments.begin(), fragments.end(),
                        [&](const std::string& f) { return line.find(f) != std::string::npos; }))
            found.push_back(line);
    }
    return found;
}

ClientRun RunClient(const std::vector<std::string>& args, const fs::path& scratch, double deadlineSeconds) {
    ClientRun run;
    std::vector<std::string> all = args;
    if (std::find(args.begin(), args.end(), "--data") == args.end()) {
        all.push_back("--data");
        all.push_back((scratch / "data").string());
    }
    ClientProcess process;
    if (!process.Start(all, (scratch / "client.log").string())) {
        run.log = process.Output();
        return run;
    }
    const auto status = process.Wait(std::chrono::milliseconds(static_cast<long long>(deadlineSeconds * 1000)));
    run.killed = !status;
    // A child ended by a signal leaves exitCode at -1 with killed false, which tells it from a
    // deadline.
    if (status && WIFEXITED(*status)) run.exitCode = WEXITSTATUS(*status);
    run.log = process.Output();
    return run;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("gc-app-test-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // Clears what an earlier process with the same pid may have left behind.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace app_test
