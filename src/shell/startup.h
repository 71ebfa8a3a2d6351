// Start-up and shut-down in their fixed orders, and the error log of a failed start-up.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quillane {

struct Game;

// Thrown by ReportError: start-up goes no further; the shell then shuts down what was created.
struct StartupAborted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts every subsystem in order. A failing step reports through ReportError, which throws.
void FormCreate(Game& g);
// Hides the window so nothing of the game shows while shutting down.
void FormClose(Game& g);
// Releases what start-up created and writes game.ini.
void FormDestroy(Game& g);

// The one line "Debug.txt" holds after a failed start-up, for a result code (-1: no code) and a text.
std::string ErrorLine(int32_t code, const std::string& text);
// Writes ErrorLine to "Debug.txt" in the current folder (replacing it) and to standard error, then
// throws StartupAborted. Never returns.
[[noreturn]] void ReportError(int32_t code, const std::string& text);
// The same for a data file that is there but wrong: the line says what is wrong and nothing more.
[[noreturn]] void ReportFault(const std::string& line);

}  // namespace quillane
