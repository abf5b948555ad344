#include "content/ThreadStaticDataControl.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "content/TableColumnCheck.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// FNV-1a, 64 bits, continued from `hash`.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ULL) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The tables' names and texts in name order, so the version does not depend on the order they were read in.
std::uint64_t DigestOf(const std::vector<ThreadStaticData>& tables) {
    std::vector<std::pair<std::string_view, std::uint64_t>> each;
    each.reserve(tables.size());
    for (const auto& table : tables)
        each.emplace_back(table.Path, Fnv1a(table.Text));
    std::sort(each.begin(), each.end());
    std::uint64_t hash = Fnv1a({});
    for (const auto& [path, text] : each) {
        hash = Fnv1a(path, hash);
        hash = Fnv1a(std::string_view(reinterpret_cast<const char*>(&text), sizeof text), hash);
    }
    return hash;
}

} // namespace

ThreadStaticDataControl::~ThreadStaticDataControl() {
    Join();
}

void ThreadStaticDataControl::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void ThreadStaticDataControl::ParseData() {
    const std::size_t total = StaticDataList.size();
    for (const auto& entry : StaticDataList) {
        if (!entry.InitFunction) {
            eng::log::Warning("{}: no table class has registered a parse entry yet; the table is not read", entry.Path);
        } else {
            try {
                const TableColumnCheck::Scope checked;
                entry.InitFunction(entry.Text, IsFouce);
            } catch (const std::exception& e) {
                eng::log::Error("{}: the table could not be read ({}); it stays as it was", entry.Path, e.what());
            } catch (...) {
                eng::log::Error("{}: the table could not be read; it stays as it was", entry.Path);
            }
        }
        const int done = finishCount_.fetch_add(1, std::memory_order_relaxed) + 1;
        loadProgress_.store(static_cast<float>(done) / static_cast<float>(total), std::memory_order_relaxed);
    }
    digest_ = DigestOf(StaticDataList);
    loadProgress_.store(1.0f, std::memory_order_relaxed);
    isFinish_.store(true, std::memory_order_release);
}

void ThreadStaticDataControl::StartWorker() {
    if (worker_.joinable()) {
        return;
    }
    // The parse counts as pending work until the last table is in, so a frame-stepped run takes the tables at a
    // frame of its own rather than at whichever frame the worker happens to finish.
    worker_ = std::thread([this, ticket = eng::BackgroundWork::Begin()]() mutable {
        ParseData();
        ticket.Release();
    });
}

} // namespace Game
