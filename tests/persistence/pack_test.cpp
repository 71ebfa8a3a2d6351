// pack.ini: what it gives the pack model, what keeps a pack from play, and the write that keeps the rest.
#include "persistence/pack.h"

#include <gtest/gtest.h>

#include <string>

namespace quillane {
namespace {

struct PackIniCase {
    const char* name;
    // A std::string, not a char pointer, so that the binary case can carry a NUL byte by giving
    // its length.
    std::string text;
    // Compared whole with what ReadPackIni returns, so rewording a message means changing its case
    // too.
    std::string fault;  // empty: the pack reads
};

// GoogleTest finds this through the namespace of PackIniCase and prints the case's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const PackIniCase& c, std::ostream* os) {
    *os << c.name;
}

class PackIniFaultTest : public ::testing::TestWithParam<PackIniCase> {};

TEST_P(PackIniFaultTest, RefusesWhatAPackCannotBe) {
    PackInfo pack;
    EXPECT_EQ(ReadPackIni(GetParam().text, pack), GetParam().fault);
}

// The limits are tried one step outside: 31 characters against 30, 121 against 120, pictures 0 and
// 22 around 1 to 21, and 51 pictures against 50. The last case is 16 bytes of valid text plus 64
// KiB of semicolons.
INSTANTIATE_TEST_SUITE_P(
    Files, PackIniFaultTest,
    ::testing::Values(
        PackIniCase{"good", "[Pack]\r\nName=Narrows\r\nPictures=3 21 1\r\n", ""},
        PackIniCase{"no name", "[Pack]\r\nAuthor=Ann\r\n", "pack.ini: [Pack] gives no Name"},
        PackIniCase{"a name of blanks", "[Pack]\r\nName=   \r\n", "pack.ini: [Pack] gives no Name"},
        PackIniCase{"a quoted name with outer blanks", "[Pack]\r\nName=\"  Odd \"\r\n",
                    "pack.ini: the Name may not begin or end with a blank"},
        PackIniCase{"a name too long", "[Pack]\r\nName=" + std::string(31, 'x') + "\r\n",
                    "pack.ini: the Name is longer than 30 characters"},
        PackIniCase{
            "a bracket in the name would break its hall of fame", "[Pack]\r\nName=A]B\r\n",
            "pack.ini: the Name may hold only letters, digits, blanks and punctuation other than [ ]"},
        PackIniCase{
            "a name beyond ASCII", "[Pack]\r\nName=Caf\xC3\xA9\r\n",
            "pack.ini: the Name may hold only letters, digits, blanks and punctuation other than [ ]"},
        PackIniCase{"a description too long",
                    "[Pack]\r\nName=N\r\nDescription=" + std::string(121, 'd') + "\r\n",
                    "pack.ini: the Author or the Description is longer than 120 characters"},
        PackIniCase{"picture 0", "[Pack]\r\nName=N\r\nPictures=1 0\r\n",
                    "pack.ini: Pictures lists \"0\", not a picture from 1 to 21"},
        PackIniCase{"picture 22", "[Pack]\r\nName=N\r\nPictures=22\r\n",
                    "pack.ini: Pictures lists \"22\", not a picture from 1 to 21"},
        PackIniCase{"a word for a picture", "[Pack]\r\nName=N\r\nPictures=3 seven\r\n",
                    "pack.ini: Pictures lists \"seven\", not a picture from 1 to 21"},
        PackIniCase{"51 pictures",
                    "[Pack]\r\nName=N\r\nPictures=" +
                        [] {
                            std::string s;
                            // Picture 1 is a valid number, so only the count of 51 can be at
                            // fault.
                            for (int i = 0; i < 51; ++i) s += "1 ";
                            return s;
                        }() +
                        "\r\n",
                    "pack.ini: Pictures lists more than 50 pictures"},
        PackIniCase{"binary", std::string("[Pack]\r\nName=N\r\n\0\x01\x02", 17),
                    "pack.ini: the file is not text"},
        PackIniCase{"over 64 KiB", "[Pack]\r\nName=N\r\n" + std::string(64 * 1024, ';'),
                    "pack.ini: the file is over 64 KiB"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "picture 0"
        // becomes "picture_0". Two case names must still differ after that, or the suite will not
        // register.
        std::string s;
        for (char ch : std::string(info.param.name))
            s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return s;
    });

TEST(PackIni, ReadsTheFieldsAndTheProofs) {
    PackInfo pack;
    // Lines end in a bare LF here. A Proof that does not hold up is left out without a fault, so
    // the result is still empty although levels 3 and 4 give bad ones.
    ASSERT_EQ(
        ReadPackIni("[Pack]\nName = Narrows \nAuthor=A\rn\tn\nDescription=\"  Tight  \"\nPictures=3  7\t12\n"
                    "[Level 2]\nProof=9 10 1234 2\n[Level 3]\nProof=11 10 5 0\n[Level 4]\nProof=1 2 3\n",
                    pack),
        "");
    EXPECT_EQ(pack.name, "Narrows");
    EXPECT_EQ(pack.author, "Ann") << "a stray CR or tab inside the line goes";
    // Quotes keep the outer blanks, which a description may have; the same blanks make a Name be
    // refused.
    EXPECT_EQ(pack.description, "  Tight  ");
    // Blanks and tabs both part the numbers, so the tab between 7 and 12 must not simply vanish as
    // the one in Author does.
    EXPECT_EQ(pack.pictures, (std::vector<int32_t>{3, 7, 12}));
    // More won than played, or three figures, is no proof.
    ASSERT_EQ(pack.proofs.size(), 1u);
    EXPECT_EQ(pack.proofs.at(2), (ProofFigures{9, 10, 1234, 2}));
}

TEST(PackIni, WriteKeepsUnknownLinesAndRoundTripsByteForByte) {
    PackInfo pack;
    ASSERT_EQ(
        ReadPackIni("; made by hand\n[Pack]\nName=Narrows\nColour=blue\n[Level 1]\nProof=1 1 1 1\nNote=x\n"
                    "[Extra]\nk=v\n",
                    pack),
        "");
    // The text read had no Description line, so this one is added at the end of [Pack], next to an
    // empty Author.
    pack.description = "Now with a line";
    pack.pictures = {5, 6};
    // Takes away only the Proof line: [Level 1] stays in the written text with its Note.
    pack.proofs.erase(1);
    // No [Level 7] exists yet, so a new section goes at the end after a blank line.
    pack.proofs[7] = {10, 10, 4000, 1};
    const std::string written = WritePackIni(pack);
    EXPECT_EQ(
        written,
        "; made by hand\r\n[Pack]\r\nName=Narrows\r\nColour=blue\r\nAuthor=\r\nDescription=Now with a "
        "line\r\n"
        "Pictures=5 6\r\n[Level 1]\r\nNote=x\r\n[Extra]\r\nk=v\r\n\r\n[Level 7]\r\nProof=10 10 4000 1\r\n");

    PackInfo again;
    ASSERT_EQ(ReadPackIni(written, again), "");
    EXPECT_EQ(again.pictures, pack.pictures);
    EXPECT_EQ(again.proofs, pack.proofs);
    // A second write must change nothing, such as adding another blank line or repeating a key.
    EXPECT_EQ(WritePackIni(again), written);
}

TEST(PackIni, AFreshPackWritesAReadableFile) {
    PackInfo pack;
    // This pack was never read from a text, so WritePackIni has to make every section itself.
    pack.name = "Fresh";
    // All 10 of 10 won and a last figure of 0 are still a proof, and must come back from the file.
    pack.proofs[1] = {10, 10, 900, 0};
    const std::string written = WritePackIni(pack);
    PackInfo again;
    ASSERT_EQ(ReadPackIni(written, again), "");
    EXPECT_EQ(again.name, "Fresh");
    EXPECT_TRUE(again.pictures.empty());
    EXPECT_EQ(again.proofs, pack.proofs);
    EXPECT_EQ(WritePackIni(again), written);
}

TEST(PackIni, TheShippedPackKeepsTheHighScoresSection) {
    EXPECT_EQ(HighScoresSection("Quillane"), "High Scores");
    EXPECT_EQ(HighScoresSection("quillane"), "High Scores");
    // An empty name means the shipped pack, as its own name does in any case.
    EXPECT_EQ(HighScoresSection(""), "High Scores");
    // Other names become part of a section header, which is why ReadPackIni refuses brackets in
    // them.
    EXPECT_EQ(HighScoresSection("Narrows"), "High Scores: Narrows");
}

}  // namespace
}  // namespace quillane
