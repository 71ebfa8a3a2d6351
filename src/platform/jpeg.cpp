// JPEG decoding from memory with libjpeg; a broken stream fails instead of ending the program.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "platform/image_io.h"

namespace platform {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings stay quiet

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string* error) {
    if (!data || size == 0) {
        if (error) *error = "empty picture";
        return false;
    }
    jpeg_decompress_struct info;
    ErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = OnError;
    manager.base.emit_message = OnMessage;
    // Locals changed after setjmp must be volatile to survive the jump.
    Image* volatile target = &out;
    if (setjmp(manager.jump)) {
        if (error) *error = manager.message;
        jpeg_destroy_decompress(&info);
        target->rgb.clear();
        target->width = target->height = 0;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Checked before decoding starts: a progressive picture gets its whole coefficient buffer then, so
    // a header of 60000 x 60000 in a hundred bytes would ask for gigabytes. The cap on libjpeg's own
    // memory bounds what an allowed size may still take.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxImageSide ||
        info.image_height > kMaxImageSide) {
        if (error) *error = "unsupported picture size";
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.mem->max_memory_to_use = 512l << 20;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxImageSide ||
        info.output_height > kMaxImageSide || info.output_components != 3) {
        if (error) *error = "unsupported picture size or colour layout";
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = static_cast<int32_t>(info.output_width);
    out.height = static_cast<int32_t>(info.output_height);
    out.rgb.assign(static_cast<size_t>(out.width) * out.height * 3, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace platform
