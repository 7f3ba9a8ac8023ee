#pragma once
// The append buffer behind every JSON text we write. Save files run to a megabyte of small pieces, so
// pieces are stored through a raw cursor into spare room of the string instead of one checked append
// each; the string is cut to what was written when the buffer goes away.

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json {

class JsonOut {
public:
    // Appends after what `out` already holds; `expected` is room to take at once.
    explicit JsonOut(std::string& out, size_t expected = 0);
    ~JsonOut();
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    void Put(char c) { *Room(1) = c, ++cur_; }
    void Put(std::string_view text) {
        char* p = Room(text.size());
        std::memcpy(p, text.data(), text.size());
        cur_ = p + text.size();
    }
    void Bool(bool value) { value ? Put(std::string_view("true", 4)) : Put(std::string_view("false", 5)); }
    void Null() { Put(std::string_view("null", 4)); }

    template <class I>
    requires std::is_integral_v<I>
    void Integer(I value) {
        char* p = Room(24);
        cur_ = std::to_chars(p, p + 24, value).ptr;
    }
    // The integer as a quoted member name.
    template <class I>
    requires std::is_integral_v<I>
    void IntegerKey(I value) {
        char* p = Room(26);
        *p++ = '"';
        p = std::to_chars(p, p + 24, value).ptr;
        *p++ = '"';
        cur_ = p;
    }

    // Quoted, escaped UTF-8; false when bytes that were not UTF-8 became \uFFFD.
    bool String(std::string_view text);
    // Shortest text, whole numbers with ".0"; null when not finite.
    void Double(double value) { cur_ = PutDouble(Room(kNumberRoom), value); }
    // The float's shortest text, which reads back as the same float through a double.
    void Float(float value) { cur_ = PutFloat(Room(kNumberRoom), value); }

    // The same pieces written at `p`, which must have room; each returns the end. Strings take
    // StringRoom(size) at most, numbers kNumberRoom.
    static constexpr size_t StringRoom(size_t size) { return 6 * size + 2; }
    static constexpr size_t kNumberRoom = 40;
    static char* PutString(char* p, std::string_view text, bool& valid);
    static char* PutDouble(char* p, double value);
    static char* PutFloat(char* p, float value);

    size_t Size() const { return static_cast<size_t>(cur_ - out_.data()); }

private:
    // The cursor, with at least `n` writable bytes after it.
    char* Room(size_t n) {
        if (static_cast<size_t>(end_ - cur_) < n) Grow(n);
        return cur_;
    }
    void Grow(size_t n);

    std::string& out_;
    size_t start_;
    char* cur_;
    char* end_;
};

}  // namespace engine::json
