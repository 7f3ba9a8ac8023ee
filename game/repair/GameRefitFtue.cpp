// The refit tutorial at its step: the narrator's hand points at a tile, then at three categories and one
// tile of each, explains that parts must be bought, taps the buy button and the OK button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/repair/GameRefitUiCategory.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

// Both numbers are zero-based indices into the screen's lists: {1, 3} is the second category and
// its fourth tile.
struct CateItem {
    size_t category;
    size_t item;
};
// The categories and the tile of each the tutorial opens, in order.
constexpr CateItem kFtueWalk[] = {{1, 3}, {3, 1}, {5, 1}};
constexpr size_t kFirstItem = 4;
constexpr glm::vec3 kHandOffset{60.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOkHandOffset{30.0f, 0.0f, 0.0f};
constexpr float kSpotRadius = 150;
constexpr float kBuySpotRadius = 120;
constexpr float kNarratorDrop = 280;
constexpr const char* kPlace = "FTUE_改装间_改装购买";
constexpr const char* kLine = "txt_ftue_refit_buy_1";

// Does nothing while the game manager or its event system is missing.
void EnableEvents(bool pEnable) {
    if (!GameManager::Instance) return;
    if (engine::EventSystem* events = GameManager::Instance->CurEventSystem.Get()) events->SetEnabled(pEnable);
}

// Shuts out the player's taps for pSeconds, so that the screen can settle between two tutorial
// steps. Callers have to co_await it, or the next step would start at once.
engine::Routine Block(double pSeconds) {
    EnableEvents(false);
    co_await engine::Seconds(pSeconds);
    EnableEvents(true);
}

// Gives null for a missing tile or a tile without a background, which lets the caller pass the
// result of ItemAt unchecked.
engine::GameObject* ItemBg(GameRefitUiItem* pItem) {
    return pItem && pItem->ImageBg ? pItem->ImageBg->gameObject() : nullptr;
}

// An index past the end gives null, so a category with fewer tiles than the tutorial expects does
// not break the walk.
GameRefitUiItem* ItemAt(GameRefitUiControl* pScreen, size_t pIndex) {
    return pScreen && pIndex < pScreen->AllItemUis.size() ? pScreen->AllItemUis[pIndex].Get() : nullptr;
}

}  // namespace

