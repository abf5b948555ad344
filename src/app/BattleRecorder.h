#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/BattleRecord.h"
#include "app/BattleRun.h"
#include "app/BattleTrack.h"

namespace eng {
class WebRequest;
}

namespace app {

struct AppOptions;

// Records a run for game-client --record FILE: every exchange with the game server with the frames it was sent
// in and answered at (a hook on the engine's web requests), every headless answer given (a wrapper of the run's
// answers), the stage entry and from it on each frame's summary and the end-of-stage body (BattleTrack). End
// writes FILE; a file that cannot be written is logged and a run that reached its point ends with exit code 1.
class BattleRecorder final : public BattleRun {
public:
    // `path` may be empty: the record is then only kept (Record()), as in-process tests read it.
    BattleRecorder(const AppOptions& options, std::uint64_t seed, std::string server, std::string path);
    ~BattleRecorder() override;

    void Attach(eng::Engine& engine, eng::SteppedClock& clock) override;
    std::shared_ptr<Game::HeadlessConfirm> Answers(std::shared_ptr<Game::HeadlessConfirm> commandLine) override;
    std::optional<int> AfterFrame() override;
    int End(int code) override;
    const BattleRecord& Record() const override { return record_; }

private:
    class NotedExchanges;
    class NotedAnswers;

    void Sent(const eng::WebRequest& request);
    void Completed(const eng::WebRequest& request, long code, bool networkError, const std::string& error,
                   const std::string& reply);

    BattleRecord record_;
    BattleTrack track_;
    std::string path_;
    // Exchanges in flight, by request.
    std::map<const eng::WebRequest*, std::size_t> inFlight_;
    std::shared_ptr<NotedExchanges> hook_;
    bool ended_ = false;
};

} // namespace app
