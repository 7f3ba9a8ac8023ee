#pragma once
// The quiz result popup: right or wrong, with a video that unlocks the explanation. When it goes it
// tells the chat whether the video was watched.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class DialogLine;
class JubAdsBtnRv;

class ComDialogQuestionPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/ComDialogQuestionPopup";
    static constexpr const char* InnerRvEvent = "Phone_message_inner_RV";

    std::shared_ptr<DialogLine> SelfLine;
    bool IsRight = false;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DesText;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::Text> RvText;
    bool WatchRv = false;
    std::function<void(bool)> CloseResultAc;

    void SetType(bool pIsRight, const std::string& pResTxt, const std::string& pDesTxt, const std::string& pBtnTxt);
    void OnRvResultEvent(bool pSuccess);

    void ProcessStart() override;
    void DestroyPopup() override;

    static void RegisterTemplate();
};
