/*
 * Draws plain coloured icons in code and then has the market's classes register their own
 * templates. Register is the entry point: a static flag lets the first call through,
 * RegisterPictures runs, and the template calls follow in a fixed list. The icons are stored under
 * path names, several of them formatted from constants, so a path changed here must also change
 * wherever the picture is loaded.
 */
#include "game/market/MarketTemplates.h"

#include <iterator>

#include "engine/core/Format.h"
#include "game/frame/GameSprites.h"
#include "game/market/ComBuyCarUI.h"
#include "game/market/GameBuySceneLeavePopup.h"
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
#include "game/market/GameCarSpaceListItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameCurStateItem.h"
#include "game/market/GameCurVITAddPopup.h"
#include "game/market/GameSelectCarManager.h"

namespace {

// A grade is put into the CarLevelIcon path exactly as written here, plus signs included, so the
// spelling is part of the picture's name.
constexpr const char* kGrades[] = {"D", "C", "B", "A", "A+", "S", "S+", "SS", "SS+", "SSS"};
// Both ends are included: from 1001000 to 1033000 in steps of 1000 the loop below makes 33 papers,
// the first of them "_leveIBg/bg_1001000_paper".
constexpr int kFirstCarType = 1001000;
constexpr int kLastCarType = 1033000;
constexpr int kCarTypeStep = 1000;

// Stand-in pictures: the grade badges, the stage cards' papers.
void RegisterPictures() {
    for (const char* grade : kGrades)
        GameSprites::Icon(engine::Format(GameBuySceneManager::CarLevelIcon, grade), GameSprites::Shape::Diamond, "#F5B82E");
    for (int type = kFirstCarType; type <= kLastCarType; type += kCarTypeStep)
        GameSprites::Icon(engine::Format("_leveIBg/bg_{0}_paper", type), GameSprites::Shape::Square, "#ECE2C8", 128);
    GameSprites::Icon("_leveIBg/bg_commingsoon_paper", GameSprites::Shape::Square, "#C8C8C8", 128);
    // The adviser of the go-to-repair popup.
    GameSprites::Icon("role/character_main", GameSprites::Shape::Disc, "#D98C5F", 128);
    // What a locked market space needs, and the map's level backgrounds.
    GameSprites::Icon("Icons/ico_fame_s", GameSprites::Shape::Disc, "#6BD46B", 32);
    GameSprites::Icon("Icons/icon_dollar_s", GameSprites::Shape::Disc, "#F5B82E", 32);
    constexpr const char* kLevelColors[] = {"#3E6B4F", "#7A6A3A", "#5A5A5A"};
    // Backgrounds is read with the same index as kLevelColors, so it needs at least as many
    // entries as there are colours, three here.
    for (size_t i = 0; i < std::size(kLevelColors); ++i)
        GameSprites::Icon(GameCurStateItem::Backgrounds[i], GameSprites::Shape::Square, kLevelColors[i], 128);
}

}  // namespace

void MarketTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that came back here from one of the registrations
    // below would return at once instead of starting over.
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
    GameBuySceneLeavePopup::RegisterTemplate();
    GameSelectCarManager::RegisterTemplate();
    GameCarSpaceListItem::RegisterTemplate();
    GameCurLevelPopup::RegisterTemplate();
    GameCurStateItem::RegisterTemplate();
    GameCurVITAddPopup::RegisterTemplate();
}
