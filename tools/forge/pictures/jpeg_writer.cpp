// JPEG output through libjpeg with fixed settings, so equal canvases give equal files.
#include "jpeg_writer.h"

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace forge::pictures {

// Packs the canvas into 8-bit RGB rows, compresses them through libjpeg into the opened file, and
// reports an open, write or close failure through error and the false result.
bool WriteJpeg(const Canvas& canvas, const std::filesystem::path& path, int quality, std::string& error) {
    int w = canvas.Width(), h = canvas.Height();
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    const std::vector<Rgb>& px = canvas.Pixels();
    for (size_t i = 0; i < px.size(); ++i) {
        // Rounds to nearest instead of truncating: 0.5 becomes 127.5 and is stored as 128.
        rgb[i * 3 + 0] = static_cast<unsigned char>(std::lround(Clamp01(px[i].r) * 255.0f));
        rgb[i * 3 + 1] = static_cast<unsigned char>(std::lround(Clamp01(px[i].g) * 255.0f));
        rgb[i * 3 + 2] = static_cast<unsigned char>(std::lround(Clamp01(px[i].b) * 255.0f));
    }
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) {
        error = "cannot write " + path.string();
        return false;
    }
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager must be in place first, since jpeg_create_compress already reports through
    // it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Reads in_color_space and resets the tables and sampling factors, so quality and chroma
    // settings must come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    // Full-resolution chroma keeps the thin coloured details (windows, stars, lead lines) crisp.
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    c.dct_method = JDCT_ISLOW;
    c.optimize_coding = TRUE;  // Huffman tables fitted to each picture: smaller, the same pixels
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // jpeg_write_scanlines advances next_scanline, which moves this row pointer on and ends
        // the loop.
        JSAMPROW row = &rgb[static_cast<size_t>(c.next_scanline) * w * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    bool ok = std::ferror(f) == 0;
    // fclose stands first so the file is closed even after an earlier error; its flush can fail
    // too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "write error on " + path.string();
    return ok;
}

}  // namespace forge::pictures
