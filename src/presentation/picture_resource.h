// Where the level pictures come from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillane {

// A picture resource linked into the program; empty when there is none of that name.
struct PictureResource {
    const uint8_t* data = nullptr;
    size_t size = 0;
};
using PictureLookup = PictureResource (*)(std::string_view name);

}  // namespace quillane
