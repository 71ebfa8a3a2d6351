// Helpers of the forge's tests: files in and out, a scratch folder per test, and the autoplayer's lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace forge_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An empty folder named after the running test.
inline std::filesystem::path TempDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("quillane_forge_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The number after "key": in a line of the autoplayer's JSON; -1 for null.
inline int Field(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\": ");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in " << line;
        return -1;
    }
    const std::string rest = line.substr(at + key.size() + 4);
    return rest.rfind("null", 0) == 0 ? -1 : std::stoi(rest);
}

// What the autoplayer prints with these arguments; a failure when it does not end well.
inline std::string Autoplay(const std::string& arguments) {
    const std::string command = std::string("'") + QUILLANE_AUTOPLAY + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << command;
        return "";
    }
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

}  // namespace forge_test
