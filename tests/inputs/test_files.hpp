// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A temporary folder for the tests of reading input files from disk, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

class TestFolder {
public:
    TestFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brevant-inputs-XXXXXX";
        root_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        EXPECT_FALSE(root_.empty());
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string path(const std::string& name) const { return root_ + "/" + name; }

    std::string file(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
        EXPECT_TRUE(out.good()) << name;
        return path(name);
    }

    std::string folder(const std::string& name) const {
        EXPECT_TRUE(std::filesystem::create_directory(path(name))) << name;
        return path(name);
    }

    // A named pipe that no program writes to: reading it would wait forever.
    std::string fifo(const std::string& name) const {
        EXPECT_EQ(::mkfifo(path(name).c_str(), 0600), 0) << name;
        return path(name);
    }

    std::string link(const std::string& name, const std::string& target) const {
        std::error_code error;
        std::filesystem::create_symlink(target, path(name), error);
        EXPECT_FALSE(error) << name;
        return path(name);
    }

private:
    std::string root_;
};
