// Files and folders named by UTF-8 paths: the operating system's part of reading and finding the game's
// files (writing them: file_write.h). One implementation per system (posix/, win32/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Ok, Missing, Failed };

// A regular file opened for reading. Opening never blocks: a FIFO or device in the file's place is
// refused (Failed), as is a folder.
class InputFile {
  public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    ReadResult Open(const std::string& path);
    // Reads up to size bytes: the count read, 0 at the end, -1 on an error.
    int64_t Read(void* buffer, size_t size);
    // The size the file had when it was opened.
    int64_t Size() const { return size_; }

  private:
    intptr_t handle_ = -1;
    int64_t size_ = 0;
};

// std::fopen for a UTF-8 path.
FILE* OpenFile(const std::string& path, const char* mode);

// The running program's file, or an empty path when the system cannot tell.
std::filesystem::path ProgramFile();

// Conversions between the game's UTF-8 strings and the system's path encoding.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace platform
