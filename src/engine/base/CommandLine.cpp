/*
 * Builds the shared command-line behaviour on CLI11 and turns the outcome of a parse into the
 * project's own exit codes. A program calls Prepare, then Parse, which returns a code only when
 * the program should end. A server program can then wait on one process-wide flag that the signal
 * handler sets.
 */
#include "engine/base/CommandLine.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#ifndef GC_PROJECT_VERSION
#define GC_PROJECT_VERSION "0.0.0"
#endif

namespace eng {

namespace {

std::atomic<bool> g_stopSignal{false};
// Only stores to an atomic, since little else may be done inside a signal handler;
// WaitForStopSignal polls the flag instead of being woken.
void OnStopSignal(int) {
    g_stopSignal = true;
}

// Walks the whole subcommand tree. The accept-all filter matters: without one, CLI11 returns only
// the subcommands already parsed, and none are yet.
void EndHelpWithTable(CLI::App& app, const std::string& table) {
    app.footer(table + "\n");
    for (CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        EndHelpWithTable(*sub, table);
}

} // namespace

std::string CommandLine::ExitCodeTable() {
    return "Exit codes:\n"
           "  0  done\n"
           "  1  usage error, or a folder or file that cannot be used\n"
           "  2  time-out\n"
           "  3  refused, stopped or unreachable";
}

const char* CommandLine::ProjectVersion() {
    return GC_PROJECT_VERSION;
}

std::optional<std::string> CommandLine::VersionIn(const std::string& folder) {
    std::ifstream in(folder + "/Version.txt");
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    // Drops the carriage return of a CRLF line end and trailing blanks: "1.4 \r" gives "1.4", and
    // a line of blanks counts as no version.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    if (line.empty()) return std::nullopt;
    return line;
}

std::string CommandLine::VersionText(std::string_view program, const std::string& resourcesFolder) {
    const auto content = VersionIn(resourcesFolder);
    std::string text(program);
    text += " ";
    text += ProjectVersion();
    text += "\ncommit ";
    text += Commit();
    text += "\ncontent ";
    text += content ? *content : std::string("unknown");
    text += " (" + resourcesFolder + ")";
    return text;
}

void CommandLine::Prepare(CLI::App& app, std::function<std::string()> version) {
    app.set_version_flag("--version", std::move(version), "Print the version and exit");
    app.failure_message([](const CLI::App* top, const CLI::Error& error) {
        return top->get_name() + ": " + error.what() + "\nRun \"" + top->get_name() + " --help\" for the options.\n";
    });
}

std::optional<int> CommandLine::Parse(CLI::App& app, int argc, const char* const* argv) {
    // Runs at parse time, so subcommands added after Prepare get the table too.
    EndHelpWithTable(app, ExitCodeTable());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version are a normal end; every other parse error is a usage error.
        return app.exit(e, std::cout, std::cerr) == 0 ? Done : Usage;
    }
    return std::nullopt;
}

void CommandLine::CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void CommandLine::WaitForStopSignal() {
    CatchStopSignals();
    // The flag is never cleared, so a signal caught before this call ends the wait at once.
    while (!g_stopSignal)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace eng
