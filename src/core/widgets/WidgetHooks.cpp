/*
 * Builds the default hook table and hands out the one owned by the current client services. Some
 * defaults read live objects; the others go through ReportingUnset with the hook's name and return
 * an empty or false result. Callers can therefore call a default without testing it first.
 */
#include "core/widgets/WidgetHooks.h"

#include <algorithm>

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "core/UnsetSeam.h"
#include "core/VersionControlManager.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {

WidgetHooks Defaults() {
    WidgetHooks hooks;
    hooks.IsGameReady = [] {
        const GameControl* client = GameControl::Existing();
        return client != nullptr && client->GameReady;
    };
    // Looks the account view up on each call instead of capturing it, so the hook follows the
    // client services current at that time.
    hooks.AccountLevel = [] { return ClientServices::Current().Get<AccountView>().Level(); };
    hooks.AccountHeadPic = [] { return ClientServices::Current().Get<AccountView>().HeadPic(); };
    // Until this is replaced, every scene counts as not passed.
    hooks.CheckScenePass = ReportingUnset("WidgetHooks::CheckScenePass", [](const std::string&) { return false; });
    hooks.SceneName =
        ReportingUnset("WidgetHooks::SceneName", [](const std::string&) { return std::optional<std::string>(); });
    hooks.HeadPicIconPath =
        ReportingUnset("WidgetHooks::HeadPicIconPath", [](const std::string&) { return std::string(); });
    hooks.HeadFrameIconPath = ReportingUnset("WidgetHooks::HeadFrameIconPath",
                                             [](const std::string&) { return std::optional<std::string>(); });
    hooks.ShowItemDrops = ReportingUnset("WidgetHooks::ShowItemDrops", [](const std::string&, const std::string&) {
        return std::map<std::string, int>();
    });
    hooks.VersionControlInfo = [] {
        const VersionControlManager* manager = ClientServices::Current().Get<AccountView>().Switches();
        return manager ? manager->VersionInfo() : std::string();
    };
    hooks.LoadSprite = [](const std::string& path, WidgetHooks::SpriteCallback done) {
        FileSystem* loader = FileSystem::Instance();
        // Without a loader the callback still runs, at once and with none, so a caller waiting for
        // an answer gets one.
        if (!loader) {
            if (done) done(std::nullopt);
            return;
        }
        // The callback is moved into the lambda because the load may finish after this function
        // has returned. It receives the sprite's name, not the requested path.
        loader->LoadSpriteAsync(path, [done = std::move(done)](std::shared_ptr<const SpriteAsset> sprite) {
            if (!done) return;
            if (sprite) {
                done(sprite->name);
            } else {
                done(std::nullopt);
            }
        });
    };
    hooks.RowItemIcons = [](eng::GameObject& rowCell) {
        std::vector<eng::GameObject*> icons = rowCell.Children();
        // Names compare as plain strings, so "Icon10" comes before "Icon2"; icons with equal names
        // keep their child order.
        std::stable_sort(icons.begin(), icons.end(),
                         [](const eng::GameObject* a, const eng::GameObject* b) { return a->name() < b->name(); });
        return icons;
    };
    hooks.BindItemIcon =
        ReportingUnset("WidgetHooks::BindItemIcon", [](eng::GameObject&, const std::shared_ptr<ItemData>&) {});
    hooks.SetItemList =
        ReportingUnset("WidgetHooks::SetItemList", [](eng::GameObject&, const std::map<std::string, int>&) {});
    return hooks;
}

} // namespace

// Returns a reference to the shared table, so a hook assigned through it takes effect for later
// callers under the same client services.
WidgetHooks& WidgetHooks::Current() {
    return ClientServices::Current().Own<WidgetHooks>(Defaults);
}

} // namespace Game
