// The sweep of the team-selection screen: the buttons' checks, one sweep request and the run-by-run routine.
#include <algorithm>

#include "account/PushNotificationManager.h"
#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/team/EnterSceneUIControl.h"

namespace Game {

namespace {

// The overlay is shown and hidden under this one key, so both calls in the sweep routine must keep
// passing the same value.
constexpr const char* kSweepFlag = "MoppingUp";

void SweepToast(const char* key) {
    FloatingUpMessage::ShowMessage(LocalizationText::Get(key));
}

// The count is asked for at each call. Without an item manager it is 0, so a sweep counts as
// unaffordable and a double item as not owned.
int SweepOwned(const std::string& itemId) {
    const ItemManager* items = EnterSceneUIControl::Manager<ItemManager>();
    return items ? items->GetItemCount(itemId) : 0;
}

} // namespace

void EnterSceneUIControl::OnMoppingUp(int inTimes) {
    if (!EnterSceneStaticData) return;
    const auto scene = EnterSceneStaticData;
    // Any count but 1 or 3 ends here without a toast, so a press for 10 does nothing. One run
    // needs CanPassCard alone, three runs need CanPass3Time as well.
    if ((inTimes != 1 && inTimes != 3) || !scene->CanPassCard || (inTimes == 3 && !scene->CanPass3Time())) return;
    const AccountData* account = AccountRecord();
    const auto record = account ? account->GetSceneData(scene->ID) : nullptr;
    // A missing account or a scene without a record is treated like a clear with fewer than three
    // stars and gives the same toast.
    if (!record || record->Star() < 3) {
        SweepToast("UI_MsgBox_MoppingUpNo3Star");
        return;
    }
    if (!CheckPassLimit(*scene, record.get(), inTimes)) return;
    // One sweep item is needed per run and the whole batch is checked before the first request:
    // with 2 items owned, a press for 3 is refused and nothing is sent.
    if (SweepOwned(ItemStaticData::MoppingUpItemID) < inTimes) {
        SweepToast("UI_MsgBox_MoppingUpItemNotEnough");
        return;
    }
    StageControl* loader = StageControl::Instance();
    if (!loader) {
        eng::log::Error("EnterSceneUIControl: no scene controller; the sweep does not start");
        return;
    }
    // The limit is checked against the scene named by the record, or the screen's scene when that
    // id has no static row. The sweep itself is still sent for `scene`.
    const auto recordRow = SceneStaticData::GetStaticData(record->SceneID);
    // The lambda holds a Ref to the screen and its own share of the scene, so it does not depend
    // on EnterSceneStaticData staying the same until CheckLimit answers.
    loader->CheckLimit(recordRow ? recordRow : scene, "", inTimes, [self = Self(), scene, inTimes](bool enter) {
        if (!enter) return;
        if (GameControl* control = GameControl::Existing()) control->StartCoroutine(MoppingUp(self, scene, inTimes));
    });
}

void EnterSceneUIControl::MoppingUp(std::function<void(bool, SweepItems)> inCallback) {
    SendMoppingUp(Self(), EnterSceneStaticData ? EnterSceneStaticData->ID : std::string{}, std::move(inCallback));
}

void EnterSceneUIControl::SendMoppingUp(const eng::Ref<EnterSceneUIControl>& screen, const std::string& sceneID,
                                        std::function<void(bool, SweepItems)> inCallback) {
    // The inventory is read anew for every run: a double item used up by the previous run is no longer named.
    std::string used = std::string(ItemStaticData::MoppingUpItemID) + "-";
    // Null once the screen is gone. Every mark then reads as off, and the remaining runs go out
    // without double items.
    const EnterSceneUIControl* panel = screen.Get();
    // The pointer to member lets one test serve all three marks. A double item is named only when
    // its mark object is itself active and at least one is owned.
    auto marked = [panel](eng::Ref<eng::GameObject> EnterSceneUIControl::*mark, const char* itemId) {
        const eng::GameObject* object = panel ? (panel->*mark).Get() : nullptr;
        return object && object->activeSelf() && SweepOwned(itemId) >= 1;
    };
    if (marked(&EnterSceneUIControl::MoneyDoubleSelect, ItemStaticData::MoneyDoubleItemID))
        used += std::string(ItemStaticData::MoneyDoubleItemID) + "-";
    if (marked(&EnterSceneUIControl::ExpDoubleSelect, ItemStaticData::ExpDoubleItemID))
        used += std::string(ItemStaticData::ExpDoubleItemID) + "-";
    if (marked(&EnterSceneUIControl::ItemDoubleSelect, ItemStaticData::ItemDoubleItemID))
        used += ItemStaticData::ItemDoubleItemID;
    // With the money and item marks on, the string is the sweep id, the money id and the item id
    // joined by dashes. With no mark on, it is the sweep id followed by a dash.
    SendSweep(sceneID, used, std::move(inCallback));
}

void EnterSceneUIControl::SendSweep(const std::string& sceneID, const std::string& usedItems,
                                    std::function<void(bool, SweepItems)> inCallback) {
    StageManager* stages = Manager<StageManager>();
    StageControl* loader = StageControl::Instance();
    if (!stages || !loader) {
        eng::log::Error("EnterSceneUIControl: no account or scene controller; the sweep run is not sent");
        // The failure has to be answered here too: the sweep routine waits for this callback, and
        // without it the connecting overlay would stay up.
        if (inCallback) inCallback(false, {});
        return;
    }
    stages->MoppingUp(
        sceneID, 1, usedItems, loader->GetCharacterGenres(),
        [inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            // A reply without a result counts as a failure just like an error; the toast key is
            // then looked up with an empty message.
            if (error || !result) {
                SweepToast(StageManager::SweepErrorTextKey(error ? error->Message : std::string{}));
                if (inCallback) inCallback(false, {});
                return;
            }
            // The caller is answered before the notification step, so the early return below
            // cannot hold back the items.
            if (inCallback) inCallback(true, result->ItemList);
            GameControl* control = GameControl::Existing();
            if (!control || !control->CustomSetting) return;
            if (PushNotificationManager* pushes = Manager<PushNotificationManager>())
                pushes->OnEnergySpent(*control->CustomSetting);
        });
}

eng::Routine EnterSceneUIControl::MoppingUp(eng::Ref<EnterSceneUIControl> inScreen,
                                            std::shared_ptr<SceneStaticData> inScene, int inGetReward) {
    if (!inScene) co_return;
    ConnectionUI::Show(kSweepFlag);
    SweepItems collected;
    // Shared with the callback, which keeps it alive, so a late reply still has a valid place to
    // write to even if the routine is gone by then.
    struct Answer {
        bool done = false;
        bool ok = false;
        SweepItems items;
    };
    // For three runs where the second fails, the first run's items stay in `collected` and the
    // third request is never sent.
    for (int run = 0; run < inGetReward; ++run) {
        auto answer = std::make_shared<Answer>();
        SendMoppingUp(inScreen, inScene->ID, [answer](bool ok, SweepItems items) {
            *answer = {true, ok, std::move(items)};
        });
        // Hands control back until the callback has filled the answer. If the callback already ran
        // inside SendMoppingUp, the loop is not entered at all.
        while (!answer->done)
            co_yield nullptr;
        if (!answer->ok) break;
        collected.insert(collected.end(), answer->items.begin(), answer->items.end());
    }
    // A full batch and one cut short both pass through here, so the overlay is released after a
    // failure as well.
    ConnectionUI::Hide(kSweepFlag);
    OpenScreen(RewardPopupScreen, {.title = inScene->SceneName(), .items = collected, .merge = true});
    // A scene change may have destroyed the screen meanwhile: then there is nothing to refresh.
    if (EnterSceneUIControl* screen = inScreen.Get()) {
        screen->DisplayDoubleItemCount();
        screen->DisplayMoppingInfo();
    }
}

} // namespace Game
