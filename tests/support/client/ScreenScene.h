#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "content/PackagedSpriteLoader.h"
#include "content/PackagedUiAssets.h"
#include "core/client/ContentWiring.h"
#include "core/client/CoreRegistration.h"
#include "core/client/WidgetWiring.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ScreenRouter.h"
#include "core/ui/UiText.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemControl.h"
#include "items/ItemInfoViews.h"
#include "items/ItemScreenServices.h"
#include "items/ItemsInstall.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "support/client/FakeItemScreens.h"
#include "support/client/ScreenTest.h"

namespace Game {
class AccountManager;
}

namespace gc_test {

// The main canvas with its panel registry and an event system, the built-in templates, the grid-row wiring, and
// the item screens pointed at the test's account model, all on the current client services (which end with the test).
class ScreenScene {
public:
    explicit ScreenScene(Game::AccountManager* account) {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        Game::InstallItemWidgetLinks(Game::ClientServices::Current());
        // The content loaders' mode, runtime and loading-log switches, as core's install sets them.
        Game::InstallContentServices(Game::ClientServices::Current());
        // The screen router the folders' installs register on, as core's install sets it first.
        Game::ScreenRouter::Install(Game::ClientServices::Current());
        Game::InstallItems(Game::ClientServices::Current());
        // Texts, templates and pictures come through the text tables and the generic asset loader, as content's
        // install sets them.
        Game::LocalizationText::Install(Game::ClientServices::Current());
        Game::ClientServices::Current().Set<Game::UiAssetSource>(std::make_shared<Game::PackagedUiAssets>());
        Game::ClientServices::Current().Set<Game::SpriteLoader>(std::make_shared<Game::PackagedSpriteLoader>());
        // Icons only log what they would open until a test makes the host their views.
        Game::ClientServices::Current().Set<Game::ItemInfoViews>(std::make_shared<Game::ItemInfoViews::Default>());
        Game::ClientServices::Current().Set<Game::ItemAccountModel>(std::make_shared<FakeItemAccountModel>(account));
        const MainCanvas canvas = MakeMainCanvas();
        canvasObject = canvas.object;
        main = canvas.registry;
    }

    // Texts of the current language for the keys (formats included), so tests read what the player reads.
    static void UseTexts(const std::string& lines) {
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(), "KEY@VALUE\n" + lines, true);
    }
    // Texts of the message boxes open now, title and content, in creation order.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (auto* box : canvasObject->GetComponentsInChildren<Game::MessageBoxControl>(false)) {
            out.push_back((box->TitleText ? box->TitleText->text : std::string()) + "|" +
                          (box->ContentText ? box->ContentText->text : std::string()));
        }
        return out;
    }
    Game::MessageBoxControl* FirstBox() const {
        auto boxes = canvasObject->GetComponentsInChildren<Game::MessageBoxControl>(false);
        return boxes.empty() ? nullptr : boxes.front();
    }

    eng::GameObject* canvasObject = nullptr;
    Game::CanvasControl* main = nullptr;
};

} // namespace gc_test
