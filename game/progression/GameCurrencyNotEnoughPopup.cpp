#include "game/progression/GameCurrencyNotEnoughPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/framework/JubDialogManager.h"

GameCurrencyNotEnoughPopup* GameCurrencyNotEnoughPopup::ShowLevelGold(float have, float need,
                                                                      const std::string& currency) {
    engine::Log(engine::Format("GameCurrencyNotEnoughPopup -> ShowLevelGold: {0} {1}/{2}", currency, have, need));
    return JubDialogManager::CreatePopup<GameCurrencyNotEnoughPopup>(PrefabPath);
}
