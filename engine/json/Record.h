#pragma once
// Record mapping: a record type lists its members once, in file order, and that one list drives
// both writing and reading.
//
//   template <> struct engine::json::Members<CarSave> {
//       static constexpr auto list = std::make_tuple(
//           engine::json::Static("StaticColor", &CarSave::StaticColor),
//           engine::json::Member("id", &CarSave::id),
//           engine::json::Property("DesKey", &CarSave::DesKey));
//   };
//
// Values: bool, integers, enums (as their integer), float, double, std::string, records, and
// std::vector / string- or integer-keyed maps / std::optional / std::unique_ptr / std::shared_ptr of
// any of them. An empty optional or pointer is null. Maps are written in their own iteration order.
//
// Reading skips unknown members and keeps the current value (a fresh record's constructor default)
// for missing ones, for null where the member cannot be null, and for values of the wrong JSON type;
// wrong types are reported in one warning per read. Nested records are made fresh with their
// constructor before their members are read. A repeated key: the later value wins.
//
// Writing and reading go between records and text directly; the JSON tree forms (ToJson, FromJson)
// are for callers that hold a tree anyway.

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonOut.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace engine::json {

// Specialise with `static constexpr auto list = std::make_tuple(...)` of the descriptors below.
template <class T>
struct Members;

template <class T>
concept Record = requires {
    Members<T>::list;
};

// ---- Member descriptors ---------------------------------------------------------------------

template <class C, class V>
struct FieldDesc {
    const char* name;
    V C::*ptr;
};

// Written from `get(const C&)`; read through `set(C&, V)`, or read and ignored when set is nullptr.
template <class C, class G, class S>
struct PropertyDesc {
    const char* name;
    G get;
    S set;
};

// A class-wide value written into every object; reading one sets it, so the last object read wins.
template <class V>
struct StaticVarDesc {
    const char* name;
    V* var;
};

template <class G, class S>
struct StaticPropertyDesc {
    const char* name;
    G get;
    S set;
};

template <class C, class V>
constexpr FieldDesc<C, V> Member(const char* name, V C::*ptr) {
    return {name, ptr};
}

// A getter member function, optionally with a setter member function.
template <class C, class V>
constexpr auto Property(const char* name, V (C::*get)() const) {
    return PropertyDesc<C, V (C::*)() const, std::nullptr_t>{name, get, nullptr};
}
template <class C, class V, class A>
constexpr auto Property(const char* name, V (C::*get)() const, void (C::*set)(A)) {
    return PropertyDesc<C, V (C::*)() const, void (C::*)(A)>{name, get, set};
}

// Any callables: `get(const C&)` and `set(C&, V)`; name C explicitly: Property<Car>("Name", ...).
template <class C, class G, class S = std::nullptr_t>
constexpr auto Property(const char* name, G get, S set = nullptr) {
    return PropertyDesc<C, G, S>{name, get, set};
}

// A text or collection member for which empty means "no value": written as null while empty, and read
// from null (as from an empty value) as empty.
template <class C, class V>
constexpr auto NullWhenEmpty(const char* name, V C::*ptr) {
    return Property<C>(
        name, [ptr](const C& c) { return (c.*ptr).empty() ? std::optional<V>() : std::optional<V>(c.*ptr); },
        [ptr](C& c, std::optional<V> v) { c.*ptr = v ? std::move(*v) : V{}; });
}

template <class V>
requires(!std::is_function_v<V>) constexpr StaticVarDesc<V> Static(const char* name, V* var) {
    return {name, var};
}

template <class G, class S = std::nullptr_t>
constexpr StaticPropertyDesc<G, S> Static(const char* name, G get, S set = nullptr) {
    return {name, get, set};
}

// ---- Type classification ----------------------------------------------------------------------

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept MapLike = !std::is_same_v<T, std::string> && requires(T m) {
    typename T::key_type;
    typename T::mapped_type;
    m.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
}
&&(std::is_same_v<typename T::key_type, std::string> || std::is_integral_v<typename T::key_type>);

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
constexpr const char* ExpectedName() {
    if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (Integer<T> || std::is_enum_v<T>)
        return "integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsVector<T>::value)
        return "array";
    else
        return "object";
}

// Where in the document a value sits; the text is only built when something is wrong.
struct PathNode {
    const PathNode* parent;
    std::string_view name;
    // Array elements are named by their index.
    size_t index = 0;
    bool isIndex = false;
};

class ReadContext {
public:
    void WrongType(const PathNode* at, const char* expected, const char* found);
    // Logs the summary line, if anything was wrong.
    void Report() const;

private:
    int count_ = 0;
    std::string first_;
};

// Collects what a text writer needs to say once at the end.
struct TextSink {
    JsonOut& out;
    bool badUtf8 = false;
    void String(std::string_view s) {
        if (!out.String(s)) badUtf8 = true;
    }
};

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

template <class K>
bool ParseKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        auto r = std::from_chars(text.data(), text.data() + text.size(), key);
        return r.ec == std::errc() && r.ptr == text.data() + text.size();
    }
}

