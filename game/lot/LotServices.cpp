#include "game/lot/LotServices.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/ui/Sprite.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace LotServices {

namespace {
// The icon cache's file of a car, in the persistent data folder.
constexpr const char* kIconFile = "/ico_{0}_{1}.png";
}  // namespace

void PayWithEffect(const std::string& currency, float amount, glm::vec2 /*fromScreen*/) {
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(currency)) {
        bar->AddValue(amount, true, GameData::Instance().ComFlyTime);
        return;
    }
    JubKeys::SetCurrency(currency, JubKeys::GetCurrency(currency) + amount);
}

void DeleteImageCache(const CarData& car) {
    const std::string path = engine::Resources::DataPath() + engine::Format(kIconFile, car.Type, car.BuyCarNum);
    if (engine::Files::Exists(path)) engine::Files::Delete(path);
}

}  // namespace LotServices

namespace LotServices {

std::shared_ptr<engine::Sprite> LoadCachedIcon(const CarData& /*car*/) {
    // The icon cache renders and reads back the pictures; until it is in, every car shows its stock icon.
    return nullptr;
}

}  // namespace LotServices
