/*
 * Each item holds one stage row and reflects a selection kept outside it, so its look is
 * recomputed on events rather than stored.
 */
#pragma once
// A stage number of the carousel's index bar; a tap selects its stage.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Material;
class Text;
class Transform;
}  // namespace engine

class CurGLD;

class GameCurIndexItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurIndexItem";

    engine::Ref<engine::Text> IndexID;
    engine::Ref<engine::GameObject> SelectBg;
    // By slot: 0 open stage in another chapter, 1 open stage in the selected chapter, 2 locked, 3
    // selected and open.
    std::array<engine::Color, 4> TextColors{engine::Color(0.2f, 0.2f, 0.2f, 1), engine::Color(0.1f, 0.1f, 0.1f, 1),
                                            engine::Color(0.6f, 0.6f, 0.6f, 1), engine::Color(1, 1, 1, 1)};
    // Put on the selection mark while the stage is locked; an open stage sets the mark's material
    // back to null.
    std::shared_ptr<engine::Material> GaryUI;

    static GameCurIndexItem* Create(engine::Transform* tParent, std::shared_ptr<CurGLD> curGLD);
    void InitUI(std::shared_ptr<CurGLD> row);
    void ChangeColor();
    void SelectCurItem();
    const std::shared_ptr<CurGLD>& Row() const { return SelfCur; }

    void OnDestroy() override;
    static void RegisterTemplate();

private:
    std::shared_ptr<CurGLD> SelfCur;
    // True while ChangeColor is registered, so that adding and removing stay paired.
    bool subscribed_ = false;
};
