// Every picture the code names by path loads as a drawn icon, so no picture shows a blank.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubKeys.h"
#include "tests/game/frame/SourceScan.h"

namespace {

// The folders the game's pictures live in.
constexpr const char* kSpriteFolders[] = {"Icons/", "cars/", "role/", "_carlevel/", "_refit/", "_dialog/"};

bool IsPlainPath(const std::string& s) {
    return s.find('/') != std::string::npos && s.find_first_of("{} \\\"") == std::string::npos &&
           s.back() != '/';
}

// Literal sprite paths of the code: under a picture folder, or given to a sprite load or an image.
std::set<std::string> SpritePathsInCode() {
    std::set<std::string> out;
    for (const auto& code : sourcescan::Sources()) {
        for (const auto& lit : sourcescan::Literals(code))
            for (const char* folder : kSpriteFolders)
                if (lit.rfind(folder, 0) == 0 && IsPlainPath(lit)) out.insert(lit);
        for (const char* call : {"Sprite(", "Sprite::Load(", "Image("})
            for (const auto& args : sourcescan::CallLiterals(code, call))
                for (const auto& lit : args)
                    if (IsPlainPath(lit)) out.insert(lit);
    }
    return out;
}

struct Look {
    int opaque = 0;
    int clear = 0;
};

Look LookOf(const engine::Texture2D& t) {
    Look l;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) (t.GetPixel32(x, y).a > 200 ? l.opaque : l.clear) += 1;
    return l;
}

TEST(GameSpritesTest, EverySpritePathTheCodeNamesLoadsAsAShapedIcon) {
    engine::testing::Harness h;
    GameScenes::RegisterAll();
    std::set<std::string> paths(GameSprites::Paths().begin(), GameSprites::Paths().end());
    for (const char* currency : {JubKeys::GoldKey, JubKeys::GemKey, JubKeys::PopKey, JubKeys::BoxKey})
        for (const char* postfix : {"", "s", "XL"}) paths.insert(JubKeys::GetCurrencyIcon(currency, postfix));
    for (const auto& p : SpritePathsInCode()) paths.insert(p);
    ASSERT_GE(paths.size(), 12u);

    for (const auto& path : paths) {
        const auto sprite = engine::Sprite::Load(path);
        ASSERT_TRUE(sprite && sprite->texture) << path << " is not registered (GameSprites::Icon)";
        const Look look = LookOf(*sprite->texture);
        EXPECT_GT(look.opaque, look.clear / 4) << path << " draws almost nothing";
        EXPECT_GT(look.clear, 0) << path << " is a plain box, not a shape";
    }
    // Gold, gems, popularity and boxes each have a colour of their own.
    std::set<std::tuple<uint8_t, uint8_t, uint8_t>> plain;
    for (const char* currency : {JubKeys::GoldKey, JubKeys::GemKey, JubKeys::PopKey, JubKeys::BoxKey}) {
        const auto t = engine::Sprite::Load(JubKeys::GetCurrencyIcon(currency, ""))->texture;
        const auto c = t->GetPixel32(t->width() / 2, t->height() / 2);
        plain.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(plain.size(), 4u);
}

}  // namespace
