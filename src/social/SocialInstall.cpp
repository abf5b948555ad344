/*
 * Plugs the social code into the client: its screens, its account managers, the parsers of its
 * static tables and the services that other code asks for by interface. InstallSocial only
 * registers things; table rows are looked up later, when a widget asks for a picture. The screen
 * router must already be obtainable from the service set, because the screens are registered
 * first.
 */
#include "social/SocialInstall.h"

#include <memory>
#include <optional>
#include <string>

#include "account/model/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/BannedWordCheck.h"
#include "core/widgets/WidgetServices.h"
#include "social/BannerManager.h"
#include "social/ChatManager.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/RankingManager.h"
#include "social/SocialManagerLinks.h"
#include "social/data/ChatBlockSettingStaticData.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"
#include "social/data/MailStaticData.h"

namespace Game {

namespace {
// The widgets' head pictures and frames through the head-icon tables.
class HeadIconTablePaths final : public HeadIconPaths {
public:
    std::string HeadPic(const std::string& headPicId) const override {
        // An unknown picture id gives an empty path, whereas an unknown frame id below gives no
        // value, so a caller can tell a missing frame row from a row with an empty path.
        auto row = HeadPicStaticData::GetStaticData(headPicId);
        return row ? row->IconFullName() : std::string();
    }
    std::optional<std::string> HeadFrame(const std::string& headFrameId) const override {
        auto row = HeadFrameStaticData::GetStaticData(headFrameId);
        return row ? std::optional<std::string>(row->IconFullName()) : std::nullopt;
    }
};
} // namespace

void RegisterSocialManagers() {
    // A manager type has to be in this list for an account model to provide it; SocialManagerLinks
    // looks up the chat and friend managers that way.
    ManagerRegistry::RegisterEach<BannerManager, ChatManager, FriendManager, MailManager, RankingManager>();
}

void InstallSocial(ClientServices& services) {
    RegisterSocialScreens(services);
    RegisterSocialManagers();
    // Each entry pairs a table name with the function that parses its text. A new table of this
    // folder needs its own entry here, or its text does not reach its parser.
    StaticDataControl::RegisterParseEntry(HeadPicStaticData::TableName, &HeadPicStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(HeadFrameStaticData::TableName, &HeadFrameStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(ChatBlockSettingStaticData::TableName,
                                          &ChatBlockSettingStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(FilterStaticData::TableName, &FilterStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(MailStaticData::TableName, &MailStaticData::InitStaticData);
    // Stored under the interface type, so the widgets can ask for HeadIconPaths without knowing
    // the tables behind it.
    services.Set<HeadIconPaths>(std::make_shared<HeadIconTablePaths>());
    SocialManagerLinks::Install(services);
    // The general banned-word table is not loaded, so its check passes every text.
    services.Set<BannedWordCheck>(std::make_shared<BannedWordCheck::Default>());
}

} // namespace Game
