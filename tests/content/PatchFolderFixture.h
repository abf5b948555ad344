#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace patch_test {

// A temporary folder per test with helpers to write, read and list files below it.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "gc_patch_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                           std::to_string(std::random_device{}());
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& relative) const { return (root / relative).string(); }

    void Write(const std::string& relative, const std::string& bytes) const {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Every file below the folder: relative path ('/' separated) to its bytes.
    static std::map<std::string, std::string> Tree(const std::string& folder) {
        std::map<std::string, std::string> out;
        if (!std::filesystem::is_directory(folder)) return out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
            if (e.is_regular_file()) {
                out[std::filesystem::relative(e.path(), folder).generic_string()] = Read(e.path().string());
            }
        }
        return out;
    }
    // Bytes that do not compress well, reproducibly.
    static std::string Noise(std::size_t length, unsigned seed) {
        std::mt19937 gen(seed);
        std::string out(length, '\0');
        for (char& c : out)
            c = static_cast<char>(gen() & 0xFF);
        return out;
    }

    std::filesystem::path root;
};

} // namespace patch_test
