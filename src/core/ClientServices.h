#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Game {

// The client's services, built once by the composition root (ClientApp::Boot, or a test) and filled folder by
// folder: each folder's Install(ClientServices&) sets the services it provides. A service is a narrow interface
// declared by the folder that needs it (an account view for the widgets, the item screens for the backpack, the
// headless answers for the boxes); the folder that can provide it installs an implementation, so no folder reaches
// upwards for what it needs.
//
// Components made from templates cannot be handed their services, so they read the current set (Current()). A
// set becomes current for as long as a `Scope` of it lives; tests make a fresh set per test, which also resets
// every service. What a run keeps beside its services lives with the set too: in it (Own<T>: the settings
// assets, the login driver's state, the content services), or, for the process-wide stores of core, the request
// and content layers (the design tables' rows, the short keys, the texts), through RunState, whose resets run
// whenever the current set changes.
//
// The set is a registry of typed services that knows no client type: each folder installs and reads its own types,
// so a lower folder reaches a higher one only through a service the higher folder installs.
//
// A service type S declares `static constexpr std::string_view ServiceName` and a nested `Default` class derived
// from S that behaves as the service does when nothing provides it (answers "none", does nothing). Get<S>() on a
// set without S logs one error naming the service (a shipped path that reaches an unset service is a wiring
// fault) and answers with that default. Main thread only.
class ClientServices {
public:
    ClientServices();
    ~ClientServices();
    ClientServices(const ClientServices&) = delete;
    ClientServices& operator=(const ClientServices&) = delete;

    // The current set; without one made current, a process-wide empty set (every service at its default).
    static ClientServices& Current();
    // Whether this is that process-wide set, in use while no set is current (the build tools).
    bool IsProcessWide() const;

    // Makes a set current until destroyed, then puts back the one before.
    class Scope {
    public:
        explicit Scope(ClientServices& services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ClientServices* previous_;
    };

    template <class S> void Set(std::shared_ptr<S> service) {
        services_[std::type_index(typeid(S))] = std::move(service);
        version_ = NextVersion();
    }
    // The installed service, else (logged once) its default.
    template <class S> S& Get() {
        if (S* installed = Find<S>()) return *installed;
        auto& fallback = defaults_[std::type_index(typeid(S))];
        if (!fallback) {
            ReportMissing(S::ServiceName);
            fallback = std::make_shared<typename S::Default>();
        }
        return *std::static_pointer_cast<S>(fallback);
    }
    // The installed service or null; never logs (for callers that have a way of their own without it).
    template <class S> S* Find() const {
        // The last answer for S is kept with the set and its version: the hot paths (a setting read on every hit)
        // skip hashing the type. Every set and every change of one takes a version no other set has had.
        struct Last {
            std::uint64_t version = 0;
            S* found = nullptr;
        };
        thread_local Last last;
        if (last.version == version_) return last.found;
        auto it = services_.find(std::type_index(typeid(S)));
        S* found = it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
        last = Last{version_, found};
        return found;
    }
    template <class S> bool Has() const { return Find<S>() != nullptr; }
    // The set's own S, made by `make` on first use and kept in the set: for the state a run keeps beside its
    // services (the login driver's "adverts started", the random-name lists, the content services). A fresh set
    // starts it again.
    template <class S, class Make> S& Own(Make make) {
        if (S* installed = Find<S>()) return *installed;
        auto made = std::make_shared<S>(make());
        S& own = *made;
        Set<S>(std::move(made));
        return own;
    }

    // For a seam kept beside the services (not on a set): a shipped path reached it while nothing had installed
    // it. Logs one error naming the seam, once per seam in the process.
    static void ReportUnsetSeam(std::string_view seamName);

private:
    void ReportMissing(std::string_view name);
    // A version never given before (process-wide, from 1).
    static std::uint64_t NextVersion();

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> defaults_;
    std::uint64_t version_ = NextVersion();
};

} // namespace Game
