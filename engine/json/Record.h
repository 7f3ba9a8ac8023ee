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
// constructor before their members are read.

#include <array>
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
};

class ReadContext {
public:
    void WrongType(const PathNode* at, const char* expected, const Json& found);
    // Logs the summary line, if anything was wrong.
    void Report() const;

private:
    int count_ = 0;
    std::string first_;
};

// Collects what a text writer needs to say once at the end.
struct TextSink {
    std::string& out;
    bool badUtf8 = false;
    void String(std::string_view s) {
        if (!AppendJsonString(out, s)) badUtf8 = true;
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
bool Decode(const Json& j, V& out, ReadContext& ctx, const PathNode* at);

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
void ReadInto(const FieldDesc<C, V>& d, T& obj, const Json& j, ReadContext& ctx, const PathNode* at) {
    Decode(j, obj.*(d.ptr), ctx, at);
}
template <class C, class G, class S, class T>
void ReadInto(const PropertyDesc<C, G, S>& d, T& obj, const Json& j, ReadContext& ctx, const PathNode* at) {
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        std::decay_t<std::invoke_result_t<G, const C&>> value{};
        if (Decode(j, value, ctx, at)) std::invoke(d.set, static_cast<C&>(obj), std::move(value));
    }
}
template <class V, class T>
void ReadInto(const StaticVarDesc<V>& d, T&, const Json& j, ReadContext& ctx, const PathNode* at) {
    Decode(j, *d.var, ctx, at);
}
template <class G, class S, class T>
void ReadInto(const StaticPropertyDesc<G, S>& d, T&, const Json& j, ReadContext& ctx, const PathNode* at) {
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
        std::decay_t<std::invoke_result_t<G>> value{};
        if (Decode(j, value, ctx, at)) d.set(std::move(value));
    }
}

template <class T>
struct RecordTable {
    static constexpr const auto& list = Members<T>::list;
    static constexpr size_t size = std::tuple_size_v<std::decay_t<decltype(Members<T>::list)>>;
    using Reader = void (*)(T&, const Json&, ReadContext&, const PathNode*);

    template <size_t I>
    static void ReadAt(T& obj, const Json& j, ReadContext& ctx, const PathNode* at) {
        ReadInto(std::get<I>(list), obj, j, ctx, at);
    }

    static constexpr auto names = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, size>{std::string_view(std::get<I>(list).name)...};
    }
    (std::make_index_sequence<size>{});

    static constexpr auto readers = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<Reader, size>{&ReadAt<I>...};
    }
    (std::make_index_sequence<size>{});
};

template <class T>
void ReadRecord(const Json& j, T& obj, ReadContext& ctx, const PathNode* at) {
    using Table = RecordTable<T>;
    if constexpr (Table::size == 0) return;
    // Files come in declaration order, so the next member is almost always the one after the last.
    size_t next = 0;
    for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
        for (size_t tried = 0; tried < Table::size; ++tried) {
            const size_t i = (next + tried) % Table::size;
            if (Table::names[i] != key) continue;
            const PathNode here{at, Table::names[i]};
            Table::readers[i](obj, value, ctx, &here);
            next = i + 1;
            break;
        }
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

template <class V>
void AppendValue(TextSink& sink, const V& value) {
    std::string& out = sink.out;
    if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (Integer<V> || std::is_enum_v<V>) {
        using Raw = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>,
                                                std::type_identity<V>>::type;
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<Raw>(value));
        out.append(buf, r.ptr);
    } else if constexpr (std::is_same_v<V, float>) {
        AppendJsonDouble(out, FloatAsJsonNumber(value));
    } else if constexpr (std::is_same_v<V, double>) {
        AppendJsonDouble(out, value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        sink.String(value);
    } else if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        if (value)
            AppendValue(sink, *value);
        else
            out += "null";
    } else if constexpr (IsVector<V>::value) {
        out += '[';
        bool first = true;
        for (const auto& e : value) {
            if (!first) out += ',';
            first = false;
            AppendValue<std::decay_t<decltype(e)>>(sink, e);
        }
        out += ']';
    } else if constexpr (MapLike<V>) {
        out += '{';
        bool first = true;
        for (const auto& [k, v] : value) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<typename V::key_type, std::string>)
                sink.String(k);
            else
                sink.String(KeyText(k));
            out += ':';
            AppendValue(sink, v);
        }
        out += '}';
    } else if constexpr (Record<V>) {
        out += '{';
        bool first = true;
        auto one = [&](const auto& d) {
            if (!first) out += ',';
            first = false;
            sink.String(d.name);
            out += ':';
            AppendValue(sink, ValueOf(d, value));
        };
        std::apply([&](const auto&... d) { (one(d), ...); }, Members<V>::list);
        out += '}';
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type; declare engine::json::Members<T>");
    }
}

