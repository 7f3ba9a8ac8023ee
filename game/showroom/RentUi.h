#pragma once
// What the rental screens share: their label keys, the popup frame wired to its component, buttons that
// call their owner only (a name on the bus would reach the scene behind: the showroom and the buy scene
// take "BackBtn", and "BaseClosePop" closes every open popup), the video button and the car picture.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CarData;
class JubAdsBtnRv;
class JubPopupBase;

namespace RentUi {

constexpr const char* TitleKey = "txt_rent_title";
constexpr const char* ChangeKey = "txt_btn_rent_change";
constexpr const char* RecallKey = "txt_btn_rent_recall";
constexpr const char* RewardKey = "txt_btn_rent_reward";
constexpr const char* EventKey = "txt_btn_rent_event";
constexpr const char* ChooseKey = "txt_btn_rent_choose";
constexpr const char* UnlockKey = "txt_btn_rent_unlock";
constexpr const char* VideoKey = "txt_btn_rent_video";
constexpr const char* UpKey = "txt_btn_rent_up";
constexpr const char* DownKey = "txt_btn_rent_down";
constexpr const char* BackKey = "txt_btn_rent_back";
constexpr const char* OkKey = "txt_btn_rent_ok";
constexpr const char* CloseKey = "txt_btn_rent_close";
constexpr const char* SelectTitleKey = "txt_rent_select_title";
constexpr const char* NeedRepairKey = "txt_rent_need_repair";
constexpr const char* RepairTipKey = "txt_rent_repair_tip";
constexpr const char* PerMinuteKey = "txt_rent_per_minute";
constexpr const char* RecallTipKey = "txt_rent_recall_tip";
constexpr const char* UpkeepTipKey = "txt_rent_upkeep_tip";
constexpr const char* OfflineTitleKey = "txt_rent_offline_title";
constexpr const char* OfflineTimeKey = "txt_rent_offline_time";
constexpr const char* OfflineMaxKey = "txt_rent_offline_max";
constexpr const char* YesKey = "txt_btn_rent_yes";
constexpr const char* NoKey = "txt_btn_rent_no";
constexpr const char* RentPriceFormat = "{0}";

void SetUp(JubPopupBase* popup, const std::string& name, const FrameUi::PopupParts& parts);

// The shared popup frame with the popup component on its root.
template <class T>
std::pair<T*, FrameUi::PopupParts> Frame(const std::string& name, float width, float height) {
    FrameUi::PopupParts parts = FrameUi::PopupFrame(name, width, height);
    T* popup = parts.root.go()->template AddComponent<T>();
    SetUp(popup, name, parts);
    return {popup, parts};
}

// A labelled button that calls `popup->ClickChildBtn(clickName)` and says nothing on the bus.
engine::ui::Node PopupButton(JubPopupBase* popup, const std::string& name, const std::string& labelKey,
                             const std::string& clickName = "");
// A labelled button calling `call`, off the bus.
engine::ui::Node CallButton(const std::string& name, const std::string& labelKey, engine::Object* owner,
                            std::function<void()> call);
engine::ui::Node VideoButton(const std::string& name, const std::string& labelKey, JubAdsBtnRv** out);
// A plain sprite of one colour ("#RRGGBB") under `path`, for backgrounds and bar fills.
void SolidSprite(const std::string& path, const char* color);
engine::ui::Node Label(const std::string& name, const std::string& text, int size, float width, float height);

// The car's cached icon, else its type's picture.
std::shared_ptr<engine::Sprite> CarSprite(const CarData& car);
void SetCarIcon(engine::Image* image, const CarData& car);

}  // namespace RentUi
