#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace eng {

// What every executable and tool of the project shares on its command line: one table of exit codes (each --help
// ends with it), --version, and a parse that turns every usage error into exit code 1 with a plain message.
class CommandLine {
public:
    // What was asked was done.
    static constexpr int Done = 0;
    // A usage error (an unknown option, a bad value), or a folder or file that cannot be used.
    static constexpr int Usage = 1;
    // The time allowed passed.
    static constexpr int TimedOut = 2;
    // Refused (by a server, by the rules, by the input), stopped (interrupted, or asked to quit) or unreachable.
    static constexpr int Refused = 3;

    // The table, as --help ends with it and docs/commands.md shows it.
    static std::string ExitCodeTable();

    // The project's version (the CMake project's) and the commit built ("<hash>", "<hash>-dirty" when the
    // checkout had changes, "unknown" outside a checkout).
    static const char* ProjectVersion();
    static const char* Commit();
    // The first line of the folder's "Version.txt" (the built-in content version in a resources folder, the
    // patched version in a data folder); none when it cannot be read or is empty.
    static std::optional<std::string> VersionIn(const std::string& folder);
    // The lines of --version: "<program> <project version>", "commit <commit>" and
    // "content <version> (<resources folder>)".
    static std::string VersionText(std::string_view program, const std::string& resourcesFolder);

    // Adds --version, which prints what `version` gives and exits 0, and ends every help (the subcommands' too)
    // with the exit-code table. Call it before Parse.
    static void Prepare(CLI::App& app, std::function<std::string()> version);
    // Parses; none when the program goes on, else the exit code to return: Done after --help or --version
    // (printed on standard output), Usage after a usage error (the program, the error and a pointer to --help
    // on standard error).
    static std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv);
    // For the server programs: catches SIGINT and SIGTERM from now on, so that a stop asked for before the wait
    // (say, right after the program printed its address) still ends it through the wait.
    static void CatchStopSignals();
    // Returns once the process is interrupted or asked to quit (SIGINT, SIGTERM); catches them if not yet caught.
    static void WaitForStopSignal();
};

} // namespace eng
