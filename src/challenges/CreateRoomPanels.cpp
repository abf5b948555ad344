/*
 * Holds the part of opening that both create-room panels share: choosing the scene, keeping the
 * callback and showing the scene's name.
 */
#include "challenges/CreateRoomPanels.h"

#include <utility>

#include "account/AccountManager.h"
#include "activities/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "progression/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(CreateNetScenePanel, ENG_LISTED_FIELDS(GC_CREATE_ROOM_PANEL_FIELDS))
ENG_RECORD_DEFINE(CreateCoGamePanel, ENG_LISTED_FIELDS(GC_CREATE_ROOM_PANEL_FIELDS))

template <class T>
void CreateRoomPanelBase<T>::Show(const std::shared_ptr<ActivityStaticData>& inActivity,
                                  std::shared_ptr<SceneStaticData> inScene, CreateRoomCallback inCallback) {
    // A given scene wins over the activity. Without one the activity's first scene is taken; an
    // empty list leaves NowScene null, and confirming then passes on the same null scene as a
    // cancel.
    if (!inScene && inActivity) {
        const AccountManager* account = GameControl::HeldAccountManager();
        const auto scenes = account && account->AccountData ? inActivity->GetActivityScenes(*account->AccountData)
                                                            : inActivity->GetActivityScenes(std::string_view());
        if (!scenes.empty()) inScene = scenes.front();
    }
    NowScene = std::move(inScene);
    Callback = std::move(inCallback);
    if (const auto& name = static_cast<T&>(*this).SceneName)
        name->text = NowScene ? LocalizationText::Get(NowScene->Name) : "";
}

// Show is defined here and not in the header, so both panels have to be instantiated here or code
// that opens them would not link.
template class CreateRoomPanelBase<CreateNetScenePanel>;
template class CreateRoomPanelBase<CreateCoGamePanel>;

} // namespace Game
