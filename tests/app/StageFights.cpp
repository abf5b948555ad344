/*
 * Runs whole fights of the client inside the test process and compares what they recorded.
 * FightStage::For prepares a copy of the resources in which scene 1 uses the wanted level design,
 * and packs it. FightInProcess steps a client over that copy until the run ends or enough battle
 * frames are recorded, and FirstDifference puts the first mismatch of two records into words. A
 * run changes the process-wide folders, so fights have to follow one another, with the folders
 * reset before the next stage is copied.
 */
#include "StageFights.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "app/ClientApp.h"
#include "engine/base/Folders.h"

namespace app_test {

namespace fs = std::filesystem;

namespace {

std::string ShellQuoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A table row's cells; a trailing separator gives a last empty cell.
std::vector<std::string> SplitCells(const std::string& line, char separator) {
    std::vector<std::string> out;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, separator);)
        out.push_back(cell);
    // getline yields "1" and "a" for "1,a," and then stops. Without the added cell, a row whose
    // last column is blank would look too short to have that column.
    if (!line.empty() && line.back() == separator) out.emplace_back();
    return out;
}

// Sets the LevelDesign column of SCENE row 1 (scene id 1).
bool FightFirstSceneOn(const fs::path& resources, const std::string& levelDesign, std::string& error) {
    const fs::path table = resources / "StaticData" / "SCENE.txt";
    std::ifstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto cells = [](const std::string& line) { return SplitCells(line, ','); };
    if (lines.size() < 2) {
        error = table.string() + " has no rows";
        return false;
    }
    const auto header = cells(lines[0]);
    // A missing column gives header.size(). The length check in the loop then leaves a row no
    // longer than the header untouched, and the error below is reported.
    const auto column = std::find(header.begin(), header.end(), "LevelDesign") - header.begin();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto row = cells(lines[i]);
        if (row.empty() || row[0] != "1") continue;
        if (static_cast<std::size_t>(column) >= row.size()) break;
        row[static_cast<std::size_t>(column)] = levelDesign;
        std::string joined;
        for (std::size_t c = 0; c < row.size(); ++c)
            joined += (c ? "," : "") + row[c];
        lines[i] = joined;
        std::ofstream out(table, std::ios::trunc);
        for (const auto& line : lines)
            out << line << '\n';
        return static_cast<bool>(out);
    }
    error = table.string() + " has no scene 1 with a LevelDesign column";
    return false;
}

// Lives in a static of FightStage::For, so the copies stay on disk for the whole run of the
// process and are removed when it exits normally.
struct StageStore {
    std::map<std::string, std::unique_ptr<FightStage>> stages;
    ~StageStore() {
        for (auto& [name, stage] : stages) {
            std::error_code ec;
            fs::remove_all(stage->root, ec);
        }
    }
};

} // namespace

// Builds a stage on the first request and returns the same one afterwards, so many seeds share one
// copy and one packing. The pointer stays valid because the map holds the stage by unique_ptr. A
// failed build is not stored: the next call clears the folder and tries again. The process id in
// the folder name keeps test processes running side by side apart.
const FightStage* FightStage::For(const std::string& levelDesign, std::string& error) {
    static StageStore store;
    if (auto it = store.stages.find(levelDesign); it != store.stages.end()) return it->second.get();
    auto stage = std::make_unique<FightStage>();
    stage->levelDesign = levelDesign;
    stage->root = fs::temp_directory_path() / fmt::format("gc-fight-{}-{}", static_cast<long>(getpid()), levelDesign);
    stage->resources = stage->root / "resources";
    stage->streaming = stage->root / "streaming";
    std::error_code ec;
    fs::remove_all(stage->root, ec);
    fs::create_directories(stage->root, ec);
    // Each call overwrites ec, so the check below sees the copy's result; a root that could not be
    // created makes the copy fail as well.
    fs::copy(eng::Folders::Resources(), stage->resources, fs::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy the resources: " + ec.message();
        return nullptr;
    }
    if (!FightFirstSceneOn(stage->resources, levelDesign, error)) return nullptr;
    // Packing comes after the table edit, so the packages are made from the same files the client
    // will read. The tool is expected beside the test executable, and its output lands in pack.log
    // under the stage's root.
    const fs::path tool = fs::path(eng::Folders::ExecutableDir()) / "gc-pack";
    const std::string command = ShellQuoted(tool) + " " + ShellQuoted(stage->resources) + " " +
                                ShellQuoted(stage->streaming / "assetbundle") + " --map " +
                                ShellQuoted(stage->resources / "AssetPackages.json") + " --only-mapped > " +
                                ShellQuoted(stage->root / "pack.log") + " 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "the pack tool failed: " + command;
        return nullptr;
    }
    return store.stages.emplace(levelDesign, std::move(stage)).first->second.get();
}

