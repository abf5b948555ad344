/*
 * Moves a run's battle through three phases, one call per frame: waiting for a stage, following
 * it, and ended for good. The frame that finds the stage fixes the scene id and the tables'
 * version, and later frames give summaries. The level design is looked for on those later frames
 * until its name is known, and its version is a hash over the whole template tree, so a change in
 * any hashed value shows up as another version.
 */
#include "app/BattleTrack.h"

#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/FrameSummary.h"
#include "content/FileSystem.h"
#include "content/StaticDataControl.h"
#include "content/ThreadStaticDataControl.h"
#include "core/ClientServices.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace app {

namespace {

// FNV-1a, 64 bits, continued from `hash`.
class Digest {
public:
    // The closing zero byte keeps neighbouring strings apart: "ab" then "c" hashes differently
    // from "a" then "bc".
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 1099511628211ULL;
        }
        Add('\0');
    }
    void Add(char c) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ULL;
    }
    // Hashes the shortest text that reads back as the same float, so values that differ in the
    // last bit still count as different.
    void Add(float value) { Add(fmt::format("{}", value)); }
    std::string Hex() const { return fmt::format("{:016x}", hash_); }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

void AddNode(Digest& digest, const eng::Template::Node& node) {
    digest.Add(node.name);
    digest.Add(node.active ? '1' : '0');
    digest.Add(fmt::format("{} {}", node.layer, node.tag));
    for (const float v : {node.position.x, node.position.y, node.position.z, node.rotation.x, node.rotation.y,
                          node.rotation.z, node.rotation.w, node.scale.x, node.scale.y, node.scale.z})
        digest.Add(v);
    for (const auto& slot : node.components) {
        digest.Add(slot.typeName);
        digest.Add(slot.enabled ? '1' : '0');
        digest.Add(slot.fields ? slot.fields->dump() : std::string());
    }
    // The child count goes in before the children, so the same nodes nested differently give
    // another digest.
    digest.Add(fmt::format("{}", node.children.size()));
    for (const auto& child : node.children)
        AddNode(digest, child);
}

} // namespace

std::string BattleTrack::CurrentTablesVersion() {
    const Game::StaticDataControl* tables = Game::StaticDataControl::Existing();
    const auto& queue = tables ? tables->CurrentQueue() : nullptr;
    const std::uint64_t digest = queue ? queue->Digest() : 0;
    // A digest of 0 counts as no tables, the same as a missing control or queue.
    return digest ? fmt::format("{:016x}", digest) : std::string();
}

BattleTrack::Step BattleTrack::AfterFrame() {
    Step step;
    if (ended_) return step;
    Game::BattleStageControl* stage = battle_->Get();
    if (!Entered()) {
        if (!stage) return step;
        stageControl_.Reset(stage);
        entryFrame_ = eng::Time::frameCount();
        if (const auto level = Game::ClientServices::Current().Get<Game::StageEntry>().CurrentLevel())
            stage_ = level->SceneStaticID;
        tablesVersion_ = CurrentTablesVersion();
        step.entered = true;
        // The entry frame carries no summary: with entry after frame 100, the first one comes from
        // frame 101.
        return step;
    }
    // A second battle in the same run is not followed, since ended_ is never cleared.
    if (!stage || stage != stageControl_.Get()) {
        ended_ = true;
        return step;
    }
    if (levelDesign_.empty()) NoteLevelDesign(*stage);
    step.summary = FrameSummary::Of(*stage);
    return step;
}

void BattleTrack::NoteLevelDesign(const Game::BattleStageControl& stage) {
    if (!stage.LevelDesignControl) return;
    const std::string name = Game::ClientServices::Current().Get<Game::StageEntry>().LevelDesign();
    if (name.empty()) {
        // A non-empty placeholder also stops AfterFrame from asking again; the version stays
        // empty.
        levelDesign_ = "(the scene's own)";
        return;
    }
    levelDesign_ = name;
    // The battle has loaded it, so the template cache answers at once.
    Game::FileSystem* files = Game::FileSystem::Existing();
    if (!files) return;
    files->LoadGameObjectAsync("LevelDesign/" + name, [this](std::shared_ptr<const eng::Template> loaded) {
        if (!loaded) return;
        Digest digest;
        AddNode(digest, loaded->root());
        levelDesignVersion_ = digest.Hex();
    });
}

} // namespace app
