// The level pictures written out as a C++ source file that the game links as read-only data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace forge::pictures {

inline constexpr const char* kEmbeddedPicturesFile = "embedded_pictures.cpp";

// The source text: quillane_picture_count, and the arrays quillane_pictures (each picture's bytes,
// with one 0 byte after them) and quillane_picture_sizes, with C linkage.
std::string EmbeddedPicturesSource(const std::vector<std::vector<unsigned char>>& pictures);
// Reads dir/Picture1.jpg .. Picture<count>.jpg and writes the source to dir/kEmbeddedPicturesFile.
bool WriteEmbeddedPictures(const std::filesystem::path& dir, int count, std::string& error);

}  // namespace forge::pictures