FightOutcome FightInProcess(const FightStage& stage, const Fight& fight) {
    static std::atomic<int> counter{0};
    // A new data folder for each run keeps files saved by one fight out of the next. The counter
    // is per process, so processes fighting at once need different roots; SameSeedSecondProcess
    // uses the scratch folder as its own.
    const fs::path data = stage.root / fmt::format("data-{}", counter.fetch_add(1));
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);

    app::AppOptions options;
    options.server = fight.server;
    options.resourcesDir = stage.resources.string();
    options.streamingDir = stage.streaming.string();
    options.dataDir = data.string();
    options.until = "result";
    options.autoFight = true;
    options.fast = true;
    options.seed = fight.seed;
    options.record = (data / "record.json").string();
    options.timeoutSeconds = 120;
    options.logLevel = "error";

    FightOutcome outcome;
    {
        app::ClientApp client(std::move(options));
        client.Start();
        // With battleFrames at 400 the loop stops after the step that brings the record to 400
        // frames, and exitCode stays empty unless that same step ended the run. With 0 it goes on
        // until Step returns an exit code.
        while (!outcome.exitCode) {
            outcome.exitCode = client.Step();
            const app::BattleRecord* record = client.Record();
            if (fight.battleFrames && record && record->frames.size() >= fight.battleFrames) break;
        }
        // Copied while the client is alive, so the outcome does not depend on it. The client is
        // destroyed at the end of this block, before the folders are reset and its data folder is
        // deleted.
        if (const app::BattleRecord* record = client.Record()) outcome.record = *record;
    }
    // The run set the folders to the stage's copy; the next one copies the build's own.
    eng::Folders::Reset();
    fs::remove_all(data, ec);
    return outcome;
}

