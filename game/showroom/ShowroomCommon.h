#pragma once
// Small pieces the showroom, the barn and their lists share: the unlock checks' answers, car looks and the
// grade badges.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CarData;

namespace ShowroomCommon {

constexpr const char* CarLevelSprite = "_carlevel/ico_carLevel_{0}";
constexpr const char* CarLevelSmallSprite = "_carlevel/ico_carLevel_{0}_s";
constexpr const char* CarIconSprite = "cars/ico_{0}";
constexpr float TipHeight = 300.0f;

// The popularity tip of a purchase the level does not reach yet.
void ShowPopularityTip();
// The gold top-up offer for a price the player cannot pay.
void ShowLevelGold(float have, float price, const std::string& currency);
// Gold and a level check in the order a place purchase uses; true when the player can pay.
bool LevelReached(int popularity);
bool GoldReached(float price);

std::string CarGrade(const CarData& car);
std::string CarName(const CarData& car);
int CarStars(const CarData& car);
std::shared_ptr<engine::Sprite> GradeSprite(const CarData& car, bool small);
// Star i takes lit when i is below the car's stars, else unlit.
void PaintStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const engine::Color& lit,
                const engine::Color& unlit);

// The grade badges and car pictures the lists load by path.
void RegisterSprites();

}  // namespace ShowroomCommon
