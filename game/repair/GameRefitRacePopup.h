/*
 * Keeps the state of the refit race in one stored integer that static accessors read and write, so
 * other code can reach it with no popup open. The popup itself only overrides the base class's
 * start, close and button hooks and registers its own template.
 */
#pragma once
// Reserves the refit race the game announces; it only records the reservation.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/StoredValue.h"

namespace engine {
class Image;
class Material;
class Text;
}  // namespace engine

class GameRefitRacePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitRacePopup";
    static constexpr const char* RaceBtn = "RefitRaceBtn";
    // Both accessors go through this one key, so renaming it would orphan a value stored earlier.
    static constexpr StoredInt RaceStateKey{"RefitRaceStateKey", 0};

    std::shared_ptr<engine::Material> UIGray;
    engine::Ref<engine::Image> BtnImage;
    engine::Ref<engine::Text> BtnTxt;

    static int RefitRaceState() { return RaceStateKey.Get(); }
    static void SetRefitRaceState(int pValue) { RaceStateKey.Set(pValue); }

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void InitUI();

    static void RegisterTemplate();
};
