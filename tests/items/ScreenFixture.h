/*
 * Gathers the headers for tests of the item screens, gives two support types short names and
 * offers a helper for building an item record.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "ItemServerFixture.h"
#include "content/LocalizationText.h"
#include "core/BaseBitData.h"
#include "core/client/CoreRegistration.h"
#include "core/client/WidgetWiring.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "support/ScreenDriver.h"
#include "support/client/ScreenScene.h"

namespace screen_test {

using ScreenScene = gc_test::ScreenScene;

using gc_test::Switches;

// Forwards to the inventory tests' Line and adds the record to no account itself; that is left to
// the caller. The unique id comes first and the item id second, and as both are strings a swap
// would still compile.
inline std::shared_ptr<Game::ItemData> Owned(const std::string& uid, const std::string& itemId, int count = 1) {
    return inventory_test::Line(uid, itemId, count);
}

} // namespace screen_test