template <class V>
Json Encode(const V& value);
template <class V>
void AppendValue(TextSink& sink, const V& value);
template <class V>
bool Read(JsonReader& r, V& out, ReadContext& ctx, const PathNode* at);

// ---- Per-descriptor operations ----------------------------------------------------------------

template <class C, class V, class T>
const V& ValueOf(const FieldDesc<C, V>& d, const T& obj) {
    return obj.*(d.ptr);
}
template <class C, class G, class S, class T>
auto ValueOf(const PropertyDesc<C, G, S>& d, const T& obj) {
    return std::invoke(d.get, static_cast<const C&>(obj));
}
template <class V, class T>
const V& ValueOf(const StaticVarDesc<V>& d, const T&) {
    return *d.var;
}
template <class G, class S, class T>
auto ValueOf(const StaticPropertyDesc<G, S>& d, const T&) {
    return d.get();
}

template <class C, class V, class T>
void ReadInto(const FieldDesc<C, V>& d, T& obj, JsonReader& r, ReadContext& ctx, const PathNode* at) {
    Read(r, obj.*(d.ptr), ctx, at);
}
template <class C, class G, class S, class T>
void ReadInto(const PropertyDesc<C, G, S>& d, T& obj, JsonReader& r, ReadContext& ctx, const PathNode* at) {
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        std::decay_t<std::invoke_result_t<G, const C&>> value{};
        if (Read(r, value, ctx, at)) std::invoke(d.set, static_cast<C&>(obj), std::move(value));
    } else {
        r.Skip();
    }
}
template <class V, class T>
void ReadInto(const StaticVarDesc<V>& d, T&, JsonReader& r, ReadContext& ctx, const PathNode* at) {
    Read(r, *d.var, ctx, at);
}
template <class G, class S, class T>
void ReadInto(const StaticPropertyDesc<G, S>& d, T&, JsonReader& r, ReadContext& ctx, const PathNode* at) {
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        std::decay_t<std::invoke_result_t<G>> value{};
        if (Read(r, value, ctx, at)) d.set(std::move(value));
    } else {
        r.Skip();
    }
}

template <class T>
struct RecordTable {
    static constexpr const auto& list = Members<T>::list;
    static constexpr size_t size = std::tuple_size_v<std::decay_t<decltype(Members<T>::list)>>;
    using Reader = void (*)(T&, JsonReader&, ReadContext&, const PathNode*);

    template <size_t I>
    static void ReadAt(T& obj, JsonReader& r, ReadContext& ctx, const PathNode* at) {
        ReadInto(std::get<I>(list), obj, r, ctx, at);
    }

