// Temporary folders and small file helpers for tests.
#include "support/test_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillane::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedCurrentDir::ScopedCurrentDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

GameFolder::GameFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(QUILLANE_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == "quillane" || name == "game.ini" || name == "Debug.txt") continue;
        std::filesystem::create_symlink(entry.path(), path() / name);
    }
}

int RunGameBinary(const std::string& args, const TempDir& dir, std::string* err) {
    const std::string errfile = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() + " && " + QUILLANE_BINARY + " --config-dir " +
                            dir.path().string() + " " + args + " >/dev/null 2>" + errfile;
    const int rc = std::system(cmd.c_str());
    if (err) *err = ReadFile(errfile);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string StateField(const std::string& json, const std::string& key, int indent) {
    const std::string tag = "\n" + std::string(indent, ' ') + "\"" + key + "\": ";
    const size_t at = json.find(tag);
    if (at == std::string::npos) return "";
    const size_t start = at + tag.size();
    return json.substr(start, json.find_first_of(",\n", start) - start);
}

int StateNumber(const std::string& json, const std::string& key, int indent) {
    return std::atoi(StateField(json, key, indent).c_str());
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace quillane::testing