// Returns an empty string when the records agree. The checks go from the setup of a run through
// its requests and answers to the battle frames, so a difference in an earlier group is named
// before the frames it may have changed. A nonzero `frames` limits the comparison to that many
// battle frames; 0 compares the whole fights, including how they ended.
std::string FirstDifference(const app::BattleRecord& a, const app::BattleRecord& b, std::size_t frames) {
    if (a.seed != b.seed) return fmt::format("seeds {} and {}", a.seed, b.seed);
    if (a.entryFrame != b.entryFrame)
        return fmt::format("the stage entered after frames {} and {}", a.entryFrame, b.entryFrame);
    if (a.stage != b.stage) return fmt::format("stages {} and {}", a.stage, b.stage);
    if (a.tablesVersion != b.tablesVersion)
        return fmt::format("design tables {} and {}", a.tablesVersion, b.tablesVersion);
    std::size_t count = std::min(a.frames.size(), b.frames.size());
    if (frames) count = std::min(count, frames);
    // A record shorter than asked for counts as a difference, even if the frames it has all match.
    if (frames && (a.frames.size() < frames || b.frames.size() < frames))
        return fmt::format("{} and {} battle frames, {} wanted", a.frames.size(), b.frames.size(), frames);
    // What both runs sent up to the last frame compared.
    const std::int64_t last = a.entryFrame + static_cast<std::int64_t>(count);
    // Entering after frame 100 and comparing 400 battle frames makes `last` 500. Requests sent
    // later are left out, as they belong to a part of the fight that is not compared.
    auto sentBy = [last](const app::BattleRecord& r) {
        std::vector<const app::BattleRecord::Exchange*> sent;
        for (const auto& e : r.exchanges)
            if (e.sent <= last) sent.push_back(&e);
        return sent;
    };
    const auto sentA = sentBy(a);
    const auto sentB = sentBy(b);
    // Runs to the longer list, so with 5 and 6 requests the shared 5 are compared first, and the
    // counts are reported only if those agree.
    for (std::size_t i = 0; i < sentA.size() || i < sentB.size(); ++i) {
        if (i >= sentA.size() || i >= sentB.size())
            return fmt::format("{} and {} requests up to frame {}", sentA.size(), sentB.size(), last);
        const auto& x = *sentA[i];
        const auto& y = *sentB[i];
        const std::string bodyX = app::BattleRecord::WithoutSession(x.body);
        const std::string bodyY = app::BattleRecord::WithoutSession(y.body);
        if (x.sent != y.sent || x.done != y.done || bodyX != bodyY)
            return fmt::format(
                "request {}: {} sent in frame {} answered in {}, and {} sent in frame {} answered in {}{}", i + 1,
                app::BattleRecord::RouteOf(x.body), x.sent, x.done, app::BattleRecord::RouteOf(y.body), y.sent, y.done,
                bodyX == bodyY ? "" : "; bodies differ:\n" + bodyX + "\n" + bodyY);
    }
    for (std::size_t i = 0; i < a.inputs.size() && i < b.inputs.size(); ++i) {
        const auto& x = a.inputs[i];
        const auto& y = b.inputs[i];
        // Relies on inputs being in frame order: the first one past the last compared frame ends
        // the check.
        if (x.frame > last || y.frame > last) break;
        if (x.frame != y.frame || x.panel != y.panel || x.answer != y.answer)
            return fmt::format("answer {}: {} in frame {}, and {} in frame {}", i + 1, x.panel, x.frame, y.panel,
                               y.frame);
    }
    // Battle frame 1 is the client frame after the entry: with entryFrame 100, i = 4 is reported
    // as battle frame 5 (frame 105).
    for (std::size_t i = 0; i < count; ++i)
        if (a.frames[i] != b.frames[i])
            return fmt::format("battle frame {} (frame {}):\n{}\n{}", i + 1, a.entryFrame + 1 + static_cast<long>(i),
                               a.frames[i], b.frames[i]);
    if (!frames) {
        if (a.frames.size() != b.frames.size())
            return fmt::format("{} and {} battle frames", a.frames.size(), b.frames.size());
        if (a.stageEnd.has_value() != b.stageEnd.has_value()) return "one run ended its stage, the other not";
        if (a.stageEnd && (a.stageEnd->frame != b.stageEnd->frame || a.stageEnd->body != b.stageEnd->body))
            return fmt::format("the end of the stage: frame {}, {}\nand frame {}, {}", a.stageEnd->frame,
                               a.stageEnd->body, b.stageEnd->frame, b.stageEnd->body);
    }
    return {};
}

// Collects the level designs named in the scene table and keeps those whose file mentions
// "MonsterBornControl". The set drops duplicates and sorts the names, which lets
// SameSeedStagesTest compare the result directly with the keys of its map.
std::vector<std::string> FightLevelDesigns() {
    const fs::path resources = eng::Folders::Resources();
    std::ifstream table(resources / "StaticData" / "SCENE.txt");
    std::string header;
    std::getline(table, header);
    const auto columns = SplitCells(header, ',');
    const auto column = [&columns](const std::string& name) {
        // A missing column gives columns.size(), which the size checks below skip for rows no
        // longer than the header.
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    const std::size_t single = column("LevelDesign");
    const std::size_t random = column("RandomLevelDesigns");
    std::set<std::string> named;
    for (std::string line; std::getline(table, line);) {
        const auto row = SplitCells(line, ',');
        if (single < row.size() && !row[single].empty()) named.insert(row[single]);
        // This column can hold several names joined by '-': "A-B" adds A and B.
        if (random < row.size())
            for (const auto& name : SplitCells(row[random], '-'))
                if (!name.empty()) named.insert(name);
    }
    std::vector<std::string> fights;
    for (const auto& name : named) {
        std::ifstream in(resources / "LevelDesign" / (name + ".json"));
        std::ostringstream text;
        text << in.rdbuf();
        // A plain text search, without parsing the JSON. A file that cannot be opened gives empty
        // text, so its level design is left out.
        if (text.str().find("\"MonsterBornControl\"") != std::string::npos) fights.push_back(name);
    }
    return fights;
}

} // namespace app_test
