/*
 * Registers a drawing function for each icon path and paints the pixels only when the sprite
 * system calls that function. RegisterAll feeds the currency looks, crossed with the size
 * variants, and then the table rows through Icon. Icon records the path and hands a closure to
 * engine::Sprite::Register. Draw, run by that closure, tests each pixel centre with Outside to
 * decide between fill, rim and nothing.
 */
#include "game/frame/GameSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/frame/framework/JubKeys.h"

namespace {

using Shape = GameSprites::Shape;

struct IconRow {
    const char* path;
    Shape shape;
    const char* color;
    int size;
};

// Pictures named by path in the code, one row each (the currency icons come from the table below).
const std::vector<IconRow>& Table() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const std::vector<IconRow> rows = {
        // Part grades by letter, E to SSS.
        {"_carlevel/ico_carLevel_E_s", Shape::Star, "#8FB8E8", 40},
        {"_carlevel/ico_carLevel_D_s", Shape::Star, "#8FB8E8", 40},
        {"_carlevel/ico_carLevel_D+_s", Shape::Star, "#8FB8E8", 40},
        {"_carlevel/ico_carLevel_C_s", Shape::Star, "#8FB8E8", 40},
        {"_carlevel/ico_carLevel_C+_s", Shape::Star, "#8FB8E8", 40},
        {"_carlevel/ico_carLevel_B_s", Shape::Star, "#F5B82E", 40},
        {"_carlevel/ico_carLevel_B+_s", Shape::Star, "#F5B82E", 40},
        {"_carlevel/ico_carLevel_A_s", Shape::Star, "#F5B82E", 40},
        {"_carlevel/ico_carLevel_A+_s", Shape::Star, "#F5B82E", 40},
        {"_carlevel/ico_carLevel_S_s", Shape::Star, "#E8508A", 40},
        {"_carlevel/ico_carLevel_S+_s", Shape::Star, "#E8508A", 40},
        {"_carlevel/ico_carLevel_SS_s", Shape::Star, "#E8508A", 40},
        {"_carlevel/ico_carLevel_SSS_s", Shape::Star, "#E8508A", 40},
        {"Icons/ico_stall_reward", Shape::Triangle, "#5FB85A", 64},
        {"Icons/ico_rate_star_off", Shape::Star, "#C8C8C8", 96},
        {"Icons/ico_rate_star_on", Shape::Star, "#F5B82E", 96},
        {"role/playeravatar_001", Shape::Disc, "#E8A33D", 128},
        {"role/playeravatar_002", Shape::Disc, "#4A90D9", 128},
        {"role/playeravatar_003", Shape::Disc, "#5FB85A", 128},
        {"role/playeravatar_004", Shape::Disc, "#D9534F", 128},
        {"role/playeravatar_005", Shape::Disc, "#9B59B6", 128},
        {"role/playeravatar_006", Shape::Disc, "#7F8C8D", 128},
    };
    return rows;
}

struct CurrencyLook {
    const char* currency;
    Shape shape;
    const char* color;
};
// Each look is paired with each entry of kSizes, so four currencies in three sizes give twelve
// registered icons.
constexpr CurrencyLook kCurrencies[] = {
    {JubKeys::GoldKey, Shape::Disc, "#F5B82E"},
    {JubKeys::GemKey, Shape::Diamond, "#3FC1E8"},
    {JubKeys::PopKey, Shape::Star, "#E8508A"},
    {JubKeys::BoxKey, Shape::Square, "#A86B32"},
};

// The sizes the code asks for: plain, small ("s") and large ("XL").
struct SizeVariant {
    const char* postfix;
    int size;
};
constexpr SizeVariant kSizes[] = {{"", 64}, {"s", 40}, {"XL", 128}};

constexpr float kPi = 3.14159265f;

