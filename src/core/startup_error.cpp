// The start-up error log and the texts of the display's result codes.
#include "core/startup_error.h"

#include <cstdio>

#include "platform/log_file.h"

namespace quillane {

using platform::HResult;

// Failure codes have the top bit set and so are negative as signed 32-bit values; the cast lets
// them match the unsigned case labels, as -2147467259 becomes 0x80004005. The result points to a
// string literal, so callers must not free it.
const char* DirectDrawErrorText(HResult code) {
    switch (static_cast<uint32_t>(code)) {
        case 0x00000000u:
            return "The request completed successfully.";
        case 0x80004005u:
            return "There is an undefined error condition.";
        case 0x8007000Eu:
            return "DirectDraw does not have enough memory to perform the operation.";
        case 0x80070057u:
            return "One or more of the parameters passed to the method are incorrect.";
        case 0x80004001u:
            return "The operation is not supported.";
        case 0x88760078u:
            return "DirectDraw does not support the requested mode.";
        case 0x887601C2u:
            return "Access to this surface is being refused because the surface memory is gone. The "
                   "DirectDrawSurface object representing this surface should have Restore called on it.";
        case 0x8876021Cu:
            return "The previous blit operation that is transferring information to or from this surface is "
                   "incomplete.";
        default:
            return "Unrecognized Error";
    }
}

std::string ErrorLine(int32_t code, const std::string& text) {
    // This test must precede the lookup: -1 would become 0xFFFFFFFF there and read "Unrecognized
    // Error".
    if (code == -1) return text + ": Can't load a surface";
    return text + ": " + DirectDrawErrorText(code);
}

// Has no return path of its own: the [[noreturn]] promise holds because ReportFault ends by
// throwing.
void ReportError(int32_t code, const std::string& text) {
    ReportFault(ErrorLine(code, text));
}

void ReportFault(const std::string& line) {
    // The line always reaches standard error; Debug.txt only when it is a plain file of its own.
    if (!platform::ReplaceLogFile("Debug.txt", line + "\r\n"))
        std::fprintf(stderr, "quillane: cannot write Debug.txt\n");
    // Passing the line as an argument, not as the format, prints any percent sign in it literally.
    std::fprintf(stderr, "%s\n", line.c_str());
    // Thrown last, since nothing after it would run; what() gives a handler the same line without
    // the log's line ending.
    throw StartupAborted(line);
}

}  // namespace quillane
