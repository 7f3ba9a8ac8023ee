#pragma once
// The parts shop of the refit screen: part boxes (a normal one by video, an advanced one for gems) and
// the owned parts of the appearance or performance tab by category, to dissolve into gems one at a time
// or many at once in selection mode.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class GameLotteryBoxItem;
class GameLotteryRefitUiCategory;
class GameLotteryUiItem;
class PartData;

class GameLotteryPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLotteryPopup";
    static constexpr const char* LayerGroup = "TopCenter";
    static constexpr int LayerOrder = 90;
    static constexpr const char* CloseBtn = "CloseBtn";

    // The category shown (-1 for all); kept between openings.
    static int NowGroup;
    static engine::Ref<GameLotteryPopup> Instance;

    engine::Ref<engine::Transform> BoxParent;
    engine::Ref<engine::Transform> CategoryUiParent;
    engine::Ref<engine::Transform> CategoryTypeUIParent;
    std::vector<engine::Ref<GameLotteryRefitUiCategory>> gameRefitUis;
    std::vector<engine::Ref<GameLotteryUiItem>> GameLotteryUiItems;
    engine::Ref<engine::Text> PoplarityTxt;
    engine::Ref<engine::Text> TextStar;
    // Selected, other.
    std::array<engine::Color, 2> RefitTitleColors{engine::Color::white(), engine::Color(0.6f, 0.6f, 0.6f, 1.0f)};
    // Index 0 appearance, 1 performance.
    std::vector<engine::Ref<engine::Text>> RefitTitleTxts;
    std::vector<engine::Ref<engine::Image>> RefitTitleBG;
    std::array<std::shared_ptr<engine::Sprite>, 2> RefitTitleBgSprite;
    std::vector<engine::Ref<engine::Image>> RefitTitleTypeIcon;
    // Index 0 normal, 1 selection mode.
    std::vector<engine::Ref<engine::GameObject>> BtnsState;
    int CurTab = -1;
    engine::Ref<engine::ScrollRect> CategoryUiScroll;

    void ChangeTab(int Index);
    void CreateRefitTypeUI();
    void CreateGameLotteryUiItem(int pGroup);
    void SetBtnState(int index);
    // The parts the list shows for a group (-1: every group of the tab), owned and above grade 0.
    std::vector<std::shared_ptr<PartData>> ListedParts(int pGroup) const;
    std::vector<GameLotteryBoxItem*> BoxItems() const;

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    const char* TabCategory() const;
    void OpenDissolveAll(std::vector<std::shared_ptr<PartData>> parts);
    void Unsubscribe();
    bool m_Subscribed = false;
};
