#include "game/showroom/ShowroomCommon.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/GameData.h"

namespace ShowroomCommon {

void ShowPopularityTip() {
    JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::PopKey)), JubKeys::PopKey,
                        TipHeight);
}

void ShowLevelGold(float have, float price, const std::string& currency) {
    (void)have;
    (void)price;
    (void)currency;
    JubDialogManager::CreateNewDialog(GoldOfferPath);
}

bool LevelReached(int popularity) {
    return GameCurPopularityLevel::CarPopularityLevel() >= popularity;
}

bool GoldReached(float price) {
    return JubKeys::GetCurrency(JubKeys::GoldKey) >= price;
}

std::string CarGrade(const CarData& car) {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    return config ? config->Level : std::string();
}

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
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get()) star->SetColor(static_cast<int>(i) < count ? lit : unlit);
}

void RegisterSprites() {
    // One badge colour per grade family, so a picture tells the grades apart.
    struct Badge {
        const char* grade;
        engine::Color32 color;
    };
    constexpr Badge kBadges[] = {
        {"E", {150, 150, 150, 255}},  {"D", {120, 170, 120, 255}}, {"D+", {100, 180, 100, 255}},
        {"C", {90, 160, 210, 255}},   {"C+", {70, 150, 220, 255}}, {"B", {150, 110, 220, 255}},
        {"B+", {140, 90, 230, 255}},  {"A", {230, 150, 60, 255}},  {"A+", {240, 130, 40, 255}},
        {"S", {230, 70, 70, 255}},    {"S+", {235, 50, 60, 255}},  {"SS", {240, 200, 40, 255}},
        {"SSS", {250, 220, 60, 255}},
    };
    for (const auto& b : kBadges) {
        engine::Sprite::Register(engine::Format(CarLevelSprite, b.grade), 96, 64, b.color);
        engine::Sprite::Register(engine::Format(CarLevelSmallSprite, b.grade), 64, 42, b.color);
    }
}

}  // namespace ShowroomCommon
