#pragma once

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "progression/LobbyReturn.h"
#include "progression/StageControl.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace gc_test {

// The stage screens on a client made ready with its start-up at defaults and, once ReadyAccount ran, a local
// account at level 1 without records (no server). Pictures arrive at once; boxes wait for the test. The tables
// the test reads end with its client services.
class StageScreenTest : public ScreenTest {
protected:
    StageScreenTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        gc_test::UseSetting<Game::NetworkSetting>();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        Game::StageControl::Install(services);
        AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        sprites = UseSprites();
        services.Set<Game::LobbyReturn>(std::make_shared<Game::LobbyReturn::Default>());
    }
    ~StageScreenTest() override {
        engine.reset();
        LoadDemoTables();
    }

    // Waits for the client to be ready and gives it the fresh account; false when it never got ready.
    bool ReadyAccount() {
        Game::GameControl* control = Game::GameControl::Instance();
        if (!control || !StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600)) return false;
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->Level = 1;
        account->VersionControlInfo = "1";
        control->AccountManager->AccountData = account;
        return true;
    }
    static Game::AccountManager& Manager() { return *Game::GameControl::Existing()->AccountManager; }
    static Game::AccountData& Account() { return *Manager().AccountData; }
    static void Record(const std::string& sceneId, const std::string& stars) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = sceneId;
        record->StarString = stars;
        Account().Scenes.push_back(record);
    }

    eng::StoredSettings::Scope stored;
    std::shared_ptr<FakeSpriteLoader> sprites;
};

} // namespace gc_test
