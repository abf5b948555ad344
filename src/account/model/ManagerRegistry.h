#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/TypeKey.h"

namespace Game {

class AccountManager;

// Where the account model's feature managers come from. The folder that owns a manager registers how to build it
// (its Install does, once per process; a second registration of the same type replaces the first), and the account
// model builds every registered manager in the fixed order of AccountManagers.h, owns it until the model is dropped
// (a logout drops the model and the next one builds them anew) and finds it by type. The account model therefore
// names the managers by forward declaration only. Registration is process-wide like the design-table registry: it
// happens before any account model is built, on the main thread.
class ManagerRegistry {
public:
    // A built manager: its address, and ownership that deletes it as its own type.
    using Owned = std::shared_ptr<void>;
    using Factory = std::function<Owned(AccountManager&)>;

    ManagerRegistry() = delete;

    // The key of a manager type; T may be incomplete. The screens' toolkit asks by the same key (TypeKey).
    template <class T> static const void* KeyOf() { return TypeKey<T>(); }

    // Registers how to build T with its account model.
    template <class T> static void Register(std::function<std::unique_ptr<T>(AccountManager&)> make) {
        Add(KeyOf<T>(), [make = std::move(make)](AccountManager& root) -> Owned {
            std::unique_ptr<T> built = make ? make(root) : nullptr;
            return Owned(std::move(built));
        });
    }
    // Registers T built as T(root), the usual form.
    template <class T> static void Register() {
        Register<T>([](AccountManager& root) { return std::make_unique<T>(root); });
    }

    // The factory registered under `key`; null when none is.
    static const Factory* Find(const void* key);
    // Registers each of the types built as T(root).
    template <class... T> static void RegisterEach() { (Register<T>(), ...); }

    // Whether T has a factory.
    template <class T> static bool Has() { return Find(KeyOf<T>()) != nullptr; }

private:
    static void Add(const void* key, Factory factory);
};

// One manager of an account model, as its callers use it: `model.RoleManager->QueryAllRole()`, `.get()`, a test
// for none. The account model fills it when it builds the manager and owns the manager itself.
template <class T> class ManagerSlot {
public:
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

private:
    friend class AccountManager;
    T* ptr_ = nullptr;
};

} // namespace Game
