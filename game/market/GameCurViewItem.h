#pragma once
// A card of the stage carousel: price and deposit, a lock while its chapter is closed, a video unlock
// for stages that need one, the "new" and sale badges, and the go button that takes the deposit and
// enters the stage's buy scene. Only cards near the centre hold their picture.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Material;
class Text;
class Transform;
}  // namespace engine

class CurGLD;
class JubAdsBtnRv;

class GameCurViewItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurViewItem";
    static constexpr float CarDeposit = 0.1f;
    // Pictures stay loaded for cards whose world x lies strictly inside this band.
    static constexpr float IconBand = 10.0f;

    // Until its buy scene was entered.
    static bool IsNew(int index);
    static void SetNew(int index, bool state);
    // A video-unlock stage stays locked until its video was watched.
    static bool IsUnLock(int index);
    static void SetUnLock(int index, bool state);

    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> EarnPriceTxt;
    engine::Ref<engine::Text> SaleText;
    engine::Ref<engine::Image> BgImage;
    std::shared_ptr<engine::Material> UIGray;
    engine::Ref<engine::GameObject> IsNewState;
    std::array<engine::Ref<engine::GameObject>, 2> BtnState;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::GameObject> CurMsg;
    engine::Ref<engine::Text> CurNameTxt;
    engine::Ref<engine::Animator> LevelAnim;
    std::shared_ptr<CurGLD> SelfCur;

    // A null row makes the coming-soon card.
    static GameCurViewItem* Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLDs);
    void InitUI(std::shared_ptr<CurGLD> row);
    void SetBtnState();
    void GotoCur();
    void SetIcon();
    void OnRvResult(bool obj);
    void OnClickRVBtn() {}
    bool CanUnLock() const { return canUnLock; }
    bool HasPicture() const;
    // The card's world x as the strip places it.
    float StripWorldX() const;

    static void RegisterTemplate();

private:
    bool canUnLock = false;
    bool isGo = false;
    bool AnyCardGoing() const;
};
