#include "game/progression/GameCurLevelUpgradePopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/LotUi.h"
#include "game/progression/GameCurPopularityLevel.h"

void GameCurLevelUpgradePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (LevelTxt) LevelTxt->SetText(engine::Format("{0}", GameCurPopularityLevel::CarPopularityLevel()));
}

void GameCurLevelUpgradePopup::ClosePopup() {
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    for (auto& [index, port] : GameCarsSellManager::AllCarSellPortDic())
        if (port.State() == CarSellPort::Locked && GameCarsSellManager::UpdateSellCarPortAc.HasHandlers())
            GameCarsSellManager::UpdateSellCarPortAc(index);
}

void GameCurLevelUpgradePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameCurLevelUpgradePopup>("GameCurLevelUpgradePopup", 620, 560);
        ui::Node level = LotUi::Label("LevelTxt", "", 60, 0, 40);
        parts.content.Add(LotUi::Label("TitleTxt", "店铺升级", 38, 0, 200))
            .Add(level)
            .Add(LotUi::ChildButton(popup, "CloseBtn", "txt_btn_ok", 0, -190, JubPopupBase::BaseClosePop));
        popup->LevelTxt.Reset(level.Get<engine::Text>());
        return parts.root.go();
    });
}
