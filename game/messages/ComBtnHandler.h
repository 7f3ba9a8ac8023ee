#pragma once
// The one button the chat shows when the player has to confirm a step ("完成" before the reward): it
// reports 0 for a plain tap and 1 after a rewarded video.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class ComBtnHandler : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/ComBtnHandler";
    static constexpr const char* OkBtn = "OkBtn";
    static constexpr const char* RvKey = "激励视频_选项";

    std::function<void(int)> SelectResAc;
    engine::Ref<engine::GameObject> ScaleRoot;
    engine::Ref<engine::GameObject> NormalBtn;
    engine::Ref<engine::Image> NormalImage;
    engine::Ref<engine::Text> NormalText;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::Image> RvImage;
    engine::Ref<engine::Text> RvText;
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;

    void SetBtnType(bool pIsRv, int pBgIndex, const std::string& pBtnTxt);
    void HideUi();
    void ClickChildBtn(const std::string& pName);
    void OnRvResultEvent(bool pSuccess);

    void Start() override;

    static void RegisterTemplate();
};