// Signed distance-like test in the unit square (-1..1 both ways): inside when <= 0.
float Outside(Shape shape, glm::vec2 p) {
    switch (shape) {
        case Shape::Disc: return glm::length(p) - 0.9f;
        // The band runs from radius 0.4 to 0.9, which is 0.65 with 0.25 on either side.
        case Shape::Ring: return std::abs(glm::length(p) - 0.65f) - 0.25f;
        case Shape::Square: return std::max(std::abs(p.x), std::abs(p.y)) - 0.8f;
        case Shape::Diamond: return std::abs(p.x) + std::abs(p.y) - 0.95f;
        // The first term cuts the base at y = -0.75 and the second slopes both sides in to an apex
        // near y = 0.94.
        case Shape::Triangle: return std::max(-p.y - 0.75f, std::abs(p.x) * 1.7f + p.y * 0.85f - 0.8f);
        case Shape::Star: {
            const float a = std::atan2(p.y, p.x) + kPi / 2.0f;
            // Adding a full turn keeps fmod's input positive, since it would otherwise return
            // negative remainders. Within each fifth of a turn spike falls from 1 at a tip to 0
            // halfway and rises again, so the edge moves between radius 0.95 and 0.45.
            const float spike = std::abs(std::fmod(a + 2.0f * kPi, 2.0f * kPi / 5.0f) - kPi / 5.0f) / (kPi / 5.0f);
            return glm::length(p) - (0.45f + 0.5f * spike);
        }
    }
    // Reached only by a value outside the enum, which then counts as outside everywhere and paints
    // no pixel.
    return 1.0f;
}

std::shared_ptr<engine::Sprite> Draw(const std::string& name, Shape shape, engine::Color32 fill, int size) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    tex->name = name;
    tex->wrapMode = engine::TextureWrapMode::Clamp;
    // The rim is the fill at three fifths strength: #F5B82E, or 245, 184, 46, gives 147, 110, 27.
    // The products are computed as int, so they cannot overflow a byte before the division.
    const engine::Color32 rim{static_cast<uint8_t>(fill.r * 3 / 5), static_cast<uint8_t>(fill.g * 3 / 5),
                              static_cast<uint8_t>(fill.b * 3 / 5), 255};
    const float rimWidth = 0.12f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, which keeps the picture symmetric: at size 40 the first
            // column lies at -0.975 and the last at 0.975.
            const glm::vec2 p((x + 0.5f) / size * 2.0f - 1.0f, (y + 0.5f) / size * 2.0f - 1.0f);
            const float d = Outside(shape, p);
            if (d > 0.0f) continue;
            tex->SetPixel32(x, y, d > -rimWidth ? rim : fill);
        }
    auto sprite = engine::Sprite::FromTexture(tex);
    sprite->name = name;
    return sprite;
}

std::vector<std::string>& Registered() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

void GameSprites::Icon(const std::string& path, Shape shape, std::string_view color, int size) {
    engine::Color c = engine::Color::white();
    engine::Color::TryParseHtmlString(color, c);
    const engine::Color32 fill = c.ToColor32();
    // Keeps the part after the last slash. Without a slash find_last_of gives npos, and npos + 1
    // wraps to 0, so the whole path becomes the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    size = std::clamp(size, 4, 256);
    // The closure copies name, shape, fill and size because it can run after this call has
    // returned. The colour is parsed beforehand, so the string_view is not held.
    engine::Sprite::Register(path, [=] { return Draw(name, shape, fill, size); });
    auto& paths = Registered();
    // A repeated path keeps its first place in the list, though its drawing function is registered
    // anew.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

void GameSprites::RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const auto& c : kCurrencies)
        for (const auto& s : kSizes) Icon(JubKeys::GetCurrencyIcon(c.currency, s.postfix), c.shape, c.color, s.size);
    for (const auto& row : Table()) Icon(row.path, row.shape, row.color, row.size);
}

const std::vector<std::string>& GameSprites::Paths() {
    return Registered();
}
