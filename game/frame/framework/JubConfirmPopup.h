#pragma once
// The framework's yes/no popup. The caller fills the texts and the callbacks; the popup closes through
// its "BaseClosePop" button or the back key and reports the choice as it is destroyed.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class JubConfirmPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "JubConfirmPopup";
    static constexpr const char* YesBtn = "YesBtn";
    static constexpr const char* NoBtn = "NoBtn";
    // Opened without a parent (the ads manager's debug confirmation) the root is a canvas of its own:
    // above the UI root and the scene shells, below the loading screen.
    static constexpr int OverlaySortingOrder = 500;

    engine::Ref<engine::Text> TipsTxt;
    engine::Ref<engine::Text> BackBtnTxt;
    engine::Ref<engine::Text> OKBtnTxt;
    std::function<void(bool)> resAc;
    std::function<void(int)> ClickBtnAc;

    static JubConfirmPopup* ShowPop(const std::string& pPrefab = PrefabPath, bool pNoParent = false);

    void ClickChildBtn(const std::string& pName) override;
    void DestroyPopup() override;

    static void RegisterTemplate();

private:
    bool confirmed = false;
    int ClickResult = 0;
};
