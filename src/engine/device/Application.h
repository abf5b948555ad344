#pragma once

#include <string>
#include <string_view>

namespace eng::device {

// The application as the operating system sees it: quitting, being paused and resumed, handing an address to
// the system browser. Quitting never ends the process here: it raises a request (flag and exit code) that the
// frame loop reads and acts on, so that tests observe it. Called on the main thread.
class Application {
public:
    virtual ~Application() = default;

    // The application's package identifier as the operating system knows it ("com.example.game").
    virtual std::string Identifier() const = 0;

    // Hands an http or https address to the system browser. Any other address (no scheme, "file:", "javascript:",
    // custom schemes) is refused and logged. Returns whether the address was handed on.
    bool OpenUrl(const std::string& url);
    // An absolute http:// or https:// address with a host (scheme in any case).
    static bool IsWebAddress(std::string_view url);

    // Asks the application to quit. The first request's exit code is kept; later requests are logged and ignored.
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    // The host pausing or resuming the application (the phone going to the background, a test, a desktop window
    // losing focus): on a change, the current engine's components get their application pause notification.
    // Repeating the current state sends nothing.
    void SimulatePause(bool paused);
    bool IsPaused() const { return paused_; }

protected:
    // Receives only addresses that passed IsWebAddress.
    virtual void OpenInBrowser(const std::string& url) = 0;
    virtual void OnQuitRequested(int /*exitCode*/) {}

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
};

} // namespace eng::device
