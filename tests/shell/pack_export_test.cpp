// Exporting a pack: the zip file unzip takes and unpacks to the pack's very files, and the folder copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "shell/pack_export.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// The regular files of a folder, by name.
std::map<std::string, std::string> FilesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = ReadFile(e.path());
    return files;
}

int Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// A pack folder with every byte value in its map file, an empty file, and what an export leaves out: a
// link to a file outside, a subfolder and a FIFO.
class PackExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pack = temp.path() / "Narrows";
        fs::create_directories(pack / "notes");
        std::string fields;
        for (int i = 0; i < 1320; ++i) fields += static_cast<char>((i * 37 + i / 256) & 0xFF);
        WriteFile(pack / "fields.dat", fields);
        WriteFile(pack / "game.dat", "# Level 1: One\r\n1 3\r\n1 472 312\r\n");
        WriteFile(pack / "pack.ini", "[Pack]\r\nName=Narrows\r\n");
        WriteFile(pack / "empty.txt", "");
        WriteFile(temp.path() / "secret.txt", "not the pack's");
        fs::create_symlink(temp.path() / "secret.txt", pack / "link.txt");
        ASSERT_EQ(Shell("mkfifo '" + (pack / "pipe").string() + "'"), 0);
        expected = {{"empty.txt", ""},
                    {"fields.dat", fields},
                    {"game.dat", ReadFile(pack / "game.dat")},
                    {"pack.ini", ReadFile(pack / "pack.ini")}};
    }

    TempDir temp;
    fs::path pack;
    std::map<std::string, std::string> expected;
};

TEST_F(PackExportTest, TheZipPassesUnzipsTestAndUnpacksToThePacksFiles) {
    const fs::path zip = temp.path() / "narrows.zip";
    ASSERT_EQ(ExportPackZip(pack.string() + "/", zip.string()), "");
    EXPECT_EQ(Shell("unzip -t '" + zip.string() + "'"), 0);
    const fs::path out = temp.path() / "unpacked";
    ASSERT_EQ(Shell("unzip '" + zip.string() + "' -d '" + out.string() + "'"), 0);
    EXPECT_EQ(FilesIn(out), (std::map<std::string, std::string>{{"Narrows", ""}})) << "one folder at the top";
    EXPECT_EQ(FilesIn(out / "Narrows"), expected);

    // The same files give the same bytes.
    const fs::path again = temp.path() / "again.zip";
    ASSERT_EQ(ExportPackZip(pack.string(), again.string()), "");
    EXPECT_EQ(ReadFile(again), ReadFile(zip));
}

TEST_F(PackExportTest, TheFolderCopyHoldsThePacksFiles) {
    const fs::path to = temp.path() / "shared" / "Narrows";
    ASSERT_EQ(ExportPackFolder(pack.string(), to.string()), "");
    EXPECT_EQ(FilesIn(to), expected);
}

TEST_F(PackExportTest, FaultsAreNamed) {
    EXPECT_EQ(ExportPackZip((temp.path() / "none").string(), (temp.path() / "a.zip").string()),
              (temp.path() / "none").string() + ": not a folder");
    const std::string zip = (temp.path() / "missing" / "a.zip").string();
    EXPECT_EQ(ExportPackZip(pack.string(), zip), zip + ": cannot be written");
    const std::string file_in_the_way = (temp.path() / "secret.txt").string();
    EXPECT_EQ(ExportPackFolder(pack.string(), file_in_the_way),
              file_in_the_way + ": cannot be made a folder");
}

}  // namespace
}  // namespace quillane::testing
