// A small streaming JSON writer for the harness's state dumps.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quillane {

// Builds JSON text in one growing string, working out commas, line breaks and a two-space indent
// for each open level as values arrive. Fields, array values and opening brackets all pass through
// Separate, which reads and updates a stack holding one flag for each open container. The caller
// must pair each Begin with its End and give keys inside objects but not inside arrays, since
// nothing here checks it.
class JsonWriter {
  public:
    void BeginObject(const char* key = nullptr) { Open(key, '{'); }
    void EndObject() { Close('}'); }
    void BeginArray(const char* key = nullptr) { Open(key, '['); }
    void EndArray() { Close(']'); }
    void Field(const char* key, int64_t v) { Raw(key, std::to_string(v)); }
    void Field(const char* key, int32_t v) { Raw(key, std::to_string(v)); }
    void Field(const char* key, uint32_t v) { Raw(key, std::to_string(v)); }
    void Field(const char* key, uint8_t v) { Raw(key, std::to_string(v)); }
    void Field(const char* key, bool v) { Raw(key, v ? "true" : "false"); }
    void Field(const char* key, double v) { Raw(key, Number(v)); }
    // Nine significant digits tell any two floats apart; 0.1f comes out as 0.100000001.
    void Field(const char* key, float v) { Field(key, static_cast<double>(v)); }
    void Field(const char* key, const std::string& v) { Raw(key, Quote(v)); }
    // Without this overload a string literal would convert to bool rather than std::string and be
    // written as true.
    void Field(const char* key, const char* v) { Raw(key, Quote(v)); }
    // Array elements.
    void Value(int32_t v) { Raw(nullptr, std::to_string(v)); }
    void Value(const std::string& v) { Raw(nullptr, Quote(v)); }
    const std::string& Text() const { return out_; }

    // As printf's %.9g, but the same text from every C library. Emscripten's libc++ has no
    // floating-point to_chars; its C library (musl) prints correctly rounded digits, the same text.
    static std::string Number(double v) {
        char buffer[40];
#ifdef __EMSCRIPTEN__
        const int length = std::snprintf(buffer, sizeof buffer, "%.9g", v);
        return std::string(buffer, static_cast<size_t>(length));
#else
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 9);
        // to_chars writes no terminating NUL, so the end pointer sets the length.
        return std::string(buffer, end.ptr);
#endif
    }

    static std::string Quote(const std::string& s) {
        std::string q = "\"";
        // Unsigned, so that bytes from 128 up don't turn negative and print as eight hex digits,
        // overflowing the buffer.
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                q += '\\';
                q += static_cast<char>(c);
            } else if (c < 32 || c >= 127) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                q += buffer;
            } else {
                q += static_cast<char>(c);
            }
        }
        return q + "\"";
    }

  private:
    void Separate(const char* key) {
        // The outermost value has no container around it, so it gets no comma, line break or
        // indent.
        if (!first_.empty()) {
            if (!first_.back()) out_ += ",";
            first_.back() = false;
            out_ += "\n" + std::string(first_.size() * 2, ' ');
        }
        if (key) out_ += Quote(key) + ": ";
    }
    void Raw(const char* key, const std::string& v) {
        Separate(key);
        out_ += v;
    }
    void Open(const char* key, char c) {
        // Must come before the push: the bracket is an element of the parent and takes the
        // parent's comma and indent.
        Separate(key);
        out_ += c;
        first_.push_back(true);
    }
    void Close(char c) {
        const bool empty = first_.back();
        first_.pop_back();
        // The flag is popped first, so the closing bracket lines up with the line that opened it;
        // an empty container stays on one line as {} or [].
        if (!empty) out_ += "\n" + std::string(first_.size() * 2, ' ');
        out_ += c;
    }
    std::string out_;
    std::vector<bool> first_;
};

}  // namespace quillane
