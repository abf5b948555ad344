#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "stage/BattleEvents.h"

namespace Game {
class BattleStageControl;
}

namespace app {

// Follows the first battle of a run, for its record or its replay. The stage entry is the end of the first frame
// after which a battle stage is up (where ClientApp seeds the random source again); from then on each frame is
// summarised (FrameSummary) while that stage is up. It also reads what the battle was fought on: the scene id, the
// design tables' version and the level design's name and version. Called between frames on the main thread.
class BattleTrack {
public:
    struct Step {
        bool entered = false;               // this frame ended with the stage entry
        std::optional<std::string> summary; // this frame was a battle frame
    };
    // After each frame.
    Step AfterFrame();

    bool Entered() const { return entryFrame_ >= 0; }
    // The frame the entry came after; -1 before.
    std::int64_t EntryFrame() const { return entryFrame_; }
    const std::string& Stage() const { return stage_; }
    const std::string& TablesVersion() const { return tablesVersion_; }
    const std::string& LevelDesign() const { return levelDesign_; }
    const std::string& LevelDesignVersion() const { return levelDesignVersion_; }

    // The design tables' version the run loaded (hex), or empty before they are in.
    static std::string CurrentTablesVersion();

private:
    // The level design's name and version, once the battle has made it.
    void NoteLevelDesign(const Game::BattleStageControl& stage);

    // The battle in play, as the battle's start and end tell it.
    std::shared_ptr<Game::BattleHold> battle_ = Game::BattleEvents::NewHold();
    eng::Ref<Game::BattleStageControl> stageControl_;
    bool ended_ = false;
    std::int64_t entryFrame_ = -1;
    std::string stage_;
    std::string tablesVersion_;
    std::string levelDesign_;
    std::string levelDesignVersion_;
};

} // namespace app
