/*
 * Runs a recorded battle again and finds the first point where it departs from the record. Open
 * loads the record and overwrites the options with its own, so it has to be called before they are
 * used; Attach then sets the clock's start and hooks the web requests. During the run, requests
 * and headless answers are served from the record strictly in order, and each is checked as it is
 * served. AfterFrame compares the stage entry, the frame summaries and the level design, and ends
 * the run at the first difference. End checks that nothing was cut short and gives the exit code.
 */
#include "app/BattleReplayer.h"

#include <unistd.h>

#include <atomic>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SteppedClock.h"
#include "engine/core/Time.h"
#include "engine/web/WebExchangeHook.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// What a request is in a log line: its route, else its address.
std::string Named(const std::string& body, const std::string& url) {
    const std::string route = BattleRecord::RouteOf(body);
    return route.empty() ? eng::WebRequest::LoggedUrl(url) : route;
}

// Where two texts first differ, with a little of each around it.
std::string WhereTheyDiffer(const std::string& recorded, const std::string& replayed) {
    // Stops at the first unequal byte, or at the end of the shorter text when one is the beginning
    // of the other.
    std::size_t at = 0;
    while (at < recorded.size() && at < replayed.size() && recorded[at] == replayed[at])
        ++at;
    // Shows up to 40 bytes before the difference and 80 from it on: at byte 100 the excerpt covers
    // bytes 60 to 179, at byte 10 it starts at 0. As from never exceeds either length, substr
    // cannot throw.
    const std::size_t from = at > 40 ? at - 40 : 0;
    return fmt::format("from byte {}: recorded \"{}\", replayed \"{}\"", at, recorded.substr(from, 120),
                       replayed.substr(from, 120));
}

// Splits a frame summary at "; ", so "a; b" gives "a" and "b". An empty summary gives one empty
// part, and so does the end of a text that closes with the separator, which is why the loop runs
// while from equals the size.
std::vector<std::string> Fighters(const std::string& summary) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= summary.size()) {
        const std::size_t end = summary.find("; ", from);
        parts.push_back(summary.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    return parts;
}

// The first fighter whose summary differs.
std::string FirstFighterDifference(const std::string& recorded, const std::string& replayed) {
    const auto a = Fighters(recorded);
    const auto b = Fighters(replayed);
    // Runs to the end of the longer list, so a fighter present on one side only is reported
    // against "(none)".
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right) return fmt::format("fighter {}: recorded \"{}\", replayed \"{}\"", i + 1, left, right);
    }
    return "the same fighters";
}

// The process id keeps parallel processes apart, and the counter keeps replays within one process
// apart. A folder left by an earlier process with the same id is emptied first. Errors are not
// thrown; the path is returned either way.
fs::path FreshDataFolder() {
    static std::atomic<int> counter{0};
    const fs::path folder =
        fs::temp_directory_path() /
        fmt::format("game-client-replay-{}-{}", static_cast<long>(::getpid()), counter.fetch_add(1));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    return folder;
}

} // namespace

// Answers the run's network requests from the record; nothing leaves the process.
class BattleReplayer::RecordedExchanges final : public eng::WebExchangeHook {
public:
    explicit RecordedExchanges(BattleReplayer& replayer) : replayer_(&replayer) {}
    void Detach() { replayer_ = nullptr; }

    std::optional<Answer> OnSend(const eng::WebRequest& request) override {
        // A request the record cannot answer fails as a network error in the next frame.
        const std::int64_t next = eng::Time::frameCount() + 1;
        auto recorded = replayer_ ? replayer_->Answer(request) : std::nullopt;
        if (!recorded) return Answer{{0, true, "no such request in the record", {}}, next};
        // A request the record never saw answered is never answered here either.
        const std::int64_t frame = recorded->done >= 0 ? recorded->done : std::numeric_limits<std::int64_t>::max();
        return Answer{{recorded->code, recorded->networkError, recorded->error, recorded->reply}, frame};
    }
    // The outcome was already settled in OnSend, so completion brings nothing new.
    void OnComplete(const eng::WebRequest&, const Outcome&) override {}

private:
    BattleReplayer* replayer_;
};

// The record's headless answers, in order.
class BattleReplayer::RecordedAnswers final : public Game::HeadlessConfirm {
public:
    // Refers to the replayer, which must outlive it.
    explicit RecordedAnswers(BattleReplayer& replayer) : replayer_(replayer) {}
    std::optional<std::string> Confirm(std::string_view panelName) const override {
        return replayer_.AnswerFor(panelName);
    }

private:
    BattleReplayer& replayer_;
};

