// Windows whole-file writes through a unique temporary file moved over the old one, link following
// through the file's final path, moving a file aside, and locks on a lock file.
#include "platform/file_write.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <vector>

#include "platform/win32/wide.h"

namespace platform {
namespace {

constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kTempSuffix = 6;

size_t LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

std::string FolderOf(const std::string& path) {
    const size_t slash = LastSeparator(path);
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = LastSeparator(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(HANDLE file, std::string_view data) {
    while (!data.empty()) {
        const DWORD chunk = data.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(data.size());
        DWORD written = 0;
        if (!WriteFile(file, data.data(), chunk, &written, nullptr) || written == 0) return false;
        data.remove_prefix(written);
    }
    return true;
}

// Six characters that differ between processes and between calls, as mkstemp's do.
std::string TempSuffix(uint32_t attempt) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint64_t x = (static_cast<uint64_t>(GetCurrentProcessId()) << 32) ^ GetTickCount64() ^
                 (attempt * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    std::string s;
    for (size_t i = 0; i < kTempSuffix; ++i, x /= 36) s += kAlphabet[x % 36];
    return s;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view data) {
    const std::wstring target = WideFromUtf8(path);
    if (target.empty()) return false;
    // CREATE_NEW never opens a file or link that is already there; a taken name is tried again.
    static uint32_t calls = 0;
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = WideFromUtf8(path + std::string(kTempInfix) + TempSuffix(++calls));
        file =
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = WriteAll(file, data) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    ok = ok && MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + std::string(kTempInfix);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WideFromUtf8(folder + "\\" + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> stale;
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        const DWORD odd = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
        if (name.size() == prefix.size() + kTempSuffix && name.compare(0, prefix.size(), prefix) == 0 &&
            (found.dwFileAttributes & odd) == 0)
            stale.push_back(WideFromUtf8(folder + "\\" + name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::wstring& name : stale) DeleteFileW(name.c_str());
}

std::string FollowLinks(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    if (wide.empty()) return "";
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? path : std::string();
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
    // The system resolves the whole chain when it opens the file; a loop or a dangling link fails here.
    HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    std::wstring final_path(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(file, final_path.data(), static_cast<DWORD>(final_path.size()),
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (n == 0 || n >= final_path.size()) return "";
    final_path.resize(n);
    if (final_path.rfind(L"\\\\?\\", 0) == 0 && final_path.rfind(L"\\\\?\\UNC\\", 0) != 0)
        final_path.erase(0, 4);
    return Utf8FromWide(final_path);
}

bool IsReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool FolderWritable(const std::string& dir) {
    // A folder's attributes say nothing about its access list: try to create a file there.
    const std::wstring probe =
        WideFromUtf8((dir.empty() ? std::string(".") : dir) + "\\quillane-write-test.tmp");
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

bool MoveAside(const std::string& path, std::string& moved_to) {
    const std::wstring from = WideFromUtf8(path);
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        // Without MOVEFILE_REPLACE_EXISTING a name already taken is never replaced.
        if (MoveFileExW(from.c_str(), WideFromUtf8(name).c_str(), MOVEFILE_WRITE_THROUGH)) {
            moved_to = name;
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

SaveLock::SaveLock(const std::string& path) {
    // A directory cannot take a byte-range lock, so the lock is a file beside game.ini, opened as what
    // stands there rather than through a link, and used only when it is a plain file.
    HANDLE file = CreateFileW(WideFromUtf8(path + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD odd = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & odd) != 0) {
        CloseHandle(file);
        return;
    }
    // A save holds the lock for milliseconds; one held far longer belongs to a stopped process, and
    // the shut-down goes on without it rather than hang.
    for (int n = 0; n < 500; ++n) {
        OVERLAPPED at{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            handle_ = reinterpret_cast<intptr_t>(file);
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) break;
        Sleep(10);
    }
    CloseHandle(file);
}

SaveLock::~SaveLock() {
    // Closing the handle releases its lock.
    if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace platform
