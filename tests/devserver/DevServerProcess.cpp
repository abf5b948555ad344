/*
 * Runs the devserver program as a child process, polls its output for the printed address and
 * turns its wait status into an exit code. RunDevServer puts these steps together for runs that
 * end by themselves.
 */
#include "DevServerProcess.h"

#include <signal.h>
#include <sys/wait.h>

#include <regex>
#include <thread>

namespace devserver_test {

std::optional<std::string> DevServerProcess::WaitForAddress(std::chrono::milliseconds deadline) {
    // The closing newline is required so that a half-written line, such as port 80 of 8080, is not
    // taken for the address.
    static const std::regex address(R"((?:^|\n)(127\.0\.0\.1:[0-9]+)\n)");
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
        std::smatch found;
        const std::string output = Output();
        if (std::regex_search(output, found, address)) return found[1].str();
        if (child_.Ended()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::optional<int> DevServerProcess::Interrupt(std::chrono::milliseconds deadline) {
    child_.Signal(SIGINT);
    return Wait(deadline);
}

std::optional<int> DevServerProcess::Wait(std::chrono::milliseconds deadline) {
    const auto status = child_.Wait(deadline);
    // A child ended by a signal has no exit code, so it yields none.
    if (status && WIFEXITED(*status)) return WEXITSTATUS(*status);
    return std::nullopt;
}

DevServerRun RunDevServer(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                          std::chrono::milliseconds deadline) {
    DevServerProcess process;
    DevServerRun run;
    // If the start fails, the exit code stays empty.
    if (process.Start(arguments, outputFile)) run.exitCode = process.Wait(deadline);
    run.output = process.Output();
    return run;
}

} // namespace devserver_test
