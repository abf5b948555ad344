#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/ClientServices.h"

namespace Game {

// The key of a screen that other folders open: its name and the argument record it takes. The folder that owns the
// screen declares its keys and records in its `data/Screens.h`, so that a caller includes that header and not the
// screen's:
//
//   // items/data/Screens.h
//   struct RewardPopupArgs { std::string title; ...; std::function<void()> onClose; };
//   inline constexpr ScreenKey<RewardPopupArgs> RewardPopup{"items.RewardPopup"};
template <class Args> struct ScreenKey { std::string_view name; };

// The record of a screen that takes no arguments.
struct NoScreenArgs {};

// Opens the screens of other folders by key. The folder that owns a screen registers its key in its Install with a
// function taking the key's record; a caller opens it with the record (values, and callbacks as std::function that
// the screen calls back). A client service (ClientServices), installed by core's install before the folders'
// installs. Main thread only.
//
// Open on a key nobody registered logs one error per key and does nothing; open on a key registered under the
// same name with another record type logs an error and does nothing. A second registration of a name replaces the
// first.
class ScreenRouter {
public:
    static constexpr std::string_view ServiceName = "ScreenRouter";
    class Default;

    virtual ~ScreenRouter() = default;

    // Sets a router on the set unless one is installed.
    static void Install(ClientServices& services);

    template <class Args>
    void Register(ScreenKey<Args> key, std::function<void(const std::type_identity_t<Args>&)> open) {
        Entry entry;
        entry.type = &typeid(Args);
        entry.open = [open = std::move(open)](const void* args) { open(*static_cast<const Args*>(args)); };
        Add(key.name, std::move(entry));
    }

    // Whether the screen opened (its function ran).
    template <class Args> bool Open(ScreenKey<Args> key, const std::type_identity_t<Args>& args) {
        return OpenErased(key.name, typeid(Args), &args);
    }
    bool Open(ScreenKey<NoScreenArgs> key) { return Open(key, NoScreenArgs{}); }

    bool Registered(std::string_view name) const;

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::function<void(const void*)> open;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void Add(std::string_view name, Entry entry);
    bool OpenErased(std::string_view name, const std::type_info& type, const void* args);

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> reportedMissing_;
};

// A router of its own, without registrations until a folder registers on it.
class ScreenRouter::Default final : public ScreenRouter {};

// Opens a screen through the current client services' router (how screens, made from templates, reach it).
template <class Args> bool OpenScreen(ScreenKey<Args> key, const std::type_identity_t<Args>& args) {
    return ClientServices::Current().Get<ScreenRouter>().Open(key, args);
}
inline bool OpenScreen(ScreenKey<NoScreenArgs> key) {
    return ClientServices::Current().Get<ScreenRouter>().Open(key);
}
// A key whose record has only optional members opens with the record's defaults.
template <class Args> bool OpenScreen(ScreenKey<Args> key) {
    return OpenScreen(key, Args{});
}

} // namespace Game
