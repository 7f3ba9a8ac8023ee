#pragma once
// A gem pack of the store: pack 0 is free again 30 minutes after each claim; the others pay once a
// calendar day after their number of rewarded videos, the count of watched videos carrying over.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class GameStoreGemItem : public engine::Component {
public:
    static constexpr const char* BuyBtn = "BuyBtn";
    static constexpr const char* RemainKey = "{0}_storegem_get_{1}";
    static constexpr const char* TimeKey = "{0}_storegem_time_{1}";
    static constexpr const char* WatchRvKey = "{0}_storegem_rv_{1}";
    static constexpr const char* RvKeyFormat = "Store_Gem_Rv_Btn_{0}";
    static constexpr const char* RvKind = "钻石";
    static constexpr int FreeIndex = 0;
    static constexpr int MaxWatchCount = 9999999;

    int GldIndex = 0;
    engine::Ref<engine::Text> RewardTitle;
    int RewardValue = 0;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> TipText;
    int MaxGetCount = 1;
    int CurGetCount = 0;
    int MaxRvCount = 0;
    int CurRvCount = 0;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::Text> RvPrgressText;
    engine::Ref<engine::GameObject> FreeGetBtn;
    engine::Ref<engine::GameObject> NextDayBtn;
    engine::Ref<engine::Text> NextDayBtnTxt;
    float RefreshTimer = 0;

    static std::string GetLastTimeSaveKey(int pIndex);
    static std::string GetRemainSaveKey(int pIndex);
    // The free pack is claimed and its countdown still runs; nothing reads it.
    static bool ShopFreeClick();

    // End of the period; a missing end is stored as yesterday on first read.
    engine::DateTime LastTime() const;
    int GetRemainCount() const;
    int GetWatchRvCount() const;
    std::string GetWatchRvSaveKey() const;

    void InitUis();
    void UpdateUi();
    void ClickChildBtn(const std::string& pName);
    void TryGetReward();
    void OnRvResultEvent(bool pSuccess);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static engine::ui::Node Build(int pIndex);

private:
    std::string RvPlace;
};
