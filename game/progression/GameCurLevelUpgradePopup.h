#pragma once
// The level-up popup. It pays the new level's gold and part as it opens (straight to the stored values),
// rolls the level number from the old level to the new one, pops in what the level brings and, on a
// claim, flies the gold into the bar; a video pays everything a second time. Closing it refreshes the
// lot's locked ports, the campaign's red dot and the refit-race button, and may ask for a rating.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

class CarPopularityLevelGLD;
class GameCurLevelUpgradeItem;
class JubAdsBtnRv;

class GameCurLevelUpgradePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurLevelUpgradePopup";
    static constexpr const char* GetBtn = "GetBtn";
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr const char* RvKey = "Level_upgrade";
    static constexpr const char* LightAnim = "UpgLightAnim";
    static constexpr int RowSize = 4;

    static engine::Ref<GameCurLevelUpgradePopup> Instance;

    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Image> RefitIconMini;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::Transform> RewardRoot1;
    engine::Ref<engine::Transform> RewardRoot2;
    engine::Ref<engine::Transform> RewardRootParent;
    engine::Ref<engine::GameObject> BtnMask;
    engine::Ref<engine::Transform> Bg;
    engine::Ref<engine::Transform> BtnBg;
    engine::Ref<engine::CanvasGroup> IconAlpha;
    engine::Ref<engine::Transform> LevelBg;
    engine::Ref<engine::Transform> TitleBg;
    engine::Ref<engine::ParticleSystem> Partic;
    engine::Ref<engine::Animator> LevelAnim;

    void GetReward(int rote);
    void GetReallyReWard();
    void OnRvResult(bool obj);
    void OnClickRVBtn() {}

    int GoldReward() const { return RewardCoin; }
    // A claim has started.
    bool Claimed() const { return IsClick; }
    // The staged intro has ended and the buttons are up.
    bool IntroDone() const { return m_IntroDone; }
    const std::vector<engine::Ref<GameCurLevelUpgradeItem>>& RewardItems() const { return RewardItemList; }

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    int RewardCoin = 0;
    std::vector<engine::Ref<GameCurLevelUpgradeItem>> RewardItemList;
    std::shared_ptr<CarPopularityLevelGLD> SelfLevelGLD;
    bool IsClick = false;
    bool m_IntroDone = false;
    // Gold stored by this popup and gold the bar was told of, so that a close leaves them equal.
    float m_GoldStored = 0;
    float m_GoldShown = 0;

    void SetUpRvBtn();
    void ClearRewardRows();
    engine::Routine ShowLevelUp();
    void AddRewardItems();
    void AddRewardItem(const std::string& pIcon, const std::string& pCaption);
    engine::Routine PopInItems();
    void FlyGold(int rote);
    void RefreshLot();
};
