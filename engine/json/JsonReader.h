#pragma once
// A pull reader over JSON text: the record reader walks the text straight into the records, with no
// tree in between. It takes the same texts as ParseJson (strict JSON, UTF-8 checked, a leading byte-order
// mark skipped, numbers beyond double's range refused) and classes numbers as it does: whole numbers as
// unsigned or signed integers while they fit, everything else as a double.
//
// Once the text turns out broken every call reports the end, so a caller's loops simply stop; Failed()
// tells why. Nesting is not limited: skipping keeps its own stack.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

class JsonReader {
public:
    enum class Kind : unsigned char { Null, Boolean, Number, String, Array, Object, Bad };
    struct Number {
        enum class Form : unsigned char { Signed, Unsigned, Float };
        Form form = Form::Signed;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double d = 0;

        double AsDouble() const;
    };

    explicit JsonReader(std::string_view text);

    // True when `text` is one JSON value with nothing but white space around it.
    static bool IsValid(std::string_view text);
    // The name ParseJson's values give their type ("number", "object", ...).
    static const char* KindName(Kind kind);

    // The kind of the next value, after white space; Bad at the end or on a broken text.
    Kind Peek() {
        SkipSpace();
        return p_ == end_ ? Kind::Bad : kKinds[static_cast<unsigned char>(*p_)];
    }
    // Each reads the value Peek() announced.
    bool ReadBool();
    Number ReadNumber();
    void ReadString(std::string& out);
    void ReadNull();

    // `first` starts true for each container and is kept by the caller. False at the closing bracket.
    void BeginArray();
    bool NextElement(bool& first);
    void BeginObject();
    // The key stays valid until the next key is read.
    bool NextMember(bool& first, std::string_view& key);

    // Passes over one whole value, checking it.
    void Skip();
    // True when only white space is left.
    bool AtEnd();
    bool Failed() const { return failed_; }

private:
    static constexpr std::array<Kind, 256> kKinds = [] {
        std::array<Kind, 256> kinds{};
        kinds.fill(Kind::Bad);
        kinds['{'] = Kind::Object, kinds['['] = Kind::Array, kinds['"'] = Kind::String;
        kinds['t'] = kinds['f'] = Kind::Boolean, kinds['n'] = Kind::Null, kinds['-'] = Kind::Number;
        for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = Kind::Number;
        return kinds;
    }();

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Expect(char c);
    void Fail();
    // At a '"': the text of the string, unescaped into `scratch` only when it holds escapes.
    bool ScanString(std::string& scratch, std::string_view& text);
    bool ScanNumber(Number* number);
    bool ScanLiteral(std::string_view word);

    const char* p_;
    const char* end_;
    bool failed_ = false;
    std::string key_;
};

}  // namespace engine::json
