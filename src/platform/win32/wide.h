// UTF-8 and the wide strings of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Empty when the text is not valid UTF-8 (or is empty).
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace platform