// Returns null, with the options untouched, when the record cannot be loaded. Otherwise the
// options are changed in place, so the caller has to go on with the same object.
std::unique_ptr<BattleReplayer> BattleReplayer::Open(AppOptions& options) {
    std::string error;
    auto record = BattleRecord::Load(options.replay, error);
    if (!record) {
        eng::log::Error("replay: {}", error);
        return nullptr;
    }
    eng::log::Info("replay: {}: seed {}, stage {}, {} exchanges, {} answers, {} battle frames", options.replay,
                   record->seed, record->stage.empty() ? "(none)" : record->stage, record->exchanges.size(),
                   record->inputs.size(), record->frames.size());
    options.fast = true;
    options.seed = record->seed;
    options.autoFight = record->autoFight;
    options.developer = record->developer;
    options.answer = record->answer;
    options.name = record->name;
    options.until = record->until;
    // The record's address: every request is answered here, none is sent there.
    options.server = record->server;
    // Cleared so that no patch settings of this command line mix with the recorded run. With no
    // fixed address, the patch server is the one named in the game server's list, and that list
    // comes from the record too.
    options.patchServer.clear();
    options.patches.clear();
    // Moves the record away, so everything the options need from it has to be taken before this
    // line.
    std::unique_ptr<BattleReplayer> replayer(new BattleReplayer(std::move(*record)));
    // Only a run without a data folder of its own gets a temporary one. A folder the caller named
    // is not stored in scratchData_, so the destructor does not delete it.
    if (options.dataDir.empty()) {
        replayer->scratchData_ = FreshDataFolder();
        options.dataDir = replayer->scratchData_.string();
    }
    return replayer;
}

BattleReplayer::BattleReplayer(BattleRecord record) : record_(std::move(record)) {}

BattleReplayer::~BattleReplayer() {
    // The hook is shared with the web request system and may outlive this object; detached, it
    // answers with a network error.
    if (hook_) hook_->Detach();
    if (!scratchData_.empty()) {
        std::error_code ec;
        fs::remove_all(scratchData_, ec);
    }
}

void BattleReplayer::Attach(eng::Engine& engine, eng::SteppedClock& clock) {
    // The run's dates have to start where the recorded ones did, or anything derived from them,
    // such as a date in a request body, would differ.
    clock.SetStart(eng::DateTime{record_.startUtcTicks, eng::DateTime::Kind::Utc}, record_.localOffsetMinutes);
    hook_ = std::make_shared<RecordedExchanges>(*this);
    engine.System<eng::WebRequestSystem>().SetHook(hook_);
}

// The command line's own answers are ignored; only those in the record count.
std::shared_ptr<Game::HeadlessConfirm> BattleReplayer::Answers(std::shared_ptr<Game::HeadlessConfirm>) {
    return std::make_shared<RecordedAnswers>(*this);
}

// Keeps the first difference only, since later ones are often just its consequences.
void BattleReplayer::Differs(std::string what) {
    if (!difference_) difference_ = std::move(what);
}

// Pairs requests by position: the third request sent is compared with the third exchange, whatever
// it asks for. A mismatch is noted, but the recorded reply is still returned, so the frame can
// finish before AfterFrame ends the run.
std::optional<BattleRecord::Exchange> BattleReplayer::Answer(const eng::WebRequest& request) {
    const std::int64_t frame = eng::Time::frameCount();
    const std::string name = Named(request.Body(), request.Url());
    if (nextExchange_ >= record_.exchanges.size()) {
        Differs(fmt::format("frame {}: the run sends {} {}, but the record has no more requests", frame,
                            BattleRecord::MethodOf(request), name));
        return std::nullopt;
    }
    const BattleRecord::Exchange& recorded = record_.exchanges[nextExchange_++];
    const std::string recordedName = Named(recorded.body, recorded.url);
    // The session is taken out of both bodies, as it may differ between matching runs.
    const std::string body = BattleRecord::WithoutSession(request.Body());
    const std::string recordedBody = BattleRecord::WithoutSession(recorded.body);
    // The tests go from coarse to fine: another request, then the right one in another frame, then
    // another body. The names are compared besides the address because different routes may share
    // one address.
    if (recorded.method != BattleRecord::MethodOf(request) || recorded.url != request.Url() || recordedName != name) {
        Differs(fmt::format("frame {}: the run sends {} {} where the record sent {} {} (frame {})", frame,
                            BattleRecord::MethodOf(request), name, recorded.method, recordedName, recorded.sent));
    } else if (recorded.sent != frame) {
        Differs(
            fmt::format("frame {}: the run sends {}, which the record sent in frame {}", frame, name, recorded.sent));
    } else if (recordedBody != body) {
        // Affects only the wording of the message, not the verdict.
        const bool stageEnd = record_.stageEnd && record_.stageEnd->frame == frame &&
                              record_.stageEnd->route == BattleRecord::RouteOf(request.Body());
        Differs(fmt::format("frame {}: {} the run sends {} differs from the record's, {}", frame,
                            stageEnd ? "the end-of-stage body" : "the body", name,
                            WhereTheyDiffer(recordedBody, body)));
    }
    return recorded;
}

// Works like Answer: entries are used in order, and a mismatch is noted while the recorded answer
// is still given. None can also be what was recorded, for a panel left to a player.
std::optional<std::string> BattleReplayer::AnswerFor(std::string_view panel) {
    const std::int64_t frame = eng::Time::frameCount();
    if (nextInput_ >= record_.inputs.size()) {
        Differs(fmt::format("frame {}: the run asks for an answer to {}, but the record has no more answers", frame,
                            panel));
        return std::nullopt;
    }
    const BattleRecord::Input& recorded = record_.inputs[nextInput_++];
    if (recorded.panel != panel || recorded.frame != frame)
        Differs(fmt::format("frame {}: the run asks for an answer to {}, where the record answered {} in frame {}",
                            frame, panel, recorded.panel, recorded.frame));
    return recorded.answer;
}

