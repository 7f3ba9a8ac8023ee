#pragma once
// Typed key-value entries kept in memory and written whole to one JSON file ("prefs.json" in the
// data folder). A set is visible at once; the file catches up on Save or FlushIfDirty, on the caller's
// thread or, once WriteInBackground is on, through the background writer.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    // In memory only until Load gives it a file.
    KeyValueStore() = default;
    explicit KeyValueStore(const std::string& path) { Load(path); }
    // Writes pending changes; unbinds itself from Prefs.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Replaces the contents with those of `path` and writes there from now on. A missing file is an
    // empty store. A damaged file is logged, set aside as "<path>.bad" and whatever entries could be
    // read are kept; returns false then. A file that cannot be read at all (or cannot be set aside)
    // is logged and left as it is: the store starts empty and never writes over it while it lives.
    // With KeepPreviousGeneration on, a file that is not JSON is replaced by its previous generation
    // when that one reads whole (RestoredPrevious says so, for the player to be told).
    bool Load(const std::string& path);
    // Each write keeps the text it replaces as Files::PreviousPath(path), in the same step.
    void KeepPreviousGeneration(bool on) { keepPrevious_ = on; }
    bool RestoredPrevious() const { return restoredPrevious_; }
    const std::string& Path() const { return path_; }
    // Hands each write to the background writer, so Save never waits for the disk.
    void WriteInBackground(bool on) { background_ = on; }
    // The file is kept as found (unreadable, or damaged and not set aside): nothing is written to it.
    bool KeepsFileUntouched() const { return keepFile_; }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key stored with another type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& def = "") const;

    // Setting a key that holds another type replaces it, keeping its place in the file.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    // Writes the file now. True when the file holds every entry (or there is no file to write); in the
    // background, true when the text was handed over, and a failed write makes the store dirty again
    // at the next FlushIfDirty.
    bool Save();
    // Saves when something changed since the last write. After a failed write it waits for the next
    // change before trying again, so a full disk costs one error line per change, not one per frame.
    bool FlushIfDirty();
    bool IsDirty() const { return dirty_; }
    size_t Count() const { return entries_.size(); }

    // The file's text for the current entries.
    std::string ToText() const;

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Changed();
    void Reindex();

    std::string path_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
    bool dirty_ = false;
    bool failedUnchanged_ = false;
    bool background_ = false;
    bool keepFile_ = false;
    bool keepPrevious_ = false;
    bool restoredPrevious_ = false;
};

}  // namespace engine
