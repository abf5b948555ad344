/*
 * Filters addresses before they reach the platform's browser hook, and records quit and pause
 * requests. Quit and pause both store the new state first and only then notify, so code called
 * back sees the current state and a repeated request made from there ends early.
 */
#include "engine/device/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng::device {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test must come first: std::equal reads as many characters of the text as the
    // prefix has. The casts are needed because tolower is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool Application::IsWebAddress(std::string_view url) {
    // What is left after the scheme. If it is empty or starts with '/', '?' or '#', there is no
    // host.
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    // A host must follow; control characters and spaces never belong in an address handed to the system.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    // Scans the whole address, so a space or line break in the path or query refuses it too.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool Application::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::Warning("Refused to open \"{}\": only http and https addresses go to the browser", url);
        return false;
    }
    OpenInBrowser(url);
    return true;
}

void Application::Quit(int exitCode) {
    if (quitRequested_) {
        log::Info("Quit requested again (exit code {}); keeping exit code {}", exitCode, exitCode_);
        return;
    }
    quitRequested_ = true;
    exitCode_ = exitCode;
    log::Info("Application quit requested, exit code {}", exitCode);
    OnQuitRequested(exitCode);
}

void Application::SimulatePause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    log::Info("Application {}", paused ? "paused" : "resumed");
    // Without an engine the state still changes but nobody is told, and an engine started later
    // gets no notification from here.
    if (auto* engine = Engine::TryCurrent()) engine->SendApplicationPause(paused);
}

} // namespace eng::device
