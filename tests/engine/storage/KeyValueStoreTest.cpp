/*
 * Follows typed entries from the setters through the JSON file and back into a second store, which
 * stands for the next start. A change shows in memory at once and marks the store dirty; Save,
 * FlushIfDirty or destruction takes it to disk. The damage tests check the other direction: Load
 * keeps the entries it can read, and the original file survives under ".bad". WriteFaultScope
 * breaks single write steps to show that the old file and the changes in memory both outlive a
 * failed flush.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFaultScope;

// Floats are compared by bits because == takes -0.0 and 0.0 as equal and a NaN as different from
// itself.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// GoogleTest builds a new fixture for each test, so every test begins with an empty folder and no
// store file.
class KeyValueStoreTest : public ::testing::Test {
protected:
    std::string File() const { return dir_ / KeyValueStore::kFileName; }
    // What the next start of the app sees.
    std::unique_ptr<KeyValueStore> Reopen() { return std::make_unique<KeyValueStore>(File()); }

    TempFolder dir_;
};

TEST_F(KeyValueStoreTest, EntriesSurviveARestartThroughTheFile) {
    {
        // A second store may only be opened for comparison once this one has written, which the
        // inner block forces by destroying it.
        KeyValueStore store(File());
        store.SetInt("curLevel", 3);
        store.SetInt("Min", std::numeric_limits<std::int32_t>::min());
        store.SetFloat("Gold_1", 1234.5f);
        store.SetString("AbValue", "b");
        store.SetString("Name", "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6 \"quoted\"\n");
        store.SetString("Empty", "");
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(store.GetInt("curLevel"), 3) << "a set is visible before any write";
    }  // destruction flushes
    auto again = Reopen();
    EXPECT_EQ(again->Count(), 6u);
    EXPECT_EQ(again->GetInt("curLevel"), 3);
    EXPECT_EQ(again->GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again->GetFloat("Gold_1"), 1234.5f);
    EXPECT_EQ(again->GetString("AbValue", "a"), "b");
    EXPECT_EQ(again->GetString("Name"), "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6 \"quoted\"\n");
    // Asked with HasKey, since a text of "" could also be the default for a missing key.
    EXPECT_TRUE(again->HasKey("Empty"));
    EXPECT_FALSE(again->IsDirty());
}

TEST_F(KeyValueStoreTest, FloatsComeBackBitForBit) {
    // Infinities and NaNs have no JSON number form, and the last value is a NaN with bits of its
    // own, which a plain "nan" text would lose. 16777217 is 2^24 + 1, which a float can't hold:
    // the value stored is already 16777216.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            0.0f,
                            1.0f,
                            16777217.0f,
                            1e20f,
                            3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            -123456.789f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0x7FA00001u)};
    {
        KeyValueStore store(File());
        for (size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
        ASSERT_TRUE(store.Save());
    }
    auto again = Reopen();
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(Bits(again->GetFloat("f" + std::to_string(i))), Bits(values[i])) << values[i];
}

TEST_F(KeyValueStoreTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    // Made without a path, so this store lives in memory only.
    KeyValueStore store;
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "x");
    // Nothing is converted: the int 7 asked for as a float gives the caller's default, not 7.0.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "def"), "def");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetFloat("missing", 9.0f), 9.0f);
    // A set of another type replaces the entry.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(KeyValueStoreTest, FileKeepsFirstSetOrderOneEntryPerLine) {
    KeyValueStore store(File());
    store.SetInt("zeta", 1);
    store.SetFloat("alpha", 0.5f);
    store.SetString("mid", "t");
    store.SetInt("zeta", 2);  // in place
    store.DeleteKey("alpha");
    store.SetFloat("alpha", 1.0f);  // comes back at the end
    ASSERT_TRUE(store.Save());
    // Setting "zeta" again keeps its first place with the new value 2, while "alpha", deleted and
    // set again, now follows "mid".
    EXPECT_EQ(Files::ReadText(File()),
              "{\n\"zeta\":{\"int\":2},\n\"mid\":{\"string\":\"t\"},\n\"alpha\":{\"float\":1.0}\n}\n");
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Files::ReadText(File()), "{}\n");
    EXPECT_EQ(Reopen()->Count(), 0u);
}

TEST_F(KeyValueStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    KeyValueStore store(File());
    // Nothing to write counts as success, and no empty file is created for it.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(Files::Exists(File()));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(Reopen()->GetInt("a"), 1);
    // Setting an equal value or deleting an absent key leaves the store clean, so neither costs a
    // disk write.
    store.SetInt("a", 1);  // same value
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(KeyValueStoreTest, InterruptedWriteKeepsTheOldFileAndRetriesAfterTheNextChange) {
    KeyValueStore store(File());
    store.SetInt("Gem", 10);
    ASSERT_TRUE(store.Save());
    const auto before = Files::ReadText(File());

    LogCapture log;
    {
        WriteFaultScope fault(Files::WriteStep::Write);
        store.SetInt("Gem", 99);
        EXPECT_FALSE(store.FlushIfDirty());
        EXPECT_FALSE(store.FlushIfDirty());  // no retry every frame while nothing changed
        // Two failed flushes but one log line: the second returned false without trying the disk
        // again.
        EXPECT_EQ(log.Count(File()), 1);
    }
    EXPECT_EQ(Files::ReadText(File()), before);
    EXPECT_EQ(dir_.EntryCount(), 1u);
    EXPECT_EQ(Reopen()->GetInt("Gem"), 10);
    // The store stays dirty after the failure, so the unsaved 99 is still known to be owed to the
    // disk.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("Gem"), 99);

    // A change to any entry allows a new attempt. The whole store is written, so Gem = 99 reaches
    // the file along with Gold.
    store.SetInt("Gold", 1);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(Reopen()->GetInt("Gem"), 99);
}

TEST_F(KeyValueStoreTest, DestructionRetriesAFailedWrite) {
    {
        KeyValueStore store(File());
        store.SetInt("Gem", 5);
        {
            // The fault ends before the store does. The destructor therefore gets a working disk,
            // and it tries again although nothing was set since the failed flush.
            WriteFaultScope fault(Files::WriteStep::Rename);
            LogCapture quiet;
            EXPECT_FALSE(store.FlushIfDirty());
        }
    }
    EXPECT_EQ(Reopen()->GetInt("Gem"), 5);
}

TEST_F(KeyValueStoreTest, DamagedFileIsSetAsideAndDefaultsUsed) {
    struct Case {
        const char* what;
        const char* text;
    };
    // An empty file counts as damage, unlike a missing one, and valid JSON does too when its root
    // is not an object.
    const Case cases[] = {
        {"truncated", "{\n\"curLevel\":{\"int\":3},\n\"Gold_1\":{\"flo"},
        {"empty", ""},
        {"not json", "\x01garbage"},
        {"array root", "[1,2]"},
        {"invalid utf-8", "{\"a\":{\"string\":\"\xFF\"}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Files::WriteAtomic(File(), std::string_view(c.text)));
        LogCapture log;
        // Loaded by a separate call here, because the constructor has no return value to check.
        KeyValueStore store;
        EXPECT_FALSE(store.Load(File()));
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_EQ(store.GetInt("curLevel", 1), 1);
        // The damaged text is kept byte for byte under the new name.
        EXPECT_EQ(Files::ReadText(File() + ".bad"), c.text);
        EXPECT_GE(log.Count(File()), 1);
        EXPECT_EQ(log.Lines().front().level, LogLevel::Error);
        // The store stays usable and writes a sound file again.
        store.SetInt("curLevel", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Reopen()->GetInt("curLevel"), 2);
        // Both files go before the next case; a ".bad" left here would push the next copy to
        // ".bad.1" and the check above would read the old one.
        Files::Delete(File());
        Files::Delete(File() + ".bad");
    }
}

TEST_F(KeyValueStoreTest, UnreadableEntriesAreDroppedButTheRestKept) {
    // Six entries are dropped: "big" is above the int32 maximum 2147483647, "frac" is not whole,
    // "huge" is beyond the float range, "unknown" has no known type, "bare" has no type at all and
    // "two" has two. That leaves "ok" and "s".
    const std::string text =
        "{\"ok\":{\"int\":4},\"big\":{\"int\":3000000000},\"frac\":{\"int\":1.5},\"huge\":{\"float\":1e300},"
        "\"unknown\":{\"bool\":true},\"bare\":5,\"two\":{\"int\":1,\"string\":\"x\"},\"s\":{\"string\":"
        "\"kept\"}}";
    ASSERT_TRUE(Files::WriteAtomic(File(), text));
    LogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.Load(File()));
    EXPECT_TRUE(log.Contains("6 unreadable entries"));
    // The copy holds the full original text, so the dropped entries can still be found there.
    EXPECT_EQ(Files::ReadText(File() + ".bad"), text);
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.GetInt("ok"), 4);
    EXPECT_EQ(store.GetString("s"), "kept");
    // The kept entries go back to disk at the next flush.
    EXPECT_TRUE(store.FlushIfDirty());
    // Load left the store dirty after dropping entries; otherwise the flush would have written
    // nothing and this restart would find no "s".
    EXPECT_EQ(Reopen()->GetString("s"), "kept");
}

}  // namespace
}  // namespace engine
