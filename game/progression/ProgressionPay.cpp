/*
 * Adds the amount through the bar that GetCurrencyBar finds for the currency; with no such bar it
 * goes to AddCurrency, whose result is returned.
 */
#include "game/progression/ProgressionPay.h"

#include "engine/core/Transform.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/state/GameData.h"

namespace ProgressionPay {

bool Pay(const std::string& currency, float amount, engine::Transform* from) {
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(currency);
    if (!bar) return JubCurrencyBarControl::AddCurrency(currency, amount);
    bar->AddValue(amount, true, GameData::Instance().ComFlyTime);
    // The flight is optional: without a start transform or a bar icon the amount is still added.
    if (from && bar->IconTrans) ComFlyIconTool::FlyIcon(currency, from->position(), bar->IconTrans->position(), false);
    return true;
}

}  // namespace ProgressionPay
