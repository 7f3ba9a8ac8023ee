/*
 * Adds currency for the lot, converts points for the flying icons and passes icon requests on to
 * the car image cache. Each payment takes exactly one of two ways: through the currency's bar when
 * there is one, otherwise straight into the stored amount, so it is neither lost nor counted
 * twice.
 */
#include "game/lot/LotServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace LotServices {

void Pay(const std::string& currency, float amount, float effectDelay) {
    if (JubCurrencyBarControl::GetCurrencyBar(currency)) {
        JubCurrencyBarControl::AddCurrency(currency, amount, true, effectDelay);
        return;
    }
    JubKeys::SetCurrency(currency, JubKeys::GetCurrency(currency) + amount);
}

void PayWithEffect(const std::string& currency, float amount, const glm::vec3& fromWorld) {
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(currency);
    if (!bar) {
        JubKeys::SetCurrency(currency, JubKeys::GetCurrency(currency) + amount);
        return;
    }
    // The flight time is passed as the bar's delay, so the number starts to rise when the icons
    // arrive.
    bar->AddValue(amount, true, GameData::Instance().ComFlyTime);
    // A bar without an icon has been paid already and merely lacks a target to fly to.
    if (bar->IconTrans) ComFlyIconTool::FlyIcon(currency, fromWorld, bar->IconTrans->position(), false);
}

glm::vec3 UiPointOf(const engine::Camera& view, const glm::vec3& world) {
    const glm::vec3 screen = view.WorldToScreenPoint(world);
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    // Without a UI camera the origin is returned, so callers get a usable point but not the true
    // one.
    if (!dm || !dm->UiCamera) return glm::vec3(0.0f);
    // The depth from the 3D view means nothing to the UI camera, so only x and y are carried over.
    return dm->UiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void DeleteImageCache(const CarData& car) {
    GameCarScreenImage::DeleteImageCache(car);
}

std::shared_ptr<engine::Sprite> LoadCachedIcon(const CarData& car) {
    return GameCarScreenImage::LoadSprite(car);
}

}  // namespace LotServices
