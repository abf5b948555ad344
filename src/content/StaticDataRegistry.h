#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

// A list of design tables in load order: each table's asset name ("StaticData/<name>") and its parse entry (the
// table class's static InitStaticData(text, force); none: a stub that reads nothing). The client's own list is
// the process-wide one that StaticDataControl makes and the tables' owners bind into; a list of other tables
// (a test's) is handed to the loader through the content services (ContentServices::SetTables). Not locked: it is
// filled at start-up and read on the main thread, and a load copies the entries it hands to its worker.
class StaticDataRegistry {
public:
    using ParseEntry = std::function<void(std::string_view text, bool force)>;
    using Entries = std::vector<std::pair<std::string, ParseEntry>>;

    StaticDataRegistry() = default;
    explicit StaticDataRegistry(Entries entries) : entries_(std::move(entries)) {}

    const Entries& entries() const { return entries_; }
    // The entry of a listed table; null for a name the list lacks.
    const ParseEntry* Find(std::string_view key) const;
    // Binds a listed table's parse entry; false for a name the list lacks (the caller logs).
    bool Bind(std::string_view key, ParseEntry entry);

private:
    Entries entries_;
};

} // namespace Game
