/*
 * Starts child processes with their output sent to files, and reaps them on every path that ends
 * them. RunProcess and ChildProcess::Start both go through SpawnProcess; the first blocks until
 * the child ends or is killed, the second leaves it running for the caller to poll. A positive
 * pid_ means a child that has not been reaped yet, and it is set to -1 once that happens outside
 * the destructor.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace gc_test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string ProcessRun::Describe() const {
    return command + "\nexit " + std::to_string(exitCode) + (killed ? " (killed at the deadline)" : "") +
           "\n--- standard output:\n" + out + "\n--- standard error:\n" + err;
}

std::string BuildExecutable(const std::string& name) {
    std::error_code ec;
    return (fs::read_symlink("/proc/self/exe", ec).parent_path() / name).string();
}

pid_t SpawnProcess(const std::vector<std::string>& arguments, const std::string& outFile, const std::string& errFile,
                   const fs::path& workingFolder, const std::vector<std::string>& environment, std::string& error) {
    std::vector<std::string> all = arguments;
    std::vector<char*> argv;
    for (auto& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStorage;
    for (char** entry = environ; *entry != nullptr; ++entry)
        envStorage.emplace_back(*entry);
    envStorage.insert(envStorage.end(), environment.begin(), environment.end());
    // Pointers are taken only after the last insertion, because a growing vector moves its strings
    // and would leave earlier pointers dangling. Both string vectors must then stay unchanged
    // until posix_spawn returns.
    std::vector<char*> envp;
    for (auto& entry : envStorage)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // With one shared file, standard error duplicates the descriptor opened for standard output,
    // so both use one write position. Opening the file twice would give two positions, and the
    // streams would overwrite each other.
    if (errFile == outFile) {
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string folder = workingFolder.string();
    // File actions run in the order they were added, so relative output paths are resolved before
    // the change of folder.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and it does not search PATH.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        error = "cannot start " + arguments.front() + ": " + std::strerror(failed);
        return -1;
    }
    return pid;
}

ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments, double deadlineSeconds,
                      const fs::path& workingFolder, const std::vector<std::string>& environment) {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at the same time and the counter separates
    // runs within one, for example gc-process-4711-0.out and then gc-process-4711-1.out.
    const fs::path base = fs::temp_directory_path() /
                          ("gc-process-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    const std::string outFile = base.string() + ".out";
    const std::string errFile = base.string() + ".err";
    ProcessRun run;
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    for (const auto& argument : all)
        run.command += (run.command.empty() ? "" : " ") + argument;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = SpawnProcess(all, outFile, errFile, workingFolder, environment, run.err);
    // A failed start returns with exitCode -1, killed false and the reason in err.
    if (pid < 0) return run;
    const auto until = started + std::chrono::duration<double>(deadlineSeconds);
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 || std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.took = std::chrono::steady_clock::now() - started;
    if (!run.killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    std::error_code ec;
    fs::remove(outFile, ec);
    fs::remove(errFile, ec);
    return run;
}

ChildProcess::~ChildProcess() {
    // The guard matters beyond saving a call: kill with -1 would signal every process the user may
    // signal, and with 0 the test's own process group.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool ChildProcess::Start(const std::string& executable, const std::vector<std::string>& arguments,
                         const fs::path& outputFile) {
    outputFile_ = outputFile;
    status_.reset();
    std::vector<std::string> all{executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::string error;
    pid_ = SpawnProcess(all, outputFile.string(), outputFile.string(), {}, {}, error);
    if (pid_ > 0) return true;
    std::ofstream(outputFile) << error << "\n";
    return false;
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
}

bool ChildProcess::Ended() {
    if (pid_ <= 0) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // The wait has reaped the child, so the system may give its id to another process; forgetting
    // it here keeps later signals from reaching a stranger.
    pid_ = -1;
    status_ = status;
    return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!Ended()) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // This is the raw wait status, to be read with WIFEXITED and WEXITSTATUS: on Linux an exit
    // code of 3 arrives as 768. It is empty if no child was started.
    return status_;
}

std::string ChildProcess::Output() const {
    return ReadWhole(outputFile_);
}

} // namespace gc_test
