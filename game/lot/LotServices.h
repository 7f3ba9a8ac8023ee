#pragma once
// The services of other rooms the lot pays and cleans up with: a currency added through its bar with its
// flying icons, and the car icon cache.

#include <memory>
#include <string>

#include <glm/glm.hpp>

class CarData;
namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace LotServices {

// Adds to the currency through its bar (stored, the bar counting up after the effect delay), with icons
// flying from `fromWorld` (a point of the UI camera's world) to the bar; straight to the stored amount
// when no bar is shown.
// AddCurrency through the bar (saved, counting up after `effectDelay`); straight to the stored amount when
// no bar is shown, so that a payment is never lost.
void Pay(const std::string& currency, float amount, float effectDelay);
void PayWithEffect(const std::string& currency, float amount, const glm::vec3& fromWorld);
// A point of a 3D view as the UI camera's world point at depth 0, where flying icons start.
glm::vec3 UiPointOf(const engine::Camera& view, const glm::vec3& world);
void DeleteImageCache(const CarData& car);
// The car's rendered icon from the cache, or null when it has none.
std::shared_ptr<engine::Sprite> LoadCachedIcon(const CarData& car);

}  // namespace LotServices