    static constexpr auto names = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, size>{std::string_view(std::get<I>(list).name)...};
    }
    (std::make_index_sequence<size>{});

    static constexpr auto readers = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<Reader, size>{&ReadAt<I>...};
    }
    (std::make_index_sequence<size>{});

    // Names that need no escape are written from one text made here: "{\"a\":" opens the first
    // member, ",\"b\":" each later one.
    static constexpr bool plainNames = [] {
        for (std::string_view n : names)
            for (char c : n)
                if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
        return true;
    }();
    static constexpr auto keyStart = [] {
        std::array<size_t, size + 1> start{};
        for (size_t i = 0; i < size; ++i) start[i + 1] = start[i] + names[i].size() + 4;
        return start;
    }();
    static constexpr auto keys = [] {
        std::array<char, keyStart[size]> text{};
        size_t at = 0;
        for (size_t i = 0; i < size; ++i) {
            text[at++] = i == 0 ? '{' : ',';
            text[at++] = '"';
            for (char c : names[i]) text[at++] = c;
            text[at++] = '"';
            text[at++] = ':';
        }
        return text;
    }();
};

template <class T>
void ReadRecord(JsonReader& r, T& obj, ReadContext& ctx, const PathNode* at) {
    using Table = RecordTable<T>;
    r.BeginObject();
    bool first = true;
    std::string_view key;
    // Files come in declaration order, so the next member is almost always the one after the last.
    size_t next = 0;
    while (r.NextMember(first, key)) {
        size_t found = Table::size;
        if constexpr (Table::size > 0) {
            for (size_t tried = 0; tried < Table::size; ++tried) {
                const size_t i = (next + tried) % Table::size;
                if (Table::names[i] == key) {
                    found = i;
                    break;
                }
            }
        }
        if (found == Table::size) {
            r.Skip();
            continue;
        }
        const PathNode here{at, Table::names[found]};
        Table::readers[found](obj, r, ctx, &here);
        next = found + 1;
    }
}

// ---- Values to JSON trees ---------------------------------------------------------------------

template <class V>
Json Encode(const V& value) {
    if constexpr (std::is_same_v<V, bool> || Integer<V> || std::is_same_v<V, double> ||
                  std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, float>) {
        return Json(FloatAsJsonNumber(value));
    } else if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (IsVector<V>::value) {
        Json j = Json::array();
        auto& arr = j.get_ref<Json::array_t&>();
        arr.reserve(value.size());
        for (const auto& e : value) arr.push_back(Encode<std::decay_t<decltype(e)>>(e));
        return j;
    } else if constexpr (MapLike<V>) {
        Json j = Json::object();
        auto& obj = j.get_ref<Json::object_t&>();
        // Keys of a map are unique, so skip the object's own look-up for each insert.
        auto& items = static_cast<std::vector<typename Json::object_t::value_type>&>(obj);
        for (const auto& [k, v] : value) items.emplace_back(KeyText(k), Encode(v));
        return j;
    } else if constexpr (Record<V>) {
        Json j = Json::object();
        auto& items =
            static_cast<std::vector<typename Json::object_t::value_type>&>(j.get_ref<Json::object_t&>());
        items.reserve(RecordTable<V>::size);
        std::apply([&](const auto&... d) { (items.emplace_back(d.name, Encode(ValueOf(d, value))), ...); },
                   Members<V>::list);
        return j;
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type; declare engine::json::Members<T>");
    }
}

// ---- Values straight to text (same output as WriteJson(Encode(v)), without the tree) -----------

template <class T, size_t I>
void AppendMember(TextSink& sink, const T& obj) {
    using Table = RecordTable<T>;
    if constexpr (Table::plainNames) {
        constexpr size_t from = Table::keyStart[I];
        sink.out.Put(std::string_view(Table::keys.data() + from, Table::keyStart[I + 1] - from));
    } else {
        sink.out.Put(I == 0 ? '{' : ',');
        sink.String(Table::names[I]);
        sink.out.Put(':');
    }
    AppendValue(sink, ValueOf(std::get<I>(Table::list), obj));
}

