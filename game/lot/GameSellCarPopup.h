#pragma once
// The three-buyer sale: three buyers shown one after another with their offers; the player accepts one
// (or, at the third, takes the best for a video). The popup then lists the reductions for the car's
// unrepaired faults and the net price with popularity and gems, and pays after a five-second countdown,
// or three times at once for a second video. The car turns slowly behind it and turns by dragging.
// Its owner sets SelfCar and CarItem before it starts, and answers BuyCarFinshedEvent: true once paid,
// false when the player left unpaid.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/OpeType.h"
#include "game/state/StoredValue.h"

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class CarData;
class CarDealer;
class GameOperationControl;
class JubAdsBtnRv;
class OpeData;

// One buyer of the three.
struct UserInfo {
    // Display position 0..2, shown as Id + 1.
    int Id = 0;
    int money = 0;
    int cost = 0;
    int popValue = 0;
    int GemValue = 0;
    std::shared_ptr<CarDealer> carDealer;
};

// A buyer kept in the key-value store; no code makes one yet.
struct SellCarBuyer {
    static constexpr StoredInt TakeMoney{"SellCarBuyerTakeMoneyKey", 0};
    static constexpr StoredText CarTypeId{"SellCarBuyerCarTypeIDKey", "-1"};
    static constexpr StoredInt userId{"SellCarBuyerIdKey", 1};
    // True when the stored integer is 1.
    static constexpr StoredBool BuyerExist{"SellCarBuyerExistKey", false};
};

// ---------------------------------------------------------------------------------------------------------
// One reduction line: an unrepaired fault and what it takes off the price.
class GameSellOperationPriceItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellOperationPriceItem";

    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Image> IconImage;

    static GameSellOperationPriceItem* Create(engine::Transform* TParent);
    void Init(std::shared_ptr<OpeData> pData, const CarData* carData);
    const std::shared_ptr<OpeData>& Data() const { return SelfData; }
    static void RegisterTemplate();

private:
    std::shared_ptr<OpeData> SelfData;
};

// ---------------------------------------------------------------------------------------------------------
class GameSellCarPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarPopup";
    static constexpr const char* SellCarCameraPath = "SellCarCamera";
    static constexpr int UserCount = 3;
    static constexpr int CountDownSeconds = 5;
    // Where, under the repair room, the sold car stands for the sale's camera.
    static inline const glm::vec3 SaleStage{0.0f, -100.0f, 0.0f};

    static engine::Ref<GameSellCarPopup> Instance;

    GameSellCarPopup();

    engine::Event<bool> BuyCarFinshedEvent;
    std::vector<std::shared_ptr<engine::Sprite>> IconSprites;
    engine::Ref<engine::GameObject> CarItem;
    engine::Ref<GameOperationControl> OpePanel;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::GameObject> UserInfo;
    engine::Ref<engine::GameObject> CarMsgInfo;
    engine::Ref<engine::Text> DesTxt;
    engine::Ref<engine::Text> CarPriceTxt1;
    engine::Ref<engine::Text> CarPriceTxt2;
    engine::Ref<engine::Text> CarPopularityTxt;
    engine::Ref<engine::Text> CarGemTxt;
    engine::Ref<engine::Transform> tPriceParent;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<JubAdsBtnRv> BtnRvDouble;
    engine::Ref<JubAdsBtnRv> BtnRvBest;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> SellPriceTxt;
    engine::Ref<engine::Text> CarName;
    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<engine::GameObject> SigleBtn;
    engine::Ref<engine::Text> CountDownTxt;
    std::vector<::UserInfo> userInfos;

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void DestroyPopup() override;
    void Update() override;

    void Init();
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pIndex, const engine::PointerEventData& data);
    int UsedCost() const;
    void ShowPurchaser(const ::UserInfo& userInfo);
    void ShowKnockDownPrice();
    void SellCar(int multiple);
    engine::Routine SellPanel();
    engine::Routine GiveUpRV();
    void OnRvResult(bool obj);
    void OnRvBestPirceResult(bool obj);
    void OnClickRVBtn() {}
    void OnClickPirceRVBtn() {}
    // The owner's close: the hide animation, then destruction.
    void DestroyByOther();

    // Scanning from the first, the first lowest offer is swapped to the end (renumbered); the rest stay.
    static void LowestLast(std::vector<::UserInfo>& buyers);
    // What an unrepaired fault of that type takes off a price: a misc parameter share of it, whole.
    static int Reduction(OpeType type, int sellPrice);
    // The buyer shown or accepted; null before the buyers are made.
    const ::UserInfo* NowUser() const;
    int Index() const { return m_Index; }
    bool Paid() const { return paid_; }
    bool Selling() const { return selling_; }
    static void RegisterTemplate();

private:
    engine::Ref<engine::GameObject> SellCarCamera;
    float moveY = 10.0f;
    glm::vec2 vectorY{10.0f, -10.0f};
    bool m_Draged = false;
    glm::vec2 m_StartPoint{0.0f};
    int m_NowUser = -1;
    int m_Index = 0;
    bool WatchedRv = false;
    // The sale phase began; a second accept starts no second countdown.
    bool selling_ = false;
    // Paid once: buttons and videos left on screen pay nothing more.
    bool paid_ = false;
    bool finished_ = false;
};

// The owner of the three-buyer sale in the repair room: sells GameData::CurCar with a model of its own;
// once paid it removes the car, saves and goes to the lot; left unpaid, the car stays.
namespace GameSellCarOwner {
// False, with the reason, when there is no repair room, no car or nothing to offer for it.
bool Open(std::string& why);
}
