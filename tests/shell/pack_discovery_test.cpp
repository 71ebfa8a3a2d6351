// Pack discovery: each kind of folder in a packs folder, read and checked, listed with its reason when
// it cannot be played, never followed through a link or blocked on a FIFO.
#include "shell/pack_discovery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../actors/actor_fixture.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// The pack's name, Narrows, is also what the name tests below turn on, where it is written in
// other letter case.
const std::string kGoodIni = "[Pack]\r\nName=Narrows\r\nAuthor=Ann\r\nDescription=Tight.\r\n";
// Two levels on one all-open map, each with a monster of the fixture's 24 x 24 size.
const std::string kGoodGame = "#One\r\n1 1\r\n1 100 100\r\n\r\n#Two\r\n1 2\r\n3 300 200\r\n";

// The stream is a temporary, so it is flushed and closed by the end of the statement and the bytes
// are on disk for the search that follows. Binary mode keeps each \r\n as it stands, and a file
// already there is replaced, which the spoiling cases use.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class PackDiscoveryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time in separate processes
        // out of each other's folders.
        root_ = fs::temp_directory_path() / ("quillane_packs_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process of the same id would add packs and upset the counts.
        fs::remove_all(root_);
        fs::create_directories(root_ / "packs");
    }
    void TearDown() override {
        std::error_code ec;
        // One test takes every permission from this file. The error_code forms do not throw for
        // the tests in which the file is missing.
        fs::permissions(root_ / "packs" / "p" / "game.dat", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    // A good pack folder at packs/name.
    fs::path MakePack(const std::string& name, const std::string& ini = kGoodIni) {
        const fs::path dir = root_ / "packs" / name;
        fs::create_directories(dir);
        Write(dir / "pack.ini", ini);
        // 660 bytes are one map, so FieldNo 1 is the only map number a level of this pack can
        // name.
        Write(dir / "fields.dat", std::string(660, '\xFF'));
        Write(dir / "game.dat", kGoodGame);
        return dir;
    }
    // The shipped pack comes first in the result, so what the folder holds starts at index 1.
    std::vector<PackInfo> Find() { return FindPacks({root_ / "packs"}, world.g()); }

    fs::path root_;
    ActorWorld world;
};

TEST_F(PackDiscoveryTest, AGoodPackIsListedAfterTheShippedOne) {
    MakePack("narrows");
    const std::vector<PackInfo> packs = Find();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_TRUE(packs[0].shipped);
    EXPECT_EQ(packs[0].name, "Quillane");
    EXPECT_EQ(packs[1].fault, "");
    EXPECT_EQ(packs[1].name, "Narrows");
    EXPECT_EQ(packs[1].author, "Ann");
    EXPECT_EQ(packs[1].level_count, 2);
    EXPECT_EQ(packs[1].folder, (root_ / "packs" / "narrows").string());
}

// Every case starts from a good pack and spoils one file, so the fault reported can only come from
// that change.
TEST_F(PackDiscoveryTest, EachFaultKeepsThePackFromPlay) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir)> spoil;  // dir: the pack folder packs/p, made good first
        std::string fault;
    };
    // Each fault is compared as whole text. In the missing map case, level 3 says "2 1" and so
    // asks for map 2 of a 660-byte file that holds one. The 70000 semicolons pass 64 KiB, which is
    // 65536 bytes. The binary case gives the string's length, 2, because the zero byte would
    // otherwise end it at once.
    const std::vector<Case> cases = {
        {"no pack.ini", [](const fs::path& d) { fs::remove(d / "pack.ini"); },
         "pack.ini: the file is missing"},
        {"no fields.dat", [](const fs::path& d) { fs::remove(d / "fields.dat"); },
         "fields.dat: the file is missing"},
        {"no game.dat", [](const fs::path& d) { fs::remove(d / "game.dat"); },
         "game.dat: the file is missing"},
        {"an empty game.dat", [](const fs::path& d) { Write(d / "game.dat", ""); },
         "game.dat: no level is defined"},
        {"a level's map missing",
         [](const fs::path& d) { Write(d / "game.dat", kGoodGame + "\r\n\r\n#3\r\n2 1\r\n"); },
         "game.dat: level 3: FieldNo 2 names a map that fields.dat lacks (it holds 1)"},
        {"a gap in the levels", [](const fs::path& d) { Write(d / "game.dat", "junk\r\n" + kGoodGame); },
         "game.dat: level 1 is not defined"},
        {"a monster off the field",
         [](const fs::path& d) { Write(d / "game.dat", "#One\r\n1 1\r\n1 680 100\r\n"); },
         "game.dat: level 1, monster 1: the start (680, 100) puts its 24 x 24 sprite outside the field"},
        {"a level without enemies needs no play",
         [](const fs::path& d) { Write(d / "game.dat", kGoodGame + "\r\n\r\n#3\r\n1 1\r\n"); },
         "game.dat: level 3: the open ground a player can take without meeting an enemy already reaches the "
         "target"},
        {"a folder for pack.ini",
         [](const fs::path& d) {
             fs::remove(d / "pack.ini");
             // The name exists but is a folder, so the fault must differ from that of a missing
             // file.
             fs::create_directory(d / "pack.ini");
         },
         "pack.ini: the file cannot be read (unreadable, not a plain file or over 64 KiB)"},
        {"a FIFO for game.dat",
         [](const fs::path& d) {
             fs::remove(d / "game.dat");
             // An ordinary open of a FIFO for reading waits until a writer comes, and none does
             // here, so a search that opened it that way would hang the test. ASSERT_EQ leaves
             // only this lambda, which must return void for it; the loop would still go on to
             // Find.
             ASSERT_EQ(::mkfifo((d / "game.dat").c_str(), 0600), 0);
         },
         "game.dat: the file cannot be read (unreadable, not a plain file or over 1 MiB)"},
        {"an over-long pack.ini",
         [](const fs::path& d) { Write(d / "pack.ini", kGoodIni + std::string(70000, ';')); },
         "pack.ini: the file cannot be read (unreadable, not a plain file or over 64 KiB)"},
        {"a binary pack.ini",
         [](const fs::path& d) { Write(d / "pack.ini", kGoodIni + std::string("\0\x7F", 2)); },
         "pack.ini: the file is not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the last case's spoiled files, the folder or FIFO among them; MakePack then
        // makes the packs folder anew.
        fs::remove_all(root_ / "packs");
        c.spoil(MakePack("p"));
        const std::vector<PackInfo> packs = Find();
        ASSERT_EQ(packs.size(), 2u);
        EXPECT_EQ(packs[1].fault, c.fault);
        // A name is needed even when pack.ini is missing or cannot be read, so that the list has
        // something to show for the pack.
        EXPECT_FALSE(packs[1].name.empty());
    }
}

