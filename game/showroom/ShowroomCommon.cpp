/*
 * Answers what a list row asks about a car (grade, name, stars, badge) and whether the player's
 * level and gold reach a price. Grade and name come from a fresh lookup of the car's type in the
 * configuration dictionary on each call, so no state is kept here. RegisterSprites makes badge
 * icons under the same two path patterns that GradeSprite fills in, so registration belongs before
 * the first badge is loaded.
 */
#include "game/showroom/ShowroomCommon.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/state/GameData.h"

namespace ShowroomCommon {

void ShowPopularityTip() {
    JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::PopKey)), JubKeys::PopKey,
                        TipHeight);
}

void ShowLevelGold(float have, float price, const std::string& currency) {
    GameCurrencyNotEnoughPopup::ShowLevelGold(have, price, currency);
}

bool LevelReached(int popularity) {
    return GameCurPopularityLevel::CarPopularityLevel() >= popularity;
}

// Having exactly the price is enough: 500 gold reaches a price of 500.
bool GoldReached(float price) {
    return JubKeys::GetCurrency(JubKeys::GoldKey) >= price;
}

// A type without a configuration row gives an empty grade, not an error.
std::string CarGrade(const CarData& car) {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    return config ? config->Level : std::string();
}

// Falls back to the raw type id, so an unconfigured car still shows some text.
std::string CarName(const CarData& car) {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    return config ? GameLocalization::Get(config->NameKey()) : car.Type;
}

int CarStars(const CarData& car) {
    return car.CarStar ? car.CarStar->Star : 0;
}

std::shared_ptr<engine::Sprite> GradeSprite(const CarData& car, bool small) {
    return engine::Sprite::Load(engine::Format(small ? CarLevelSmallSprite : CarLevelSprite, CarGrade(car)));
}

void PaintStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const engine::Color& lit,
                const engine::Color& unlit) {
    // A null image is skipped but keeps its position, so a count of 3 lights positions 0 to 2 even
    // if one is missing. The cast keeps the comparison signed: a zero or negative count leaves the
    // whole row unlit.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get()) star->SetColor(static_cast<int>(i) < count ? lit : unlit);
}

void RegisterSprites() {
    // One badge colour per grade family, so a picture tells the grades apart.
    struct Badge {
        const char* grade;
        const char* color;
    };
    // The grade text becomes part of the sprite path, so it must match the configuration's Level
    // letter for letter for GradeSprite to find the badge.
    constexpr Badge kBadges[] = {
        {"E", "#969696"},  {"D", "#78AA78"}, {"D+", "#64B464"}, {"C", "#5AA0D2"}, {"C+", "#4696DC"},
        {"B", "#966EDC"},  {"B+", "#8C5AE6"}, {"A", "#E6963C"}, {"A+", "#F08228"}, {"S", "#E64646"},
        {"S+", "#EB323C"}, {"SS", "#F0C828"}, {"SSS", "#FADC3C"},
    };
    for (const auto& b : kBadges) {
        GameSprites::Icon(engine::Format(CarLevelSprite, b.grade), GameSprites::Shape::Diamond, b.color, 64);
        GameSprites::Icon(engine::Format(CarLevelSmallSprite, b.grade), GameSprites::Shape::Diamond, b.color, 42);
    }
}

}  // namespace ShowroomCommon
