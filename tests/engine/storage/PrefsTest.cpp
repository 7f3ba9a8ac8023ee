/*
 * Sends the static Prefs calls to a bound KeyValueStore and, while none is bound, to one in
 * memory, and checks that their entries don't mix.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

TEST(PrefsTest, ForwardsToTheBoundStoreAndFallsBackToMemory) {
    // The memory fallback outlives a single test, so it is emptied here and again at the end.
    Prefs::DeleteAll();
    Prefs::SetInt("early", 1);  // nothing bound yet: must not crash
    EXPECT_EQ(Prefs::GetInt("early"), 1);
    {
        KeyValueStore store;
        Prefs::Bind(&store);
        EXPECT_FALSE(Prefs::HasKey("early"));
        Prefs::SetFloat("Gold_1", 2.5f);
        Prefs::SetString("name", "n");
        EXPECT_EQ(store.GetFloat("Gold_1"), 2.5f);
        EXPECT_EQ(Prefs::GetString("name"), "n");
        Prefs::DeleteKey("name");
        EXPECT_FALSE(store.HasKey("name"));
    }  // the dying store unbinds itself
    EXPECT_EQ(Prefs::GetInt("early"), 1);
    EXPECT_FALSE(Prefs::HasKey("Gold_1"));
    Prefs::DeleteAll();
}

}  // namespace
}  // namespace engine
