/*
 * Holds what one unlock offer needs: the port's number, the two references set by the template,
 * and the flag that lets the offer succeed once.
 */
#pragma once
// The unlock offer of a locked sell port whose level the player has reached: its gold price, or a video.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}
class JubAdsBtnRv;

class GameSellCarPortLockPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarPortLockPopup";
    static constexpr const char* MoneyUnLockBtn = "MoneyUnLockBtn";
    static constexpr const char* RvKey = "Unlock_sell_car";
    static constexpr const char* RvPlace = "内容_RV立即卖车";
    static constexpr const char* RvType = "内容";
    static constexpr const char* UnlockEvent = "Unlock_sell_car_lot_{0}";
    static constexpr float SpendEffectDelay = 0.5f;

    // Serves both as the key into the port table and as the position in the manager's list of port
    // tags, so the two must number the ports alike.
    int IndexId = 0;
    engine::Ref<engine::Text> UnLockPriceTxt;
    engine::Ref<JubAdsBtnRv> BtnRv;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResult(bool obj);
    // A click alone earns nothing; the port opens only through OnRvResult.
    void OnClickRVBtn(bool) {}
    void UnLockSellPace();
    static void RegisterTemplate();

private:
    int Money() const;
    // Set by the first unlock and not cleared again in this popup.
    bool unlocked_ = false;
};
