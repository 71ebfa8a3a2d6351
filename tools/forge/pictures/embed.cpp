// The level pictures as a C++ source file, so every compiler links them into the game the same way.
#include "pictures/embed.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace forge::pictures {

namespace {

// One string literal a line; every byte that is not plain printable ASCII is a three-digit octal
// escape, so the next character can never be read as part of it.
void AppendLiteral(std::string& out, const std::vector<unsigned char>& bytes) {
    // Only the layout of the generated file depends on this, since the compiler joins adjacent
    // literals into one array.
    constexpr size_t kBytesPerLine = 48;
    // With no bytes the loop below writes nothing, which would leave the array without an
    // initialiser.
    if (bytes.empty()) out += "    \"\"\n";
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        out += "    \"";
        for (size_t i = at; i < bytes.size() && i < at + kBytesPerLine; ++i) {
            const unsigned char c = bytes[i];
            // A quote or backslash would end the literal or start an escape, and two question
            // marks can begin a trigraph, so '?' goes out as \077.
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
                out += static_cast<char>(c);
            } else {
                // Backslash, three digits and the terminator fill five chars; the largest byte,
                // 255, gives \377, so it can't overflow.
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\%03o", c);
                out += escape;
            }
        }
        out += "\"\n";
    }
}

}  // namespace

// Both tables are filled in the order of `pictures`, so index n in each refers to the array named
// kPicture n+1.
std::string EmbeddedPicturesSource(const std::vector<std::vector<unsigned char>>& pictures) {
    std::string out =
        "// Written by the forge: the level pictures as read-only data, Picture1.jpg first.\n"
        "#include <cstddef>\n\n"
        "namespace {\n\n";
    for (size_t n = 0; n < pictures.size(); ++n) {
        out += "const unsigned char kPicture" + std::to_string(n + 1) + "[] =\n";
        AppendLiteral(out, pictures[n]);
        out += "    ;\n\n";
    }
    out += "}  // namespace\n\nextern \"C\" {\n\n";
    // A const at namespace scope has internal linkage in C++ unless first declared extern, so each
    // definition follows such a declaration; without it the game could not link to the name.
    out += "extern const std::size_t quillane_picture_count;\n";
    out += "const std::size_t quillane_picture_count = " + std::to_string(pictures.size()) + ";\n";
    out += "extern const unsigned char* const quillane_pictures[];\n";
    out += "const unsigned char* const quillane_pictures[] = {\n";
    for (size_t n = 0; n < pictures.size(); ++n) out += "    kPicture" + std::to_string(n + 1) + ",\n";
    out += "};\n";
    out += "extern const std::size_t quillane_picture_sizes[];\n";
    out += "const std::size_t quillane_picture_sizes[] = {\n";
    // Sizes come from the vectors because sizeof would also count the literal's closing 0: 1001
    // for a 1000-byte picture.
    for (const auto& p : pictures) out += "    " + std::to_string(p.size()) + ",\n";
    out += "};\n\n}  // extern \"C\"\n";
    return out;
}

// All pictures are read before the output is opened, so a missing one leaves an earlier output
// file untouched. `error` is set only on failure.
bool WriteEmbeddedPictures(const std::filesystem::path& dir, int count, std::string& error) {
    std::vector<std::vector<unsigned char>> pictures;
    for (int n = 1; n <= count; ++n) {
        const std::filesystem::path path = dir / ("Picture" + std::to_string(n) + ".jpg");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        const std::string data = text.str();
        // An empty file sets the failbit on `text` and not on `in`, hence the separate test for
        // empty data.
        if (!in || data.empty()) {
            error = "cannot read " + path.string();
            return false;
        }
        pictures.emplace_back(data.begin(), data.end());
    }
    const std::string source = EmbeddedPicturesSource(pictures);
    const std::filesystem::path path = dir / kEmbeddedPicturesFile;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << source;
    // Closing flushes the buffer, so a late write failure shows in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace forge::pictures
