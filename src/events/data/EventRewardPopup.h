#pragma once

#include <memory>

namespace Game {

class CreateItemResult;

// The reward popup of an event's claim ("UI_MsgBox_GetItem", merged lines, opened by items' key), when the claim
// gave anything; whether it did. The top-up event screens of events and activities show their claims with it.
bool ShowEventRewardPopup(const std::shared_ptr<CreateItemResult>& items);

} // namespace Game
