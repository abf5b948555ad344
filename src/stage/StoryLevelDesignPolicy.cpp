/*
 * Ends a story stage once its wave is completed. It first works out where the player goes next, as
 * a function string handed to StageEntry. A story that already has a star goes straight to its end
 * screen or the lobby; otherwise the end is sent to the server, and the reply leads to the reward
 * and then to the same exits. The callbacks run later, so they hold copies of what they need and
 * not this policy.
 */
#include "stage/StoryLevelDesignPolicy.h"

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"
#include "stage/TeachingHooks.h"

namespace Game {

namespace {

constexpr const char* FirstStoryTitleKey = "UI_MsgBox_FirstStory";

bool IsPetStory(const SceneStaticData& row) {
    return row.Type() == SceneStaticData::eType::PetStory;
}

void BackLobby(const std::string& inUIFunction) {
    ClientServices::Current().Get<StageEntry>().BackToLobby(inUIFunction, nullptr);
}

} // namespace

StoryLevelDesignPolicy::StoryLevelDesignPolicy(Game::LevelDesignControl* inLevelDesignControl)
    : LevelDesignPolicy(inLevelDesignControl) {
    // A limit of 0 means the stage gets no countdown.
    if (inLevelDesignControl) inLevelDesignControl->LimitTime = 0;
}

void StoryLevelDesignPolicy::OnWaveCompleted() {
    if (Game::LevelDesignControl* design = LevelDesignControl.Get()) design->SetEndGame();
    EndStory();
}

// Works out the exit and fetches the account's record of the scene, which stays empty without an
// account. Pet story P1 gives "PetStory-P1"; another story S1 followed by S2 gives "NextStage-S2".
StoryLevelDesignPolicy::StoryEnd StoryLevelDesignPolicy::ChooseStoryEnd(std::shared_ptr<SceneStaticData> inRow) {
    StoryEnd end;
    end.Row = std::move(inRow);
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    if (account) end.Record = account->GetSceneData(end.Row->ID);
    if (IsPetStory(*end.Row)) {
        end.UIFunction = "PetStory-" + end.Row->ID;
        return end;
    }
    const std::string next = end.Row->NextIDs().front();
    if (!next.empty() && SceneStaticData::GetStaticData(next, client ? client->VersionControlManager() : nullptr)) {
        end.UIFunction = "NextStage-" + next;
    } else {
        // With no next scene, or one that has no row, the string names the story itself and the
        // flag reduces the end screen to a single button.
        end.UIFunction = "NextStage-" + end.Row->ID;
        end.IsNoNextScene = true;
    }
    return end;
}

void StoryLevelDesignPolicy::EndStory() {
    const auto info = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    const auto row = info ? info->StaticData() : nullptr;
    // Without a row there is no scene to record, so an empty reward is shown and closing it
    // returns to the lobby.
    if (!row) {
        ClientServices::Current().Get<StageOutcomes>().ShowStoryReward(LocalizationText::Get(FirstStoryTitleKey), {},
                                                                       [] { BackLobby(""); });
        return;
    }
    if (!row->IsStory()) return;
    const StoryEnd end = ChooseStoryEnd(row);
    // A story that already has a star is not sent again and gives no first reward.
    if (end.Record && end.Record->Star() >= 1) {
        if (IsPetStory(*row))
            BackLobby(end.UIFunction);
        else
            ShowStoryEndScreen(end);
        return;
    }
    BattleStageControl* stage = BattleStageControl::Instance();
    const bool sent = ClientServices::Current().Get<StageOutcomes>().EndStory(
        row->ID, stage && stage->IsSkipDrama,
        [end](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            // A failed request still leads out of the stage: confirming the message returns to the
            // lobby.
            if (error || !result) {
                MessageBoxControl::ShowMessage(
                    LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_MsgBox_NetError"),
                    [end](MessageBoxControl::eMessageBoxResult) { BackLobby(end.UIFunction); }, true, false);
                return;
            }
            ClientServices::Current().Get<StageOutcomes>().ShowStoryReward(
                LocalizationText::Get(FirstStoryTitleKey), result->FirstPassItemList, [end] {
                    // A pet story has no end screen, so closing the reward goes directly to the
                    // lobby.
                    if (IsPetStory(*end.Row)) {
                        BackLobby(end.UIFunction);
                        return;
                    }
                    ClientServices::Current().Get<TeachingHooks>().StartBattleTeachings();
                    ShowStoryEndScreen(end);
                });
        });
    // When nothing was sent, the callback never runs, so the way back has to be taken here or the
    // player would stay in the finished stage.
    if (!sent) {
        eng::log::Error("story end: no stage manager to send the end of story {}", row->ID);
        BackLobby(end.UIFunction);
    }
}

void StoryLevelDesignPolicy::ShowStoryEndScreen(const StoryEnd& inEnd) {
    // Copied because the button is pressed after this call has returned, when inEnd may no longer
    // exist.
    const std::string function = inEnd.UIFunction;
    ClientServices::Current().Get<StageOutcomes>().ShowStoryEnd(true, inEnd.IsNoNextScene, [function](bool goOn) {
        StageEntry& entry = ClientServices::Current().Get<StageEntry>();
        if (goOn)
            entry.EnterNextStage(function, nullptr);
        else
            entry.BackToLobby(function, nullptr);
    });
}

} // namespace Game
