#include "game/market/MarketTemplates.h"

#include "engine/core/Format.h"
#include "engine/ui/Sprite.h"
#include "game/market/ComBuyCarUI.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameBuySceneTemplate.h"
#include "game/market/GameCarSalePopup.h"
#include "game/market/GameCarSpaceItem.h"
#include "game/market/GameCurExitTipsPopup.h"
#include "game/market/GameCurIndexItem.h"
#include "game/market/GameCurItem.h"
#include "game/market/GameCurListItem.h"
#include "game/market/GameCurListPopup.h"
#include "game/market/GameCurLockStatePopup.h"
#include "game/market/GameCurIndexParentItem.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/market/GameFiveStarCarTipPopup.h"
#include "game/market/GameGotoRepairPopup.h"

namespace {

constexpr const char* kGrades[] = {"D", "C", "B", "A", "A+", "S", "S+", "SS", "SS+", "SSS"};
constexpr int kFirstCarType = 1001000;
constexpr int kLastCarType = 1033000;
constexpr int kCarTypeStep = 1000;

// Stand-in pictures: the grade badges, the stage cards' papers.
void RegisterPictures() {
    for (const char* grade : kGrades)
        engine::Sprite::Register(engine::Format(GameBuySceneManager::CarLevelIcon, grade), 70, 40, {245, 184, 46, 255});
    for (int type = kFirstCarType; type <= kLastCarType; type += kCarTypeStep) {
        engine::Sprite::Register(engine::Format("_leveIBg/bg_{0}_paper", type), 480, 640, {236, 226, 200, 255});
    }
    engine::Sprite::Register("_leveIBg/bg_commingsoon_paper", 480, 640, {200, 200, 200, 255});
}

}  // namespace

void MarketTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterPictures();
    GameBuySceneTemplate::Register();
    GameCarSpaceItem::RegisterTemplate();
    ComBuyCarUI::RegisterTemplate();
    GameGotoRepairPopup::RegisterTemplate();
    GameFiveStarCarTipPopup::RegisterTemplate();
    GameCurViewPopup::RegisterTemplate();
    GameCurViewItem::RegisterTemplate();
    GameCurIndexParentItem::RegisterTemplate();
    GameCurIndexItem::RegisterTemplate();
    GameCurListPopup::RegisterTemplate();
    GameCurListItem::RegisterTemplate();
    GameCurItem::RegisterTemplate();
    GameCarSalePopup::RegisterTemplate();
    GameCurExitTipsPopup::RegisterTemplate();
    GameCurLockStatePopup::RegisterTemplate();
}
