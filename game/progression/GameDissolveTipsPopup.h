#pragma once
// Dissolving one part: a slider picks how many pieces, from 1 at the left end to the whole stock at the
// right end, and shows the gems they pay. "DissolveBtn" reports the count, "RefuseDissolveBtn" reports 0;
// any other close reports nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class PartData;

class GameDissolveTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameDissolveTipsPopup";
    static constexpr const char* DissolveBtn = "DissolveBtn";
    static constexpr const char* RefuseDissolveBtn = "RefuseDissolveBtn";

    static engine::Ref<GameDissolveTipsPopup> Instance;

    std::function<void(int)> DissolveAc;
    std::shared_ptr<PartData> SelfData;
    engine::Ref<engine::Image> TextStar;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextAmount;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Text> GetNumTxt;
    engine::Ref<engine::Slider> CountSlider;
    engine::Ref<engine::Text> DissolveCountTxt;
    int DissolveCount = 1;
    int DissolveMaxCount = 1;

    // The count a slider value v in 0..1 stands for: int((max - 1) * v) + 1.
    static int CountFor(int maxCount, float v);
    void SetDissolveCount(float count);

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    void Report(int count);
    bool m_Reported = false;
};
