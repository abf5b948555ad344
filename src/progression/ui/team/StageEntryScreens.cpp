/*
 * Answers stage-entry requests by borrowing the team screen panel from the canvas and working
 * through it in the panel's callback. Where a scene is given, the order is fixed: store the scene
 * on the screen, Reset it, deactivate it, then read the level info or enter. Install puts the
 * implementation into the client services under the StageEntry interface, so callers never name
 * the concrete class.
 */
#include "progression/ProgressionStageEntry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/core/GameObject.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {

// The way into a stage with the team screen: the team's roles and the chosen role ids read from it, the entry
// through it, its hiding and its continuous-fight choice.
class StageEntryScreens final : public ProgressionStageEntry {
public:
    // Prepares the screen for the scene and collects the roles of its level info. The answer is
    // also given on failure: with no canvas, screen, scene or level info it receives an empty
    // list.
    void TeamRolesFor(std::shared_ptr<SceneStaticData> scene, RolesAnswer answer) override {
        auto finish = [scene = std::move(scene), answer = std::move(answer)](EnterSceneUIControl* screen) {
            std::vector<std::shared_ptr<RoleData>> roles;
            if (screen && scene) {
                screen->EnterSceneStaticData = scene;
                screen->Reset();
                screen->gameObject().SetActive(false);
                if (const auto level = screen->CreateLoadLevelInfo()) {
                    // Roles come first and helpers after them, so three roles and one helper give
                    // four entries with the helper last. Entries without role data are left out,
                    // so positions in the list need not match team slots.
                    for (const auto* list : {&level->Roles, &level->Helpers})
                        for (const auto& entry : *list)
                            if (entry && entry->RoleData) roles.push_back(entry->RoleData);
                }
            }
            if (answer) answer(std::move(roles));
        };
        if (CanvasControl* canvas = CanvasControl::Instance()) {
            canvas->GetPanelAsync<EnterSceneUIControl>(EnterSceneUIControl::Name, std::move(finish));
        } else {
            finish(nullptr);
        }
    }

    // Has no answer to give: without a canvas or a screen the request simply ends. The callback
    // holds its own reference to the scene, which keeps it alive until the panel arrives.
    void EnterWithTeamScreen(std::shared_ptr<SceneStaticData> scene) override {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->GetPanelAsync<EnterSceneUIControl>(EnterSceneUIControl::Name, [scene](EnterSceneUIControl* screen) {
            if (!screen) return;
            // Shown after the null check, so a panel that fails to arrive leaves no connection
            // display behind.
            ConnectionUI::Show("");
            screen->EnterSceneStaticData = scene;
            screen->Reset();
            screen->gameObject().SetActive(false);
            screen->OnEnterScene();
        });
    }

    // Reads the team as the screen holds it now, with no scene set and no Reset, and leaves
    // helpers out. Unlike TeamRolesFor, it does not call the answer when the canvas or the screen
    // is missing.
    void ChosenTeamRoleIds(RoleIdsAnswer answer) override {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->GetPanelAsync<EnterSceneUIControl>(EnterSceneUIControl::Name,
                                                   [answer = std::move(answer)](EnterSceneUIControl* screen) {
                                                       if (!screen) return;
                                                       std::vector<std::string> roles;
                                                       if (const auto level = screen->CreateLoadLevelInfo())
                                                           for (const auto& role : level->Roles)
                                                               if (role && role->RoleData)
                                                                   roles.push_back(role->RoleData->StaticID);
                                                       if (answer) answer(std::move(roles));
                                                   });
    }

    void HideTeamScreen() override {
        if (CanvasControl* canvas = CanvasControl::Instance())
            canvas->GetPanelAsync<EnterSceneUIControl>(EnterSceneUIControl::Name, [](EnterSceneUIControl* screen) {
                if (screen) screen->gameObject().SetActive(false);
            });
    }

    // The choice is a static of the screen class, so it can be read with no panel loaded.
    bool ContinuousFightChosen() const override { return EnterSceneUIControl::s_LastIsContinuousFight; }
};

} // namespace

void ProgressionStageEntry::Install(ClientServices& services) {
    services.Set<StageEntry>(std::make_shared<StageEntryScreens>());
}

} // namespace Game
