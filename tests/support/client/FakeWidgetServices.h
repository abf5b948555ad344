#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientServices.h"
#include "core/widgets/WidgetServices.h"
#include "items/ItemWidgetBinding.h"

namespace gc_test {

// Pictures through the test's function; without one, each arrives at once named after its path.
class FakeSpriteLoader final : public Game::SpriteLoader {
public:
    std::function<void(const std::string& path, SpriteCallback done)> onLoad;
    void Load(const std::string& path, SpriteCallback done) override {
        if (onLoad) {
            onLoad(path, std::move(done));
        } else if (done) {
            done(path);
        }
    }
};

// Installs a FakeSpriteLoader with the function (none: pictures arrive at once) on the current client services.
inline std::shared_ptr<FakeSpriteLoader>
UseSprites(std::function<void(const std::string& path, Game::SpriteLoader::SpriteCallback done)> onLoad = nullptr) {
    auto loader = std::make_shared<FakeSpriteLoader>();
    loader->onLoad = std::move(onLoad);
    Game::ClientServices::Current().Set<Game::SpriteLoader>(loader);
    return loader;
}

// Scene passes through the test's function (none: nothing passed) and the names the test lists.
class FakeSceneLookup final : public Game::SceneLookup {
public:
    std::function<bool(const std::string& sceneId)> passed;
    std::map<std::string, std::string> names;
    bool Passed(const std::string& sceneId) const override { return passed && passed(sceneId); }
    std::optional<std::string> Name(const std::string& sceneId) const override {
        auto it = names.find(sceneId);
        return it == names.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// Head-picture and head-frame paths the test lists.
class FakeHeadIconPaths final : public Game::HeadIconPaths {
public:
    std::map<std::string, std::string> headPics;
    std::map<std::string, std::string> headFrames;
    std::string HeadPic(const std::string& id) const override {
        auto it = headPics.find(id);
        return it == headPics.end() ? std::string() : it->second;
    }
    std::optional<std::string> HeadFrame(const std::string& id) const override {
        auto it = headFrames.find(id);
        return it == headFrames.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// Drops through the test's function (none: nothing drops); the switch text is the account view's.
class FakeDropPreview final : public Game::ItemDropPreview::Default {
public:
    std::function<std::map<std::string, int>(const std::string& dropIds, const std::string& versionInfo)> drops;
    std::map<std::string, int> Drops(const std::string& dropIds, const std::string& versionInfo) const override {
        return drops ? drops(dropIds, versionInfo) : std::map<std::string, int>();
    }
};

// Records the icons bound and the item lists set; rows, items, icons and gem colours are the item folder's.
class FakeItemGridBinding final : public Game::ItemWidgetBinding {
public:
    mutable std::vector<std::pair<eng::GameObject*, std::shared_ptr<Game::ItemData>>> bound;
    mutable std::vector<std::map<std::string, int>> lists;
    void BindIcon(eng::GameObject& icon, const std::shared_ptr<Game::ItemData>& item) const override {
        bound.emplace_back(&icon, item);
    }
    void SetItemList(eng::GameObject&, const std::map<std::string, int>& items) const override {
        lists.push_back(items);
    }
};

} // namespace gc_test
