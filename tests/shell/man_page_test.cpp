// The manual page lists exactly the options --help shows, with the same values, in the same order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/options.h"
#include "support/test_game.h"

namespace quillane {
namespace {

// "--seed N" from each "  --seed N    text" line of the usage text.
std::vector<std::string> HelpOptions(const std::string& usage) {
    std::vector<std::string> out;
    std::istringstream in(usage);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        const size_t end = line.find("  ", 2);
        out.push_back(line.substr(2, end == std::string::npos ? std::string::npos : end - 2));
    }
    return out;
}

// The tag line after each .TP of the OPTIONS section (".BI \-\-seed " N"" gives "--seed N").
std::vector<std::string> ManOptions(const std::string& page) {
    std::vector<std::string> out;
    std::istringstream in(page);
    bool in_options = false, tag_next = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH", 0) == 0) {
            in_options = line == ".SH OPTIONS";
            continue;
        }
        if (!in_options) continue;
        if (line == ".TP") {
            tag_next = true;
            continue;
        }
        if (!tag_next) continue;
        tag_next = false;
        std::string tag;
        for (size_t i = line.find(' '); i != std::string::npos && i < line.size(); ++i) {
            if (line.compare(i, 2, "\\-") == 0) {
                tag += '-';
                ++i;
            } else if (line[i] != '"' && !(line[i] == ' ' && (tag.empty() || tag.back() == ' '))) {
                tag += line[i];
            }
        }
        out.push_back(tag);
    }
    return out;
}

TEST(ManPage, ListsEveryOptionOfTheHelpText) {
    const std::string page = testing::ReadFile(QUILLANE_SOURCE_DIR "/packaging/quillane.6.in");
    ASSERT_FALSE(page.empty());
    const std::vector<std::string> help = HelpOptions(UsageText());
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(ManOptions(page), help);
}

TEST(ManPage, TagLinesReadAsTheHelpTextWritesThem) {
    const std::string page =
        ".SH SYNOPSIS\n.TP\n.B \\-\\-ignored\n.SH OPTIONS\n.TP\n.B \\-\\-window\nText.\n.TP\n"
        ".BI \\-\\-seed \" N\"\nMore text\n.BR \\-\\-not\\-a\\-tag .\n.SH FILES\n.TP\n.I game.ini\n";
    EXPECT_EQ(ManOptions(page), (std::vector<std::string>{"--window", "--seed N"}));
    EXPECT_EQ(HelpOptions("usage: x\n  --seed N       text (0..9)\n  --help         show\nmore\n"),
              (std::vector<std::string>{"--seed N", "--help"}));
}

}  // namespace
}  // namespace quillane
