#include "ClientProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app_test {

namespace fs = std::filesystem;

std::vector<std::string> ClientRun::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> ClientRun::LinesWith(const std::vector<std::string>& fragments) const {
    std::vector<std::string> found;
    for (const auto& line : Lines()) {
        if (std::all_of(fragments.begin(), fragments.end(),
                        [&](const std::string& f) { return line.find(f) != std::string::npos; }))
            found.push_back(line);
    }
    return found;
}

ClientRun RunClient(const std::vector<std::string>& args, const fs::path& scratch, double deadlineSeconds) {
    ClientRun run;
    const fs::path logFile = scratch / "client.log";
    std::vector<std::string> all{GC_GAME_CLIENT};
    all.insert(all.end(), args.begin(), args.end());
    if (std::find(args.begin(), args.end(), "--data") == args.end()) {
        all.push_back("--data");
        all.push_back((scratch / "data").string());
    }
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.log = std::string("could not start ") + argv[0];
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(deadlineSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return run;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!run.killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(logFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("gc-app-test-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace app_test