template <class V>
void AppendValue(TextSink& sink, const V& value) {
    JsonOut& out = sink.out;
    if constexpr (std::is_same_v<V, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<V>) {
        out.Integer(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (Integer<V>) {
        out.Integer(value);
    } else if constexpr (std::is_same_v<V, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<V, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        sink.String(value);
    } else if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        if (value)
            AppendValue(sink, *value);
        else
            out.Null();
    } else if constexpr (IsVector<V>::value) {
        out.Put('[');
        bool first = true;
        for (const auto& e : value) {
            if (!first) out.Put(',');
            first = false;
            AppendValue<std::decay_t<decltype(e)>>(sink, e);
        }
        out.Put(']');
    } else if constexpr (MapLike<V>) {
        using Key = typename V::key_type;
        out.Put('{');
        bool first = true;
        for (const auto& [k, v] : value) {
            if (!first) out.Put(',');
            first = false;
            if constexpr (std::is_same_v<Key, std::string>)
                sink.String(k);
            else if constexpr (std::is_same_v<Key, bool>)
                out.IntegerKey(static_cast<int>(k));
            else
                out.IntegerKey(k);
            out.Put(':');
            AppendValue(sink, v);
        }
        out.Put('}');
    } else if constexpr (Record<V>) {
        if constexpr (RecordTable<V>::size == 0) {
            out.Put(std::string_view("{}", 2));
        } else {
            [&]<size_t... I>(std::index_sequence<I...>) {
                (AppendMember<V, I>(sink, value), ...);
            }
            (std::make_index_sequence<RecordTable<V>::size>{});
            out.Put('}');
        }
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type; declare engine::json::Members<T>");
    }
}

// ---- Text to values ---------------------------------------------------------------------------

template <class V>
bool NumberAsInteger(const JsonReader::Number& n, V& out) {
    using Form = JsonReader::Number::Form;
    if (n.form == Form::Float) return false;
    if (n.form == Form::Unsigned) {
        if (n.u > static_cast<std::make_unsigned_t<V>>(std::numeric_limits<V>::max())) return false;
        out = static_cast<V>(n.u);
        return true;
    }
    if constexpr (std::is_unsigned_v<V>) {
        if (n.i < 0 || static_cast<std::uint64_t>(n.i) > std::numeric_limits<V>::max()) return false;
    } else {
        if (n.i < std::numeric_limits<V>::min() || n.i > std::numeric_limits<V>::max()) return false;
    }
    out = static_cast<V>(n.i);
    return true;
}

// A repeated key replaces the earlier value.
template <class M, class K, class I>
void PutItem(M& items, K&& key, I&& item) {
    if constexpr (requires { items.insert_or_assign(std::forward<K>(key), std::forward<I>(item)); })
        items.insert_or_assign(std::forward<K>(key), std::forward<I>(item));
    else
        items.emplace(std::forward<K>(key), std::forward<I>(item));
}

// Reads the next value whole, always. True when `out` took it (null counts for nullable types); false
// leaves `out` as it was.
template <class V>
bool Read(JsonReader& r, V& out, ReadContext& ctx, const PathNode* at) {
    using Kind = JsonReader::Kind;
    const Kind kind = r.Peek();
    // A broken text was refused before reading began; this only stops the loops.
    if (kind == Kind::Bad) return false;
    if (kind == Kind::Null) {
        r.ReadNull();
        if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
            out.reset();
            return true;
        }
        // Null is how the files spell "no value": nothing to take, nothing wrong.
        return false;
    }
    bool ok = false;
    bool taken = false;
    if constexpr (std::is_same_v<V, bool>) {
        if ((ok = taken = kind == Kind::Boolean)) out = r.ReadBool();
    } else if constexpr (Integer<V> || std::is_enum_v<V>) {
        if ((taken = kind == Kind::Number)) {
            if constexpr (std::is_enum_v<V>) {
                std::underlying_type_t<V> raw{};
                if ((ok = NumberAsInteger(r.ReadNumber(), raw))) out = static_cast<V>(raw);
            } else {
                ok = NumberAsInteger(r.ReadNumber(), out);
            }
        }
    } else if constexpr (std::is_floating_point_v<V>) {
        if ((taken = kind == Kind::Number)) {
            const double d = r.ReadNumber().AsDouble();
            if constexpr (std::is_same_v<V, float>) {
                const auto f = JsonNumberAsFloat(d);
                if ((ok = f.has_value())) out = *f;
            } else {
                ok = true;
                out = d;
            }
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        if ((ok = taken = kind == Kind::String)) r.ReadString(out);
    } else if constexpr (IsOptional<V>::value) {
        typename V::value_type inner{};
        if ((ok = Read(r, inner, ctx, at))) out = std::move(inner);
        return ok;
    } else if constexpr (IsPointer<V>::value) {
        auto inner = std::make_unique<typename V::element_type>();
        if ((ok = Read(r, *inner, ctx, at))) out = std::move(inner);
        return ok;
    } else if constexpr (IsVector<V>::value) {
        if ((ok = taken = kind == Kind::Array)) {
            V items;
            r.BeginArray();
            bool first = true;
            size_t index = 0;
            while (r.NextElement(first)) {
                const PathNode here{at, {}, index++, true};
                typename V::value_type item{};
                Read(r, item, ctx, &here);
                items.push_back(std::move(item));
            }
            out = std::move(items);
        }
    } else if constexpr (MapLike<V>) {
        if ((ok = taken = kind == Kind::Object)) {
            V items;
            r.BeginObject();
            bool first = true;
            std::string_view keyView;
            while (r.NextMember(first, keyView)) {
                std::string keyText(keyView);
                const PathNode here{at, keyText};
                typename V::mapped_type item{};
                if constexpr (std::is_same_v<typename V::key_type, std::string>) {
                    Read(r, item, ctx, &here);
                    PutItem(items, std::move(keyText), std::move(item));
                } else {
                    typename V::key_type key{};
                    if (!ParseKey(keyText, key)) {
                        ctx.WrongType(&here, "integer key", "string");
                        r.Skip();
                        continue;
                    }
                    Read(r, item, ctx, &here);
                    PutItem(items, std::move(key), std::move(item));
                }
            }
            out = std::move(items);
        }
    } else if constexpr (Record<V>) {
        if ((ok = taken = kind == Kind::Object)) {
            V fresh{};
            ReadRecord(r, fresh, ctx, at);
            out = std::move(fresh);
        }
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type; declare engine::json::Members<T>");
    }
    if (!ok) ctx.WrongType(at, ExpectedName<V>(), JsonReader::KindName(kind));
    if (!taken) r.Skip();
    return ok;
}

}  // namespace detail

