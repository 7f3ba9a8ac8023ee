#pragma once
// The few services of other rooms the lot calls, in one place: paying through a currency bar with its
// flying icons, and the car icon cache.

#include <memory>
#include <string>

#include <glm/glm.hpp>

class CarData;
namespace engine {
class Sprite;
}

namespace LotServices {

// Adds to the currency through its bar (stored, the bar counting up after the effect delay); straight to
// the stored amount when no bar is shown. Icons fly from `fromScreen` when the effect is available.
void PayWithEffect(const std::string& currency, float amount, glm::vec2 fromScreen);
// Deletes the car's rendered icon from the cache.
void DeleteImageCache(const CarData& car);
// The car's rendered icon from the cache, or null when it has none.
std::shared_ptr<engine::Sprite> LoadCachedIcon(const CarData& car);

}  // namespace LotServices
