// The error log of a failed start-up: one line in "Debug.txt", after which start-up goes no further.
// Any subsystem that loads something at start-up reports through it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace quillane {

// Thrown by ReportError: start-up goes no further; the shell then shuts down what was created.
struct StartupAborted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The display's text for a result code.
const char* DirectDrawErrorText(platform::HResult code);
// The one line "Debug.txt" holds after a failed start-up, for a result code (-1: no code) and a text.
std::string ErrorLine(int32_t code, const std::string& text);
// Writes ErrorLine to "Debug.txt" in the current folder (replacing it) and to standard error, then
// throws StartupAborted. Never returns.
[[noreturn]] void ReportError(int32_t code, const std::string& text);
// The same for a data file that is there but wrong: the line says what is wrong and nothing more.
[[noreturn]] void ReportFault(const std::string& line);

}  // namespace quillane
