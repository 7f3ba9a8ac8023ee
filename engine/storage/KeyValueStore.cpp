/*
 * Keeps typed entries in a vector, in the order keys were first set, beside a hash index from key
 * to vector position, and turns them into JSON text in which each value is wrapped in an object
 * tagged with its type. Loading and the setters both go through Put, which marks the store dirty
 * only when a value really differs. Saving hands the text of all entries to the background writer
 * or writes it directly. Whether a write is due, held back after a failure, or forbidden for this
 * file is carried by three flags that Load, Changed, Save and FlushIfDirty share.
 */
#include "engine/storage/KeyValueStore.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

using json::Json;

// These tags are part of the file format: ToText writes them and Load matches them, so changing
// one makes stored entries of that type unreadable.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// NaN and the infinities have no JSON number; their bit pattern keeps them exact.
std::string FloatBits(float f) {
    char buf[16] = "0x";
    // Digits are not zero-padded and no terminator is written, so the string ends at r.ptr.
    // Positive infinity gives "0x7f800000".
    auto r = std::to_chars(buf + 2, buf + sizeof buf, std::bit_cast<std::uint32_t>(f), 16);
    return std::string(buf, r.ptr);
}

std::optional<float> ParseFloatBits(const std::string& text) {
    // "0x" plus one to eight hex digits, which is as much as 32 bits can hold.
    if (text.size() < 3 || text.size() > 10 || text.compare(0, 2, "0x") != 0) return std::nullopt;
    std::uint32_t bits = 0;
    auto r = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
    // The pointer check rejects trailing text: "0x12g" parses as 0x12 but stops before the end.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return std::bit_cast<float>(bits);
}

// Opens the wrapper's single member; ToText adds the value and the closing brace. The tag is not
// escaped, so pass only the constants above.
void AppendTag(std::string& out, const char* type) {
    out += '"';
    out += type;
    out += "\":";
}

template <class V>
std::optional<V> Decode(const Json& value);

template <>
std::optional<std::int32_t> Decode(const Json& v) {
    if (v.is_number_integer()) {
        // Large unsigned numbers must be tested before any signed conversion: 18446744073709551615
        // read as int64 would become -1 and pass the range check below.
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(u);
            return std::nullopt;
        }
        auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

template <>
std::optional<float> Decode(const Json& v) {
    // A string here is the bit-pattern form that ToText writes for non-finite values.
    if (v.is_string()) return ParseFloatBits(v.get_ref<const std::string&>());
    if (!v.is_number()) return std::nullopt;
    return json::JsonNumberAsFloat(v.get<double>());
}

template <>
std::optional<std::string> Decode(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    // The last chance to keep what changed, even after an earlier failed write.
    if (dirty_) Save();
    // In the background Save only queues the text, so wait here until the write of this path is
    // done.
    if (background_ && !path_.empty()) DiskWriter::Get().WaitFor(path_);
    Prefs::Unbind(this);
}

bool KeyValueStore::Load(const std::string& path) {
    // Everything tied to the former file is reset, including unsaved changes; background_ and
    // keepPrevious_ are settings and carry over.
    path_ = path;
    entries_.clear();
    index_.clear();
    dirty_ = false;
    failedUnchanged_ = false;
    keepFile_ = false;
    restoredPrevious_ = false;
    if (!Files::Exists(path)) return true;

    // Used before any entry is read, when the store is still empty, and again after the loop, when
    // it holds the survivors.
    auto damaged = [&](const std::string& why) {
        LogError("Store file " + path + " is damaged (" + why + "); its readable entries are kept");
        if (!Files::SetAside(path)) {
            keepFile_ = true;
            LogError("Store file " + path + " stays as it is and is not written while the game runs");
            return false;
        }
        // Write back what survived, so the next start does not meet the damage again.
        Changed();
        return false;
    };

    std::string error;
    auto text = Files::ReadText(path, error);
    if (!text) {
        // A read error says nothing about the contents: they may be whole, so they are kept as they are.
        keepFile_ = true;
        LogError("Store file " + path + " cannot be read (" + (error.empty() ? "gone" : error) +
                 "); the store starts empty and the file is not written while the game runs");
        return false;
    }
    auto doc = json::ParseJson(*text);
    // Needs keepPrevious_ set before Load; the constructor taking a path loads with it off and so
    // never falls back.
    if (keepPrevious_ && (!doc || !doc->is_object())) {
        const std::string previous = Files::PreviousPath(path);
        auto older = Files::Exists(previous) ? Files::ReadText(previous) : std::nullopt;
        auto olderDoc = older ? json::ParseJson(*older) : std::nullopt;
        if (olderDoc && olderDoc->is_object()) {
            LogError("Store file " + path + " is damaged; its previous generation " + previous + " is read instead");
            doc = std::move(olderDoc);
            restoredPrevious_ = true;
        }
    }
    if (restoredPrevious_) {
        // The damaged file must be out of the way before the next write, which would otherwise
        // make it the previous generation in place of the good one just read.
        if (!Files::SetAside(path)) {
            keepFile_ = true;
            LogError("Store file " + path + " stays as it is and is not written while the game runs");
        }
    } else {
        if (!doc) return damaged("not valid JSON");
        if (!doc->is_object()) return damaged("not a JSON object");
    }

    int bad = 0;
    std::string firstBad;
    for (const auto& [key, wrapped] : doc->get_ref<const Json::object_t&>()) {
        std::optional<Value> value;
        // Exactly one member, as in {"int":5}, so the type is unambiguous. An unknown tag or a
        // value that does not fit leaves `value` empty and counts as bad.
        if (wrapped.is_object() && wrapped.size() == 1) {
            const auto& [type, raw] = *wrapped.get_ref<const Json::object_t&>().begin();
            if (type == kInt) {
                if (auto v = Decode<std::int32_t>(raw)) value = *v;
            } else if (type == kFloat) {
                if (auto v = Decode<float>(raw)) value = *v;
            } else if (type == kString) {
                if (auto v = Decode<std::string>(raw)) value = std::move(*v);
            }
        }
        if (!value) {
            if (bad++ == 0) firstBad = key;
            continue;
        }
        Put(key, std::move(*value));
    }
    // Put marked the store dirty for each entry. Clear that before the steps below, whose own
    // Changed call has to last.
    dirty_ = false;
    if (restoredPrevious_) {
        // Written back at once, so the next start reads it from the file itself.
        if (!keepFile_) Changed();
        return false;
    }
    if (bad > 0) return damaged(std::to_string(bad) + " unreadable entries, the first \"" + firstBad + "\"");
    return true;
}

// The pointer is good only until entries_ next changes.
const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts later entries down: removing position 1 of 4 moves 2 and 3 to 1 and 2, so
    // their index values are stale.
    Reindex();
    Changed();
}

void KeyValueStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    index_.clear();
    Changed();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t def) const {
    const Value* v = Find(key);
    // No conversion between types: a key holding the float 3.0 gives `def` here.
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& def) const {
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

void KeyValueStore::Put(std::string_view key, Value value) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        // The size before push_back is the new entry's position, so the index is filled first.
        index_.emplace(std::string(key), entries_.size());
        entries_.push_back({std::string(key), std::move(value)});
        Changed();
        return;
    }
    Value& slot = entries_[it->second].value;
    // Compare bits for floats: -0 vs 0 and NaN payloads are different values to keep.
    bool same = slot.index() == value.index();
    if (same) {
        // With plain ==, NaN never equals itself, and setting the same NaN repeatedly would dirty
        // the store every time.
        if (const auto* f = std::get_if<float>(&value))
            same = std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(slot));
        else
            same = slot == value;
    }
    // An equal value leaves failedUnchanged_ alone too, so it does not trigger a retry after a
    // failed write.
    if (same) return;
    slot = std::move(value);
    Changed();
}

void KeyValueStore::Changed() {
    dirty_ = true;
    failedUnchanged_ = false;
}

void KeyValueStore::Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

std::string KeyValueStore::ToText() const {
    // One entry per line, in the order keys were first set, so two versions diff line by line.
    std::string out = "{";
    out.reserve(entries_.size() * 40 + 4);
    bool first = true;
    for (const auto& e : entries_) {
        // The separator precedes each entry, so no comma trails the last one.
        out += first ? "\n" : ",\n";
        first = false;
        json::AppendJsonString(out, e.key);
        out += ":{";
        if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
            AppendTag(out, kInt);
            out += std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&e.value)) {
            AppendTag(out, kFloat);
            if (std::isfinite(*f))
                json::AppendJsonDouble(out, json::FloatAsJsonNumber(*f));
            else
                json::AppendJsonString(out, FloatBits(*f));
        } else {
            AppendTag(out, kString);
            json::AppendJsonString(out, std::get<std::string>(e.value));
        }
        out += '}';
    }
    // `first` is still true for an empty store, which gives "{}" and a newline.
    out += first ? "}\n" : "\n}\n";
    return out;
}

bool KeyValueStore::Save() {
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (keepFile_) {
        // dirty_ stays set, while this flag makes FlushIfDirty return false without calling Save
        // again until the next change.
        failedUnchanged_ = true;
        return false;
    }
    if (background_) {
        DiskWriter::Get().Submit(path_, ToText(), keepPrevious_);
        // Cleared at hand-over, before the outcome is known; FlushIfDirty sets it again if the
        // write failed.
        dirty_ = false;
        failedUnchanged_ = false;
        return true;
    }
    std::string error;
    // WriteAtomicQuiet does not wait itself. Text queued before background writing was switched
    // off could otherwise land over this newer text.
    DiskWriter::Get().WaitFor(path_);
    if (!Files::WriteAtomicQuiet(path_, ToText(), error, keepPrevious_)) {
        LogError(error);
        failedUnchanged_ = true;
        return false;
    }
    dirty_ = false;
    failedUnchanged_ = false;
    return true;
}

bool KeyValueStore::FlushIfDirty() {
    // A failure reported here sets both flags, so this call returns false and the retry comes with
    // the next change or a direct Save, which ignores failedUnchanged_.
    if (background_ && !path_.empty() && DiskWriter::Get().TakeFailure(path_)) {
        dirty_ = true;
        failedUnchanged_ = true;
    }
    if (!dirty_) return true;
    if (failedUnchanged_) return false;
    return Save();
}

}  // namespace engine
