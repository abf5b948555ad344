/*
 * Notes a run while it happens and writes it out at the end, without changing what the run sees.
 * Attach puts a hook on the web requests that feeds Sent and Completed, Answers wraps the source
 * of headless answers, and AfterFrame copies what the battle track reports. All of them fill the
 * same record, stamped with the engine's frame count, and End completes and saves it. Attach has
 * to come before the first request, since only requests sent under the hook are noted.
 */
#include "app/BattleRecorder.h"

#include "app/AppOptions.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SteppedClock.h"
#include "engine/core/Time.h"
#include "engine/web/WebExchangeHook.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "progression/StageManager.h"

namespace app {

// The hook on the engine's web requests: notes, answers nothing.
class BattleRecorder::NotedExchanges final : public eng::WebExchangeHook {
public:
    explicit NotedExchanges(BattleRecorder& recorder) : recorder_(&recorder) {}
    // Makes both callbacks do nothing, so a hook still shared elsewhere cannot reach a destroyed
    // recorder.
    void Detach() { recorder_ = nullptr; }

    std::optional<Answer> OnSend(const eng::WebRequest& request) override {
        if (recorder_) recorder_->Sent(request);
        return std::nullopt;
    }
    void OnComplete(const eng::WebRequest& request, const Outcome& outcome) override {
        if (recorder_) recorder_->Completed(request, outcome.code, outcome.networkError, outcome.error, outcome.body);
    }

private:
    BattleRecorder* recorder_;
};

// The run's headless answers, each noted with its frame as it is given.
class BattleRecorder::NotedAnswers final : public Game::HeadlessConfirm {
public:
    // Keeps a reference to the recorder's own record, so the recorder must outlive this object.
    NotedAnswers(std::shared_ptr<Game::HeadlessConfirm> inner, BattleRecord& record)
        : inner_(std::move(inner)), record_(record) {}

    std::optional<std::string> Confirm(std::string_view panelName) const override {
        // Without an inner source the answer is none. It is noted all the same, because a replay
        // takes its answers by position and a skipped entry would shift the later ones.
        auto answer = inner_ ? inner_->Confirm(panelName) : std::nullopt;
        record_.inputs.push_back({eng::Time::frameCount(), std::string(panelName), answer});
        return answer;
    }

private:
    std::shared_ptr<Game::HeadlessConfirm> inner_;
    BattleRecord& record_;
};

// Seed and server are passed separately because the options may leave both open: no seed means one
// is drawn, an empty server means the embedded ones.
BattleRecorder::BattleRecorder(const AppOptions& options, std::uint64_t seed, std::string server, std::string path)
    : path_(std::move(path)) {
    record_.seed = seed;
    record_.autoFight = options.autoFight;
    record_.developer = options.developer;
    record_.answer = options.answer;
    record_.name = options.name;
    record_.until = options.until;
    record_.server = std::move(server);
}

BattleRecorder::~BattleRecorder() {
    if (hook_) hook_->Detach();
}

void BattleRecorder::Attach(eng::Engine& engine, eng::SteppedClock& clock) {
    record_.startUtcTicks = clock.StartUtc().ticks;
    record_.localOffsetMinutes = clock.LocalOffsetMinutes();
    hook_ = std::make_shared<NotedExchanges>(*this);
    engine.System<eng::WebRequestSystem>().SetHook(hook_);
}

std::shared_ptr<Game::HeadlessConfirm> BattleRecorder::Answers(std::shared_ptr<Game::HeadlessConfirm> commandLine) {
    return std::make_shared<NotedAnswers>(std::move(commandLine), record_);
}

void BattleRecorder::Sent(const eng::WebRequest& request) {
    BattleRecord::Exchange exchange;
    exchange.sent = eng::Time::frameCount();
    exchange.method = BattleRecord::MethodOf(request);
    exchange.url = request.Url();
    exchange.body = request.Body();
    // Only the first end or fail request after the stage entry is kept; later ones appear among
    // the exchanges alone. This has to run before the exchange is moved into the list below.
    if (track_.Entered() && !record_.stageEnd) {
        const std::string route = BattleRecord::RouteOf(exchange.body);
        if (route == Game::StageManager::EndGameRoute || route == Game::StageManager::FailGameLogRoute)
            record_.stageEnd =
                BattleRecord::StageEnd{exchange.sent, route, BattleRecord::WithoutSession(exchange.body)};
    }
    // The size before the push is the index the new exchange will get: with 3 noted, it is 3. An
    // index stays valid when the vector grows, where a pointer would not.
    inFlight_[&request] = record_.exchanges.size();
    record_.exchanges.push_back(std::move(exchange));
}

void BattleRecorder::Completed(const eng::WebRequest& request, long code, bool networkError, const std::string& error,
                               const std::string& reply) {
    auto it = inFlight_.find(&request);
    // A request that was not noted as sent, or has already completed, is ignored.
    if (it == inFlight_.end()) return;
    BattleRecord::Exchange& exchange = record_.exchanges[it->second];
    // Erased at once, since a later request may be allocated at the same address. An exchange that
    // never gets here keeps its done of -1.
    inFlight_.erase(it);
    exchange.done = eng::Time::frameCount();
    exchange.code = code;
    exchange.networkError = networkError;
    exchange.error = error;
    exchange.reply = reply;
}

std::optional<int> BattleRecorder::AfterFrame() {
    const BattleTrack::Step step = track_.AfterFrame();
    if (step.entered) {
        record_.entryFrame = track_.EntryFrame();
        record_.stage = track_.Stage();
        record_.tablesVersion = track_.TablesVersion();
    }
    if (step.summary) record_.frames.push_back(*step.summary);
    // A recorder has no reason of its own to stop the run.
    return std::nullopt;
}

int BattleRecorder::End(int code) {
    // A second call changes nothing and does not write the file again.
    if (ended_) return code;
    ended_ = true;
    record_.endFrame = eng::Time::frameCount();
    record_.exitCode = code;
    record_.levelDesign = track_.LevelDesign();
    record_.levelDesignVersion = track_.LevelDesignVersion();
    if (path_.empty()) return code;
    std::string error;
    if (!record_.Save(path_, error)) {
        eng::log::Error("record: {}", error);
        // A failed write turns 0 into 1, but an exit code that already tells of a failure, such as
        // 3, is kept.
        return code == 0 ? 1 : code;
    }
    eng::log::Info("record: {} exchanges, {} answers and {} battle frames written to {}", record_.exchanges.size(),
                   record_.inputs.size(), record_.frames.size(), path_);
    return code;
}

} // namespace app
