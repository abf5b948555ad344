/*
 * Shows the first-defeat reward popup and claims its reward. ShowPanel loads the template
 * asynchronously and puts a copy on the top canvas; OnAwake of that copy wires the OK button and
 * asks for the reward table that sizes the list. OnOK sends the claim, and its answer removes the
 * popup. The popup is thus a fresh object at each showing, and its state need not be reset.
 */
#include "activities/ui/FirstFailGameControl.h"

#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/RewardTableCell.h"
#include "activities/data/RewardItems.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "events/data/EventRewardPopup.h"
#include "items/data/CreateItemResult.h"

namespace Game {

void FirstFailGameControl::OnAwake() {
    Listen(OKButton, &FirstFailGameControl::OnOK);
    ListCells(List.Get(), CellTemplate.Get(), &FirstFailGameControl::DisplayItem);
    BusinessActivityManager* events = Manager<BusinessActivityManager>();
    if (!events) return;
    events->QueryFirstFailGameRewardTable(Bind([](FirstFailGameControl& popup, std::shared_ptr<RewardItems> table) {
        // Without a table the list gets no count and no refill, while the OK button, wired
        // earlier, still works.
        if (!table || !popup.List) return;
        popup.List->SetTotalCount(static_cast<int>(table->AllRewardItems.size()));
        popup.List->RefillCells(0);
    }));
}

void FirstFailGameControl::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    // The row is looked up by the table's id, since the table received in OnAwake is not kept.
    ShowRewardTableRow(inTransform, Manager<BusinessActivityManager>(),
                       std::string(VersionControlManager::FirstFailGame), inIndex);
}

void FirstFailGameControl::ShowPanel(std::function<void()>) {
    auto request = UiAssetLoader::LoadTemplateAsync(Name);
    // The request owns this callback until it completes, so the callback holds the request only weakly.
    std::weak_ptr<eng::ResourceRequest> pending = request;
    request->OnCompleted([pending] {
        const auto done = pending.lock();
        // An expired request counts as a template that did not load, so both cases end in the log
        // message below.
        auto source = done ? done->Get<eng::Template>() : nullptr;
        // The canvas is taken when the load completes and not when it starts, so the popup lands
        // on whichever canvas is on top by then.
        CanvasControl* canvas = CanvasControl::TopCanva();
        eng::GameObject* copy =
            source && canvas ? UiAssetLoader::InstantiateObject(*source, &canvas->gameObject()) : nullptr;
        if (!copy) {
            eng::log::Error("first-defeat popup {} could not be shown ({})", Name,
                            !source ? "template did not load" : "no canvas");
            return;
        }
        copy->SetAsLastSibling();
    });
}

void FirstFailGameControl::OnOK() {
    BusinessActivityManager* events = Manager<BusinessActivityManager>();
    // Nothing can be claimed without the manager, but OK must still close the popup.
    if (!events) {
        eng::Destroy(&gameObject());
        return;
    }
    // A second press while the answer is pending would send a second claim. The flag is not
    // cleared afterwards, because the answer destroys the popup.
    if (claiming_) return;
    claiming_ = true;
    events->FirstFailGameReward([self = Self()](std::shared_ptr<CreateItemResult> items) {
        // Stands outside the test of the popup, so the items are shown even if the popup has gone
        // in the meantime.
        ShowEventRewardPopup(items);
        if (FirstFailGameControl* popup = self.Get()) {
            // Hidden first, so the popup is out of sight whenever the destruction itself takes
            // effect.
            popup->gameObject().SetActive(false);
            eng::Destroy(&popup->gameObject());
        }
    });
}

ENG_RECORD_DEFINE(FirstFailGameControl, ENG_LISTED_FIELDS(GC_FIRST_FAIL_GAME_CONTROL_FIELDS))

} // namespace Game
