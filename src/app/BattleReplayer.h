#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/BattleRecord.h"
#include "app/BattleRun.h"
#include "app/BattleTrack.h"

namespace eng {
class WebRequest;
}

namespace app {

struct AppOptions;

// Fights a recorded run again for game-client --replay FILE, without servers: the run takes the record's seed,
// options, server address and start date, each request it sends is answered from the record at the frame the
// record had its answer (it must be the record's next request, sent in the same frame, with the same body, the
// session aside), each headless answer is the record's, and from the stage entry on each frame's summary is
// compared with the record's. The first difference ends the run with exit code 4 and a log line naming the
// frame; a replay that matches to the record's last frame ends as the record did. Without --data the run gets a
// fresh data folder of its own, removed at the end, as the record's own run must have started from one.
class BattleReplayer final : public BattleRun {
public:
    // Reads the record and sets the run's options from it; none (logged) when it cannot be read.
    static std::unique_ptr<BattleReplayer> Open(AppOptions& options);
    ~BattleReplayer() override;

    void Attach(eng::Engine& engine, eng::SteppedClock& clock) override;
    std::shared_ptr<Game::HeadlessConfirm> Answers(std::shared_ptr<Game::HeadlessConfirm> commandLine) override;
    std::optional<int> AfterFrame() override;
    int End(int code) override;
    const BattleRecord& Record() const override { return record_; }

    // The first difference found, or none.
    const std::optional<std::string>& Difference() const { return difference_; }

private:
    class RecordedExchanges;
    class RecordedAnswers;

    explicit BattleReplayer(BattleRecord record);

    // The record's answer to a request the run sends.
    std::optional<BattleRecord::Exchange> Answer(const eng::WebRequest& request);
    std::optional<std::string> AnswerFor(std::string_view panel);
    // Notes the first difference (later ones follow from it).
    void Differs(std::string what);
    void CompareFrame(const std::string& summary);

    BattleRecord record_;
    BattleTrack track_;
    std::size_t nextExchange_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t framesCompared_ = 0;
    bool levelDesignCompared_ = false;
    std::optional<std::string> difference_;
    bool reported_ = false;
    // The run went past the record's last frame without a difference.
    bool recordRanOut_ = false;
    std::shared_ptr<RecordedExchanges> hook_;
    // The fresh data folder made for the replay, removed at the end; empty with --data.
    std::filesystem::path scratchData_;
};

} // namespace app
