#pragma once
// The store: gift, gem and gold tabs over one long column of packs that slides to the chosen tab. Show
// only chooses the tab the next store opens on; GameData::ShowStorePopup creates it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

class GameStorePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "GameStorePopup";
    static constexpr const char* TabButtons[] = {"BtnTabGift", "BtnTabGem", "BtnTabGold"};
    static constexpr int TabCount = 3;
    static constexpr float TabMoveTime = 0.5f;

    static engine::Ref<GameStorePopup> Instance;
    // The tab the next store opens on; -1 once an open store has taken it.
    static int CurTabIndex;

    std::vector<engine::Ref<engine::Image>> TabImages;
    std::vector<std::shared_ptr<engine::Sprite>> TabSprites;
    std::vector<engine::Ref<engine::Text>> TabTexts;
    std::vector<engine::Color> TabColors;
    engine::Ref<engine::ScrollRect> PackScorll;
    engine::Ref<engine::RectTransform> PackRoot;
    std::map<int, float> MovePosDic{{0, 0.0f}, {1, 792.0f}, {2, 1590.0f}};

    static void Show(int pTab);
    // The stored date under `pKey`; a missing or unreadable one is stored as yesterday and returned.
    static engine::DateTime StoredTime(const std::string& pKey);

    void ProcessAwake() override;
    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    void SelectTab(int pIndex, float pAnimTime);
    // Sizes a grid's content to hold `pCount` cells.
    static void SetGridSize(engine::RectTransform* pRoot, int pCount);

    static void RegisterTemplate();

private:
    bool m_Raised = false;
};
