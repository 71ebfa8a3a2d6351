// Windows files: UTF-8 paths become wide ones for CreateFileW and _wfopen; the program's path and
// %APPDATA%.

// The game's own headers come before windows.h, whose macros (RGB, E_FAIL) would rewrite them.
#include "platform/drivers.h"
#include "platform/files.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdlib>

#include "platform/win32/wide.h"

namespace platform {

namespace {

HANDLE AsHandle(intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}

}  // namespace

InputFile::~InputFile() {
    if (handle_ != -1) CloseHandle(AsHandle(handle_));
}

ReadResult InputFile::Open(const std::string& path) {
    // The earlier file is let go first, so after a failed Open the object holds no handle and Read
    // returns -1.
    if (handle_ != -1) CloseHandle(AsHandle(handle_));
    handle_ = -1;
    const std::wstring wide = WideFromUtf8(path);
    // An empty result from a non-empty path means it was not convertible; that is Failed, not
    // Missing, since nothing was looked up.
    if (wide.empty() && !path.empty()) return ReadResult::Failed;
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened; pipes and devices are refused
    // by their type below, before anything is read.
    HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Only an absent file or folder counts as Missing; a file that exists but is denied or
        // locked is Failed.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing
                                                                              : ReadResult::Failed;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return ReadResult::Failed;
    }
    LARGE_INTEGER size{};
    // A size that cannot be read becomes 0 and the open still succeeds.
    size_ = GetFileSizeEx(file, &size) ? static_cast<int64_t>(size.QuadPart) : 0;
    // The object takes over the handle only once the checks have passed; the next Open or the
    // destructor closes it.
    handle_ = reinterpret_cast<intptr_t>(file);
    return ReadResult::Ok;
}

int64_t InputFile::Read(void* buffer, size_t size) {
    if (handle_ == -1) return -1;
    // One call reads at most 1 GiB, as ReadFile counts in a DWORD, so a larger request comes back
    // short and must be repeated. At the end of the file the result is 0.
    const DWORD want = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD got = 0;
    if (!ReadFile(AsHandle(handle_), buffer, want, &got, nullptr)) return -1;
    return static_cast<int64_t>(got);
}

FILE* OpenFile(const std::string& path, const char* mode) {
    const std::wstring wide = WideFromUtf8(path);
    const std::wstring wide_mode = WideFromUtf8(mode);
    if (wide.empty() || wide_mode.empty()) return nullptr;
    return _wfopen(wide.c_str(), wide_mode.c_str());
}

std::filesystem::path ProgramFile() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // A path that does not fit returns the full buffer size, so only a smaller n is complete.
        // The buffer doubles from 260 through 520 and 1040 up to 33280, where the loop gives up.
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer);
        }
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string UserDataFolder() {
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    if (!appdata || !*appdata) return "";
    const std::filesystem::path dir = std::filesystem::path(appdata) / L"quillane";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that already exists sets no error, so this is reached only when it could not be
    // made.
    if (ec) return "";
    // The closing backslash lets a file name be appended directly.
    return Utf8FromPath(dir) + "\\";
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(WideFromUtf8(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    // On Windows the native form is already UTF-16, so no character passes through the ANSI code
    // page.
    return Utf8FromWide(path.native());
}

}  // namespace platform
