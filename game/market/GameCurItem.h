#pragma once
// A stage of the stage list: number, name, price and car; its button takes the deposit and enters the
// stage's buy scene.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CurGLD;

class GameCurItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurItem";
    static constexpr float CarDeposit = 0.1f;

    engine::Ref<engine::Text> NameTxt;
    engine::Ref<engine::Text> CurPriceTxt;
    engine::Ref<engine::Text> CarName;
    engine::Ref<engine::Image> CarIcon;
    engine::Ref<engine::Text> CurTxt;
    engine::Ref<engine::GameObject> LockMask;

    static GameCurItem* Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLD);
    void InitUI(std::shared_ptr<CurGLD> row);
    void GotoCur();

    static void RegisterTemplate();

private:
    std::shared_ptr<CurGLD> SelfCur;
    // Set once the deposit is paid, so a second press while the load starts takes no second deposit.
    bool paid_ = false;
};