// ---- JSON trees to values ---------------------------------------------------------------------

template <class V>
bool DecodeInteger(const Json& j, V& out) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned()) {
        const auto u = j.get_ref<const Json::number_unsigned_t&>();
        if (u > static_cast<std::make_unsigned_t<V>>(std::numeric_limits<V>::max())) return false;
        out = static_cast<V>(u);
        return true;
    }
    const auto i = j.get_ref<const Json::number_integer_t&>();
    if constexpr (std::is_unsigned_v<V>) {
        if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<V>::max()) return false;
    } else {
        if (i < std::numeric_limits<V>::min() || i > std::numeric_limits<V>::max()) return false;
    }
    out = static_cast<V>(i);
    return true;
}

// True when `out` took a value from `j` (null counts for nullable types); false leaves it as it was.
template <class V>
bool Decode(const Json& j, V& out, ReadContext& ctx, const PathNode* at) {
    if constexpr (IsOptional<V>::value || IsPointer<V>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
    }
    if constexpr (!(IsOptional<V>::value || IsPointer<V>::value)) {
        // Null is how the files spell "no value": nothing to take, nothing wrong.
        if (j.is_null()) return false;
    }
    bool ok = false;
    if constexpr (std::is_same_v<V, bool>) {
        if ((ok = j.is_boolean())) out = j.get_ref<const Json::boolean_t&>();
    } else if constexpr (Integer<V>) {
        ok = DecodeInteger(j, out);
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> raw{};
        if ((ok = DecodeInteger(j, raw))) out = static_cast<V>(raw);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (j.is_number()) {
            if constexpr (std::is_same_v<V, float>) {
                const auto f = JsonNumberAsFloat(j.get<double>());
                if ((ok = f.has_value())) out = *f;
            } else {
                ok = true;
                out = j.get<double>();
            }
        }
    } else if constexpr (std::is_same_v<V, std::string>) {
        if ((ok = j.is_string())) out = j.get_ref<const Json::string_t&>();
    } else if constexpr (IsOptional<V>::value) {
        typename V::value_type inner{};
        if ((ok = Decode(j, inner, ctx, at))) out = std::move(inner);
        return ok;
    } else if constexpr (IsPointer<V>::value) {
        auto inner = std::make_unique<typename V::element_type>();
        if ((ok = Decode(j, *inner, ctx, at))) out = std::move(inner);
        return ok;
    } else if constexpr (IsVector<V>::value) {
        if ((ok = j.is_array())) {
            V items;
            items.reserve(j.size());
            size_t index = 0;
            std::string indexText;
            for (const auto& e : j.get_ref<const Json::array_t&>()) {
                indexText = std::to_string(index++);
                const PathNode here{at, indexText};
                typename V::value_type item{};
                Decode(e, item, ctx, &here);
                items.push_back(std::move(item));
            }
            out = std::move(items);
        }
    } else if constexpr (MapLike<V>) {
        if ((ok = j.is_object())) {
            V items;
            for (const auto& [keyText, e] : j.get_ref<const Json::object_t&>()) {
                const PathNode here{at, keyText};
                typename V::key_type key{};
                if (!ParseKey(keyText, key)) {
                    ctx.WrongType(&here, "integer key", Json(keyText));
                    continue;
                }
                typename V::mapped_type item{};
                Decode(e, item, ctx, &here);
                items.emplace(std::move(key), std::move(item));
            }
            out = std::move(items);
        }
    } else if constexpr (Record<V>) {
        if ((ok = j.is_object())) {
            V fresh{};
            ReadRecord(j, fresh, ctx, at);
            out = std::move(fresh);
        }
    } else {
        static_assert(sizeof(V) == 0, "no JSON mapping for this type; declare engine::json::Members<T>");
    }
    if (!ok) ctx.WrongType(at, ExpectedName<V>(), j);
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
    std::string out;
    detail::TextSink sink{out};
    detail::AppendValue(sink, value);
    if (sink.badUtf8) detail::ReportBadUtf8();
    return out;
}

// Reads members into `record` as it is (pass a freshly constructed one for constructor defaults).
// False, with `record` untouched, when the root itself has the wrong JSON type.
template <class T>
bool FromJson(const Json& j, T& record) {
    detail::ReadContext ctx;
    bool ok;
    if constexpr (Record<T>) {
        ok = j.is_object();
        if (ok)
            detail::ReadRecord(j, record, ctx, nullptr);
        else
            ctx.WrongType(nullptr, "object", j);
    } else {
        ok = detail::Decode(j, record, ctx, nullptr);
    }
    ctx.Report();
    return ok;
}

// False, with `record` untouched, on a syntax error, truncated text or a root of the wrong type.
template <class T>
bool FromText(std::string_view text, T& record) {
    auto j = ParseJson(text);
    return j && FromJson(*j, record);
}

}  // namespace engine::json
