#include "game/progression/GameCurrencyNotEnoughPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kMakeUpText =
    "看来你还差<size=50><color=#E76A59>{0}</color></size>呢，\n这次我来给你补齐差价吧!\n加油干，我看好你哦。";
constexpr const char* kShortText = "{0}不足";
}  // namespace

GameCurrencyNotEnoughPopup* GameCurrencyNotEnoughPopup::Create(const std::string& currency, int amount) {
    auto* popup = JubDialogManager::CreatePopup<GameCurrencyNotEnoughPopup>(PrefabPath);
    if (!popup) return nullptr;
    popup->Currency = currency;
    popup->Amount = amount;
    return popup;
}

GameCurrencyNotEnoughPopup* GameCurrencyNotEnoughPopup::ShowLevelGold(float have, float need,
                                                                      const std::string& currency) {
    auto level = GameData::LevelGld();
    const int giveCash = level ? level->GiveCash : 0;
    const int missing = static_cast<int>(std::ceil(need - have));
    auto* popup = Create(currency, std::min(missing, giveCash));
    if (popup && missing < giveCash) popup->Variant = 1;
    return popup;
}

void GameCurrencyNotEnoughPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (AmountTxt) AmountTxt->SetText("+" + JubKeys::GetStringStr(Amount));
    if (DesTxt)
        DesTxt->SetText(Variant == 1 ? engine::Format(kMakeUpText, JubKeys::GetStringStr(Amount))
                                     : engine::Format(kShortText, Currency));
}

void GameCurrencyNotEnoughPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtn) ClosePopup();
}

void GameCurrencyNotEnoughPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurrencyNotEnoughPopup", 620, 520);
        auto* popup = parts.root.go()->AddComponent<GameCurrencyNotEnoughPopup>();
        popup->popupKey = "GameCurrencyNotEnoughPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node amount = ui::Text("AmountTxt", "", 48).Size(500, 70).Pos(0, 150);
        ui::Node des = ui::Text("DesTxt", "", 30).Size(540, 200).Pos(0, 10).Wrap();
        ui::Node close = FrameUi::LabelledButton(CloseBtn, "txt_btn_market_close").Size(220, 90).Pos(0, -180);
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(CloseBtn); });
        parts.content.Add(amount).Add(des).Add(close);
        popup->AmountTxt.Reset(amount.Get<engine::Text>());
        popup->DesTxt.Reset(des.Get<engine::Text>());
        return parts.root.go();
    });
}
