#pragma once
// The reward panel of an order: the short preview that drops in when a chat starts, and the reward popup
// of a completed order whose video doubles the gold. It pays nothing: the completion reads WatchRv.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/state/OrderedDict.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

class ComRewardHandler;
class JubAdsBtnRv;
class MessageItem;

class ComDialogMessageReward : public engine::Component {
public:
    static constexpr const char* PreviewPath = "_Popup/ComDialogMessageReward";
    static constexpr const char* PopupPath = "_Popup/ComDialogRewardPopup";
    static constexpr const char* RewardSound = "_Sounds/levelupg";
    static constexpr const char* EndRvEvent = "Phone_message_end_RV";

    std::shared_ptr<MessageItem> SelfMessage;
    engine::Ref<engine::CanvasGroup> RootCanvas;
    engine::Ref<engine::Transform> RewardRoot;
    engine::Ref<engine::Image> IconImage;
    OrderedDict<std::string, engine::Ref<ComRewardHandler>> RewardDic;
    engine::Ref<engine::Text> RewardTitleText;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::CanvasGroup> TitleTip;
    engine::Ref<engine::CanvasGroup> BtnCanvas;
    engine::Ref<engine::ParticleSystem> RewardEiffct;
    std::vector<engine::Ref<ComRewardHandler>> RewardHandlers;
    bool ShouldWait = false;
    bool WatchRv = false;
    // Where the preview starts and rests: the popup's centre and its top centre.
    engine::Ref<engine::Transform> RestPoint;
    engine::Ref<engine::Transform> TopPoint;

    void InitUis(std::shared_ptr<MessageItem> pMessage, bool pIsPopup);
    engine::Routine ProcessShowEffect();
    engine::Routine ProcessAnim();
    void InitBtns(const std::string& pRvKey);
    void ClickCloseBtn();
    void OnRvResultEvent(bool pSuccess);
    void ClosePopup();

    static void RegisterTemplates();

private:
    void ScaleRows(float pScale, float pTime);
};