// ---- Entry points -------------------------------------------------------------------------------

template <class T>
Json ToJson(const T& value) {
    return detail::Encode(value);
}

template <class T>
std::string ToText(const T& value) {
    // The last text of this type is the best guess at the next one's length.
    static constinit std::atomic<size_t> lastSize{0};
    std::string out;
    bool badUtf8;
    {
        const size_t last = lastSize.load(std::memory_order_relaxed);
        JsonOut o(out, last + last / 8);
        detail::TextSink sink{o};
        detail::AppendValue(sink, value);
        badUtf8 = sink.badUtf8;
    }
    lastSize.store(out.size(), std::memory_order_relaxed);
    if (badUtf8) detail::ReportBadUtf8();
    return out;
}

// Reads members into `record` as it is (pass a freshly constructed one for constructor defaults).
// False, with `record` untouched, on a syntax error, truncated text or a root of the wrong type.
template <class T>
bool FromText(std::string_view text, T& record) {
    // The whole text is checked first, so a broken one changes nothing, not even class-wide values.
    if (!JsonReader::IsValid(text)) return false;
    JsonReader r(text);
    detail::ReadContext ctx;
    bool ok;
    if constexpr (Record<T>) {
        const auto kind = r.Peek();
        ok = kind == JsonReader::Kind::Object;
        if (ok)
            detail::ReadRecord(r, record, ctx, nullptr);
        else
            ctx.WrongType(nullptr, "object", JsonReader::KindName(kind));
    } else {
        ok = detail::Read(r, record, ctx, nullptr);
    }
    ctx.Report();
    return ok && !r.Failed();
}

// As FromText, from a tree; it is read through its own text, so both take exactly the same path.
template <class T>
bool FromJson(const Json& j, T& record) {
    return FromText(WriteJson(j), record);
}

}  // namespace engine::json
