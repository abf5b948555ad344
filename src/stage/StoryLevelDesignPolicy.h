#pragma once

#include <memory>
#include <string>

#include "stage/LevelDesignPolicy.h"

namespace Game {

class SceneData;
class SceneStaticData;

// The outcome of a story stage, which cannot be lost: every event completes it. Made with the level design, it
// takes the time limit away. The end of a story: a story seen before goes straight to its end screen (a pet story
// back to the lobby); a first completion is sent to the server first and shows its first-pass rewards.
class StoryLevelDesignPolicy : public LevelDesignPolicy {
public:
    explicit StoryLevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl);

    void OnTimeUp() override { OnWaveCompleted(); }
    void OnPlayerDead() override { OnWaveCompleted(); }
    void OnWaveFail(MissionComplateType /*inFailType*/) override { OnWaveCompleted(); }
    void OnWaveCompleted() override;

    // What one completion keeps: the scene row, the account's record of it, the reopen key and whether there is
    // no next scene.
    struct StoryEnd {
        std::shared_ptr<SceneStaticData> Row;
        std::shared_ptr<SceneData> Record;
        std::string UIFunction;
        bool IsNoNextScene = false;
    };
    // The reopen key of a story row: "PetStory-<id>" for a pet story; "NextStage-<next>" when the first next
    // scene exists under the feature switches, else "NextStage-<id>" with no next scene.
    static StoryEnd ChooseStoryEnd(std::shared_ptr<SceneStaticData> inRow);

private:
    static void EndStory();
    static void ShowStoryEndScreen(const StoryEnd& inEnd);
};

} // namespace Game