// Runs only while the tutorial stands at RefitFtueStep. The hand and the dialog merely wait for
// the player; the selecting, buying and confirming are done by calls from here, so the sequence
// also goes on when a popup could not be created. Every wait can outlast the refit screen, which
// is why the screen is fetched again from Instance and references are tested before use.
engine::Routine GameRepairRoomManager::StartFtue() {
    if (GameData::CurFtueStep.Get() != RefitFtueStep) co_return;
    co_await Block(0.3);
    GameRefitUiControl* screen = GameRefitUiControl::Instance.Get();
    if (!screen) co_return;

    // Opens the hand on `pTarget` and waits for the player's tap on it.
    auto pointAt = [this](engine::GameObject* pTarget, glm::vec3 pOffset) -> engine::Routine {
        // The lambda is a coroutine that reads `this` from its closure after each wait, so pointAt
        // has to stay a named local that outlives every call.
        auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
        if (!hand) co_return;
        hand->SetConfig(pTarget, pOffset, kSpotRadius);
        // The reference turns false once the hand's object is destroyed, which ends the wait
        // below.
        FtueHand = hand->gameObject();
        while (FtueHand) co_await engine::NextFrame();
    };

    JubAnalysisManager::SendEvent("RG_CarRefit_items_show");
    FtueItem = ItemAt(screen, kFirstItem);
    co_await pointAt(ItemBg(FtueItem.Get()), kHandOffset);
    JubAnalysisManager::SendEvent("RG_CarRefit_items_ck");
    // The tile is chosen by this call, whether or not the hand could be shown.
    if (FtueItem) FtueItem->ClickChildBtn("BtnReview");
    co_await Block(0.5);

    for (const CateItem& step : kFtueWalk) {
        screen = GameRefitUiControl::Instance.Get();
        // A screen that has gone, or a category that does not exist, ends the walk early; the
        // explanation and the purchase still follow.
        if (!screen || step.category >= screen->AllCateUis.size()) break;
        GameRefitUiCategory* cate = screen->AllCateUis[step.category].Get();
        co_await pointAt(cate && cate->ImageBg ? cate->ImageBg->gameObject() : nullptr, kHandOffset);
        if (cate) cate->OnBtnClickEvent();
        co_await Block(0.5);
        // Looked up only after the category was opened and the pause has passed, so the index
        // applies to the tiles listed then. FtueItem keeps the last tile, whose price the purchase
        // below uses.
        FtueItem = ItemAt(GameRefitUiControl::Instance.Get(), step.item);
        co_await pointAt(ItemBg(FtueItem.Get()), kHandOffset);
        if (FtueItem) FtueItem->ClickChildBtn("BtnReview");
        co_await Block(0.1);
    }
    co_await Block(0.4);

    GameKestraEvent::SendEvent("kestra_game_guide",
                               {{"guideid", int64_t{GameData::CurFtueStep.Get()}}, {"guidedesc", std::string(kPlace)}});
    auto* dialog = JubDialogManager::CreatePopup<GameDialogPopup>(GameDialogPopup::PrefabPath);
    if (dialog) {
        dialog->SetConfig("role_1000100", kPlace, std::make_shared<std::vector<std::string>>(1, GameLocalization::Get(kLine)), false);
        if (dialog->BottomRoot)
            dialog->BottomRoot->SetLocalPosition(dialog->BottomRoot->localPosition() + glm::vec3(0.0f, -kNarratorDrop, 0.0f));
        // Set before the wait below, which ends when the dialog has reached this entry and is in
        // state 2, or when the dialog is gone.
        dialog->WaitDialog = 1;
        FtueDialog = dialog->gameObject();
        engine::Ref<GameDialogPopup> ref(dialog);
        while (ref && !(ref->CurDialog == ref->WaitDialog && ref->CurState == 2)) co_await engine::NextFrame();
        JubAnalysisManager::SendEvent("RG_items_purchase_show");
        screen = GameRefitUiControl::Instance.Get();
        engine::Transform* gold = screen && screen->PreviewGold_Outlook ? screen->PreviewGold_Outlook->transform() : nullptr;
        // The buy button is searched for under the grandparent of the gold label. If any link of
        // that chain is missing, buy stays null and the hand tip is skipped.
        engine::Transform* holder = gold && gold->parent() ? gold->parent()->parent() : nullptr;
        engine::Transform* buy = holder ? holder->Find("ImageBtnBuy") : nullptr;
        if (ref && buy) co_await ref->ShowHandTip(buy->position(), kHandOffset, kBuySpotRadius);
        // Lifts the hold set above once the tip is over; the loop below then waits for the dialog
        // to disappear.
        if (ref) ref->WaitDialog = -1;
        JubAnalysisManager::SendEvent("RG_items_purchase_ck");
        while (FtueDialog) co_await engine::NextFrame();
    }

    // The part shown last is paid with gold topped up to its price if need be (the purchase itself is free
    // at this step).
    screen = GameRefitUiControl::Instance.Get();
    // Leaving here keeps the tutorial at its step, so a later StartFtue begins again from the
    // start.
    if (!screen) co_return;
    const float cost = FtueItem && FtueItem->SelfData ? static_cast<float>(FtueItem->SelfData->CostValue) : 0.0f;
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Only the shortfall is added: with a price of 500 and 120 gold, 380 is credited. If the tile
    // or its part is missing, the price counts as 0.
    if (gold < cost) JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, cost - gold, true, 0);
    screen->ClickChildBtn("BtnBuyYes");
    // Must come after the buy click, because the purchase is free only while the step is still the
    // old one. From here on the tutorial does not run again, even if the OK part below is cut
    // short.
    GameData::CurFtueStep.Set(RefitFtueDoneStep);
    co_await Block(0.3);

    JubAnalysisManager::SendEvent("RG_CarRefit_done_show");
    screen = GameRefitUiControl::Instance.Get();
    // The hand points at the first child of the OK button's object; without children there is no
    // target.
    engine::Transform* ok = screen && screen->BtnOkUi && screen->BtnOkUi->transform()->childCount() > 0
                                ? screen->BtnOkUi->transform()->GetChild(0)
                                : nullptr;
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    if (hand) {
        hand->SetConfig(ok ? ok->gameObject() : nullptr, kOkHandOffset, kSpotRadius);
        FtueHand = hand->gameObject();
        while (FtueHand) co_await engine::NextFrame();
    }
    JubAnalysisManager::SendEvent("RG_CarRefit_done_ck");
    // Confirms for the player, and is skipped if the screen closed while the hand was showing.
    if (GameRefitUiControl::Instance) GameRefitUiControl::Instance->ClickChildBtn("BtnOk");
}
