#pragma once

#include <string>
#include <string_view>

namespace Game {

// Whether a name a player typed is acceptable, as the input box checks it. A client service (ClientServices); core
// installs the check over the name-filter table. Main thread only.
class TypedNameFilter {
public:
    static constexpr std::string_view ServiceName = "TypedNameFilter";
    class Default;

    virtual ~TypedNameFilter() = default;
    virtual bool Accepts(std::string_view name) = 0;

    // The part of the check that needs no table: no blank " ", and the lower-cased name (ASCII letters only: names
    // are compared as the table writes them) passed by the general banned-word check (BannedWordCheck).
    static bool PassesWithoutTable(std::string_view name);
    static std::string Lower(std::string_view text);
};

// No name-filter table: only the part of the check that needs none.
class TypedNameFilter::Default final : public TypedNameFilter {
public:
    bool Accepts(std::string_view name) override { return PassesWithoutTable(name); }
};

} // namespace Game
