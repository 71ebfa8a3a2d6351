// IniFile: lines it does not know survive, names match in any case, values and integers read as written.
#include "persistence/ini_file.h"

#include <gtest/gtest.h>

#include <string>

namespace quillane {
namespace {

// Checks a line-preserving INI store through text put in and text or values got out. Parsed builds
// a store from a string, the getters read single entries, SetString edits them, and Serialize
// gives the whole file back with CR LF line ends. Tests of reading pass a recognisable fallback,
// so a missing entry cannot pass for a found one. Tests of writing compare the full serialized
// text, so a line moved, respelled or lost by an edit shows up as well as a wrong value.
IniFile Parsed(std::string_view text) {
    IniFile ini;
    ini.Parse(text);
    return ini;
}

// Lines of every kind the store does not interpret, each of which must come back byte for byte.
const std::string kMixedCrLf =
    "; written by hand\r\n"
    "stray=before any section\r\n"
    "\r\n"
    "[Other Tool]\r\n"
    "  Path = C:\\Games\\x  \r\n"
    "# hash comment\r\n"
    "no equals sign here\r\n"
    "[broken header\r\n"
    "=no key\r\n"
    "\r\n"
    "[High Scores] trailing text\r\n"
    "Name1 =  \"Ann\" \r\n"
    "Scores1=0x10\r\n"
    "\t\r\n";

TEST(IniFileTest, UnknownLinesSurviveParseAndSerialize) {
    EXPECT_EQ(Parsed(kMixedCrLf).Serialize(), kMixedCrLf);

    std::string lf = kMixedCrLf;
    // Erasing one character at the match removes only the CR, so the LF stays and the search ends
    // once no pair is left.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    const IniFile from_lf = Parsed(lf);
    // LF input comes back with CR LF, so line ends are the one thing a round trip may change.
    EXPECT_EQ(from_lf.Serialize(), kMixedCrLf);
    // Blanks around the value are trimmed on reading though Serialize keeps them, and backslashes
    // are plain characters, not escapes.
    EXPECT_EQ(from_lf.GetString("Other Tool", "Path", "-"), "C:\\Games\\x");
    EXPECT_EQ(from_lf.GetInt("High Scores", "Scores1", -1), 16);

    // No line end after the last line, and a byte-order mark, are both accepted.
    EXPECT_EQ(Parsed("[S]\nk=v").Serialize(), "[S]\r\nk=v\r\n");
    // The mark stands directly before the bracket. Were it taken as part of the line, [S] would
    // not open a section and k would not be found.
    const IniFile bom = Parsed("\xEF\xBB\xBF[S]\r\nk=v\r\n");
    EXPECT_EQ(bom.GetString("S", "k", "-"), "v");
    EXPECT_EQ(bom.Serialize(), "\xEF\xBB\xBF[S]\r\nk=v\r\n");
}

TEST(IniFileTest, LinesThatAreNotEntriesAreNotRead) {
    const IniFile ini = Parsed(kMixedCrLf);
    EXPECT_EQ(ini.Find("Other Tool", "# hash comment"), std::nullopt);
    EXPECT_EQ(ini.Find("Other Tool", "no equals sign here"), std::nullopt);
    EXPECT_EQ(ini.Find("broken header", "=no key"), std::nullopt);
    // An entry above the first header belongs to no section, and asking for the empty section name
    // does not reach it.
    EXPECT_EQ(ini.Find("", "stray"), std::nullopt);
    // The broken header does not end [Other Tool]; the one with trailing text does open [High Scores].
    EXPECT_EQ(ini.GetString("High Scores", "Name1", "-"), "Ann");
}

TEST(IniFileTest, NamesMatchInAnyCaseAndKeepTheirFirstSpelling) {
    IniFile ini = Parsed("[High Scores]\r\nName1=Ann\r\n[high scores]\r\nName2=Bob\r\n");
    for (const char* section : {"High Scores", "HIGH SCORES", "high scores"}) {
        for (const char* key : {"Name1", "NAME1", "name1"}) {
            EXPECT_EQ(ini.GetString(section, key, "-"), "Ann") << section << " / " << key;
        }
    }
    // The first of two sections of one name is the one that counts.
    EXPECT_EQ(ini.Find("high scores", "Name2"), std::nullopt);

    ASSERT_TRUE(ini.SetString("HIGH SCORES", "NAME1", "Cid"));
    // A new key takes the caller's spelling and goes into the first matching section, whereas the
    // update above keeps the file's Name1.
    ASSERT_TRUE(ini.SetString("HIGH SCORES", "nAmE3", "Dee"));
    EXPECT_EQ(ini.Serialize(), "[High Scores]\r\nName1=Cid\r\nnAmE3=Dee\r\n[high scores]\r\nName2=Bob\r\n");
}

TEST(IniFileTest, ValuesReadLikeTheWindowsProfileFunctions) {
    struct Case {
        const char* line;
        const char* value;
    };
    // The first equals sign splits the line, blanks are trimmed, then one matching pair of quotes
    // is removed. Blanks inside the quotes therefore survive, while mismatched quotes or a single
    // quote character stay in the value.
    const Case cases[] = {
        {"k=plain", "plain"}, {"  k \t=\t  a b  ", "a b"},
        {"k=\" a \"", " a "}, {"k='x'", "x"},
        {"k=\"x'", "\"x'"},   {"k=\"", "\""},
        {"k=a=b", "a=b"},     {"k=;not a comment", ";not a comment"},
        {"k=", ""},           {"k=\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // The fallback "-" separates an absent key from "k=", which is present with an empty
        // value.
        EXPECT_EQ(Parsed(std::string("[s]\r\n") + c.line + "\r\n").GetString("s", "k", "-"), c.value)
            << c.line;
    }
}

TEST(IniFileTest, WrittenValuesReadBackAsSet) {
    struct Case {
        std::string set;
        std::string line;  // as written
        std::string read;  // after a new parse
    };
    // Quotes are added only where a plain line would read back differently: blanks at an end would
    // be trimmed, and a value already in quotes would lose them. A lone apostrophe is no pair and
    // needs none. CR and LF are dropped, since they would split the entry into two lines.
    const Case cases[] = {
        {"plain", "k=plain", "plain"},
        {" lead", "k=\" lead\"", " lead"},
        {"trail\t", "k=\"trail\t\"", "trail\t"},
        {"\"quoted\"", "k=\"\"quoted\"\"", "\"quoted\""},
        {"'", "k='", "'"},
        {"", "k=", ""},
        {"a;b=c", "k=a;b=c", "a;b=c"},
        {"two\r\nlines\n", "k=twolines", "twolines"},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ASSERT_TRUE(ini.SetString("s", "k", c.set));
        const std::string text = ini.Serialize();
        EXPECT_EQ(text, "[s]\r\n" + c.line + "\r\n") << c.line;
        EXPECT_EQ(Parsed(text).GetString("s", "k", "-"), c.read) << c.line;
    }
}

TEST(IniFileTest, UpdatesKeepPlacesAndNewKeysEndTheirSection) {
    IniFile ini = Parsed(
        "[A]\r\n"
        "one = 1\r\n"
        "two=2\r\n"
        "\r\n"
        "; about B\r\n"
        "[B]\r\n"
        "[C]\r\n"
        "x=1");
    ASSERT_TRUE(ini.SetString("A", "one", "1"));  // unchanged: the line keeps its spacing
    ASSERT_TRUE(ini.SetString("A", "two", "22"));
    // The new key follows the last entry of [A], before the blank line and the comment that lead
    // into [B].
    ASSERT_TRUE(ini.SetString("A", "three", "3"));
    ASSERT_TRUE(ini.SetString("B", "b", "4"));
    // A missing section is appended after a blank line, and the unterminated "x=1" gets its line
    // end first.
    ASSERT_TRUE(ini.SetString("D", "d", "5"));
    EXPECT_EQ(ini.Serialize(),
              "[A]\r\n"
              "one = 1\r\n"
              "two=22\r\n"
              "three=3\r\n"
              "\r\n"
              "; about B\r\n"
              "[B]\r\n"
              "b=4\r\n"
              "[C]\r\n"
              "x=1\r\n"
              "\r\n"
              "[D]\r\n"
              "d=5\r\n");
}

TEST(IniFileTest, NamesThatCouldNotBeReadBackAreRefused) {
    const std::string before = "[s]\r\nk=v\r\n";
    IniFile ini = Parsed(before);
    // Each name would read back as something else: " s" would be trimmed, "a=b" would split at its
    // first equals sign, and ";k" would become a comment.
    const std::pair<const char*, const char*> bad[] = {
        {"", "k"},    {" s", "k"}, {"s]", "k"}, {"a\nb", "k"}, {"s", ""},     {"s", "k "},
        {"s", "a=b"}, {"s", "[k"}, {"s", ";k"}, {"s", "#k"},   {"s", "a\rb"},
    };
    for (const auto& [section, key] : bad) {
        EXPECT_FALSE(ini.SetString(section, key, "x")) << section << " / " << key;
    }
    // The value alone fills the limit, so with "k=" in front the line is too long to be read
    // again.
    EXPECT_FALSE(ini.SetString("s", "k", std::string(IniFile::kMaxLineBytes, 'x')));
    EXPECT_EQ(ini.Serialize(), before);
}

// A line longer than any the file itself writes is still an entry: its key counts, and setting that key
// replaces the line instead of adding a second one.
TEST(IniFileTest, OverlongLinesAreReadAndReplacedInPlace) {
    const std::string text = "[s]\r\nk=" + std::string(3 * IniFile::kMaxLineBytes, '0') + "7\r\nk=1\r\n";
    IniFile ini = Parsed(text);
    EXPECT_EQ(ini.GetInt("s", "k", -1), 7);
    EXPECT_EQ(ini.Serialize(), text);
    ASSERT_TRUE(ini.SetString("s", "k", "8"));
    EXPECT_EQ(ini.Serialize(), "[s]\r\nk=8\r\nk=1\r\n");
}

// Every line of the key in the first such section goes, so a duplicate cannot stand in for it; other
// lines, and the key in a later section of the same name (never read), stay as they were.
TEST(IniFileTest, RemoveDropsTheKeysLinesFromTheSectionThatCounts) {
    IniFile ini = Parsed("[A]\r\nk=1\r\n; note\r\nK=2\r\nx=3\r\n[B]\r\nk=5\r\n[a]\r\nk=4\r\n");
    EXPECT_TRUE(ini.Remove("a", "K"));
    EXPECT_TRUE(ini.Changed());
    EXPECT_FALSE(ini.Find("A", "k"));
    EXPECT_EQ(ini.Serialize(), "[A]\r\n; note\r\nx=3\r\n[B]\r\nk=5\r\n[a]\r\nk=4\r\n");

    IniFile unchanged = Parsed("[A]\r\nx=3\r\n");
    EXPECT_FALSE(unchanged.Remove("A", "k"));
    EXPECT_FALSE(unchanged.Remove("C", "x"));
    EXPECT_FALSE(unchanged.Changed());
}

TEST(IniFileTest, IntegersParseOrGiveTheFallback) {
    struct Case {
        std::string text;
        int32_t value;
    };
    const int32_t kFallback = -99;
    const Case cases[] = {
        {"10", 10},
        {"+7", 7},
        {"-5", -5},
        {"  42 ", 42},
        {"007", 7},
        {std::string(500, '0') + "3", 3},
        {"0x10", 16},
        {"0X1f", 31},
        {"-0x10", -16},
        {"0x7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-0x80000000", -2147483647 - 1},
        // Past the range: the nearest int32.
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"0x80000000", 2147483647},
        {"0xFFFFFFFF", 2147483647},
        {"99999999999999999999999999", 2147483647},
        {"-0x" + std::string(40, 'f'), -2147483647 - 1},
        {"", kFallback},
        {"abc", kFallback},
        {"-", kFallback},
        {"+", kFallback},
        {"0x", kFallback},
        {"-0x", kFallback},
        {"0x1g", kFallback},
        {"12abc", kFallback},
        {"1 2", kFallback},
        {"--1", kFallback},
        {"1e3", kFallback},
        {"1.0", kFallback},
        {"$10", kFallback},
        {std::string("1\0", 2), kFallback},
        {std::string(1000, '9'), 2147483647},
    };
    for (const Case& c : cases) {
        const IniFile ini = Parsed("[s]\r\nk=" + c.text + "\r\n");
        EXPECT_EQ(ini.GetInt("s", "k", kFallback), c.value) << "'" << c.text.substr(0, 40) << "'";
    }
    EXPECT_EQ(Parsed("[s]\r\n").GetInt("s", "k", kFallback), kFallback);
}

}  // namespace
}  // namespace quillane
