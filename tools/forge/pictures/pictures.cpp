// First pictures: plain gradients, until the painters arrive.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forge.h"

namespace forge {

int ForgePictures(const Options& options) {
    std::filesystem::create_directories(options.pictures);
    const int w = 688, h = 512;
    for (int n = 1; n <= 21; ++n) {
        std::vector<unsigned char> rgb(w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &rgb[(y * w + x) * 3];
                p[0] = static_cast<unsigned char>((x * 255 / w + n * 37) & 255);
                p[1] = static_cast<unsigned char>((y * 255 / h + n * 71) & 255);
                p[2] = static_cast<unsigned char>((n * 12) & 255);
            }
        std::string path = (options.pictures / ("Picture" + std::to_string(n) + ".jpg")).string();
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 1;
        jpeg_compress_struct c;
        jpeg_error_mgr err;
        c.err = jpeg_std_error(&err);
        jpeg_create_compress(&c);
        jpeg_stdio_dest(&c, f);
        c.image_width = w;
        c.image_height = h;
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, 90, TRUE);
        jpeg_start_compress(&c, TRUE);
        while (c.next_scanline < c.image_height) {
            JSAMPROW row = &rgb[c.next_scanline * w * 3];
            jpeg_write_scanlines(&c, &row, 1);
        }
        jpeg_finish_compress(&c);
        jpeg_destroy_compress(&c);
        std::fclose(f);
    }
    return 0;
}

}  // namespace forge