TEST_F(PackDiscoveryTest, AnUnreadableFileIsRefused) {
    fs::permissions(MakePack("p") / "game.dat", fs::perms::none);
    // Read as a user the permissions bind (nobody, where the tests run as root).
    const int matched = RunUnprivileged([this] {
        // The outcome goes back as a number, 0 when the fault is the expected text, and the
        // calling test checks it.
        return Find()[1].fault ==
                       "game.dat: the file cannot be read (unreadable, not a plain file or over 1 MiB)"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(matched, 0);
}

TEST_F(PackDiscoveryTest, LinksAndFifosInThePacksFolderAreRefusedNotFollowed) {
    const fs::path real = MakePack("real");
    // The link leads to a good pack and sorts before it. If it were followed, "linked" would be
    // read as Narrows and "real" would lose the name to it.
    fs::create_directory_symlink(real, root_ / "packs" / "linked");
    ASSERT_EQ(::mkfifo((root_ / "packs" / "pipe").c_str(), 0600), 0);
    const std::vector<PackInfo> packs = Find();
    ASSERT_EQ(packs.size(), 4u);  // the shipped pack, linked, pipe, real
    // The entry goes by the folder's own name, not by the Narrows that the pack.ini behind the
    // link gives.
    EXPECT_EQ(packs[1].name, "linked");
    EXPECT_EQ(packs[1].fault, "the folder is a link, which is not followed");
    EXPECT_EQ(packs[2].name, "pipe");
    EXPECT_EQ(packs[2].fault, "it is not a folder");
    EXPECT_EQ(packs[3].fault, "");
}

// Folders are taken in order of name, so "a" keeps Narrows and "b" is refused for a name that
// differs only in case. The shipped pack's name is held in the same way against "c".
TEST_F(PackDiscoveryTest, ANameTakenEarlierIsRefused) {
    MakePack("a");
    MakePack("b", "[Pack]\r\nName=NARROWS\r\n");
    MakePack("c", "[Pack]\r\nName=quillane\r\n");
    const std::vector<PackInfo> packs = Find();
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[1].fault, "");
    EXPECT_EQ(packs[2].fault, "the name NARROWS is taken by the pack in " + (root_ / "packs" / "a").string());
    EXPECT_EQ(packs[3].fault, "the name quillane is taken by the shipped levels");
    // The lookup ignores case too, and gives the index of the pack that holds the name, not that
    // of "b", which asked for it later.
    EXPECT_EQ(PackNamed(packs, "narrows"), 1u);
}

TEST_F(PackDiscoveryTest, TheFoldersAreSearchedInTurnAndAMissingOneAddsNothing) {
    MakePack("a");
    const std::vector<PackInfo> packs =
        FindPacks({root_ / "nowhere", root_ / "packs", root_ / "packs"}, world.g());
    // The shipped pack and "a" twice: the missing folder gives neither an entry nor a fault.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[1].fault, "");
    EXPECT_NE(packs[2].fault, "");  // the same pack seen twice: its name is taken
}

}  // namespace
}  // namespace quillane::testing
