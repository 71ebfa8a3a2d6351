// Fuzz target: a picture resource's bytes. A decoded picture must be as large as it says and stretch
// over the field; a broken one fails with a reason instead of ending the program.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "platform/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    platform::Image image;
    std::string error;
    if (!platform::DecodeJpeg(data, size, image, &error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(image.width >= 1 && image.width <= platform::kMaxImageSide);
    FUZZ_CHECK(image.height >= 1 && image.height <= platform::kMaxImageSide);
    FUZZ_CHECK(image.rgb.size() == static_cast<size_t>(image.width) * image.height * 3);
    platform::Surface field(69, 51);
    if (static_cast<size_t>(image.width) * image.height <= 1u << 20)
        platform::StretchImageToSurface(image, field);
    return 0;
}