void BattleReplayer::CompareFrame(const std::string& summary) {
    // Counts frames past the record's end too. With 300 recorded frames the next one has index
    // 300, which fails the range test and is reported as battle frame 301.
    const std::size_t index = framesCompared_++;
    const std::int64_t frame = eng::Time::frameCount();
    if (index >= record_.frames.size()) {
        Differs(fmt::format("battle frame {} (frame {}) is past the record's last battle frame {}", index + 1, frame,
                            record_.frames.size()));
    } else if (record_.frames[index] != summary) {
        Differs(fmt::format("battle frame {} (frame {}) differs from the record: {}", index + 1, frame,
                            FirstFighterDifference(record_.frames[index], summary)));
    }
}

std::optional<int> BattleReplayer::AfterFrame() {
    const BattleTrack::Step step = track_.AfterFrame();
    if (step.entered) {
        // One difference is enough, so the tests form a chain, with the frame first. An empty
        // tables version in the record leaves nothing to compare.
        if (record_.entryFrame != track_.EntryFrame())
            Differs(fmt::format("the stage is entered after frame {}, in the record after frame {}",
                                track_.EntryFrame(), record_.entryFrame));
        else if (record_.stage != track_.Stage())
            Differs(fmt::format("frame {}: stage {} is entered, in the record stage {}", track_.EntryFrame(),
                                track_.Stage(), record_.stage));
        else if (!record_.tablesVersion.empty() && record_.tablesVersion != track_.TablesVersion())
            Differs(fmt::format("frame {}: the design tables are version {}, the record's {}", track_.EntryFrame(),
                                track_.TablesVersion(), record_.tablesVersion));
    }
    if (step.summary) CompareFrame(*step.summary);
    // The level design may become known later than the stage entry, so this waits for the track to
    // have a version and then compares once.
    if (!levelDesignCompared_ && !track_.LevelDesignVersion().empty()) {
        levelDesignCompared_ = true;
        if (!record_.levelDesignVersion.empty() &&
            (record_.levelDesign != track_.LevelDesign() || record_.levelDesignVersion != track_.LevelDesignVersion()))
            Differs(fmt::format("frame {}: the level design is {} version {}, the record's {} version {}",
                                eng::Time::frameCount(), track_.LevelDesign(), track_.LevelDesignVersion(),
                                record_.levelDesign, record_.levelDesignVersion));
    }
    // A matching run normally ends itself at endFrame. If the record ends after frame 500, being
    // here in frame 501 without a difference means the replay has outlived it.
    if (!difference_ && eng::Time::frameCount() > record_.endFrame) {
        // The record's run ended here by something a replay does not repeat (its time-out, an interrupt).
        eng::log::Info("replay: the record ends after frame {}; every frame up to it matched", record_.endFrame);
        // Set before End is called, because End reads it to allow for the extra frame.
        recordRanOut_ = true;
        return End(record_.exitCode);
    }
    // Comes after all of this frame's checks and also catches differences noted by Answer and
    // AfterFrame's helpers during the frame.
    if (difference_) return End(kDiffers);
    return std::nullopt;
}

int BattleReplayer::End(int code) {
    // AfterFrame may already have reported, so a later call only returns the verdict again,
    // without a second log line. A difference outweighs the code passed in.
    if (reported_) return difference_ ? kDiffers : code;
    const std::int64_t frame = eng::Time::frameCount();
    // When the record ran out, the end is noticed one frame late: for a record ending after frame
    // 500, frame 501 is then the expected one. Otherwise it has to be 500 exactly.
    const std::int64_t endFrame = record_.endFrame + (recordRanOut_ ? 1 : 0);
    if (!difference_ && (frame != endFrame || code != record_.exitCode))
        Differs(fmt::format("the run ends after frame {} (exit code {}), the record after frame {} (exit code {})",
                            frame, code, record_.endFrame, record_.exitCode));
    // Requests and battle frames the run never reached are differences too. These tests see only
    // shortfalls, as any excess was noted when it occurred.
    if (!difference_ && nextExchange_ < record_.exchanges.size())
        Differs(fmt::format("the run ends after frame {} with {} of the record's {} requests sent", frame,
                            nextExchange_, record_.exchanges.size()));
    if (!difference_ && framesCompared_ < record_.frames.size())
        Differs(fmt::format("the run ends after battle frame {} of the record's {}", framesCompared_,
                            record_.frames.size()));
    // Set only once the tests above have had their chance to add a difference, so that repeated
    // calls return the final verdict.
    reported_ = true;
    if (difference_) {
        eng::log::Error("replay: {}", *difference_);
        return kDiffers;
    }
    eng::log::Info("replay: the run matches the record: {} requests, {} answers and {} battle frames", nextExchange_,
                   nextInput_, framesCompared_);
    return code;
}

} // namespace app
