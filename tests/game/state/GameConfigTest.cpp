/*
 * Covers the growing list and the config object that is read from a JSON asset. The config cases
 * point the resource root at a temporary folder and then start an app, so the same Instance call
 * meets either a written asset or none.
 */
#include "game/state/GameConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/Harness.h"
#include "game/state/GameBetterList.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

TEST(GameBetterListTest, GrowsByDoublingAndKeepsItsBufferOnClear) {
    GameBetterList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 33; ++i) list.Add(i);
    // 33 items need the step from 32 to 64, and the 65th item the step to 128.
    EXPECT_EQ(list.Capacity(), 64);
    for (int i = 33; i < 65; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 128);
    EXPECT_EQ(list.size, 65);
    EXPECT_EQ(list[64], 64);
    list.Clear();
    EXPECT_EQ(list.size, 0);
    // Clear resets the size and leaves the buffer, so index 5 still reads 5 although the list is
    // empty.
    EXPECT_EQ(list[5], 5) << "old items stay reachable";
    list.Add(100);
    EXPECT_EQ(list[0], 100);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list.Capacity(), 128);
}

TEST(GameConfigTest, AssetValuesOverDefaults) {
    engine::testing::TempDir dir;
    std::ofstream(dir.path() + "/GameConfig.json")
        << R"({"MaxLevel":3,"CarRustTypes":[2,4],"ToolRotateXLimitVec":{"x":-90,"y":90},)"
           R"("ToolRotateYLimitVec":[-10,10],"HoodOpenTime":"slow","Unknown":1})";
    // Set before the app and the first Instance call, so that the config is looked up in the
    // temporary folder.
    state_test::ScopedResourceRoot root(dir.path());
    engine::testing::Harness app;
    const GameConfig* config = GameConfig::Instance();
    EXPECT_EQ(config->MaxLevel, 3);
    EXPECT_EQ(config->CarRustTypes, (std::vector<int>{2, 4}));
    EXPECT_EQ(config->CarDirtyTypes, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(config->ToolRotateXLimitVec.x, -90);
    // A vector may be written as an object with x and y or as an array; in [-10,10] the second
    // number is y.
    EXPECT_FLOAT_EQ(config->ToolRotateYLimitVec.y, 10);
    EXPECT_FLOAT_EQ(config->HoodOpenTime, 0.3f) << "a value of the wrong type keeps its default";
    EXPECT_TRUE(app.log().Contains("HoodOpenTime"));
    EXPECT_EQ(GameConfig::Instance(), config);
}

TEST(GameConfigTest, MissingAssetGivesDefaults) {
    engine::testing::TempDir dir;
    state_test::ScopedResourceRoot root(dir.path());
    engine::testing::Harness app;
    EXPECT_EQ(GameConfig::Instance()->MaxLevel, 1);
    EXPECT_FLOAT_EQ(GameConfig::Instance()->DragCamMax, 20);
    EXPECT_TRUE(app.log().Contains("未找到配置资源GameConfig"));
}

}  // namespace
