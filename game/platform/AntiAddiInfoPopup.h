#pragma once
// "AntiAddiInfoPopup": today's play time for minors is used up. It pauses the game, takes the back key
// and offers only the quit button; only an adult real-name check could close it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/framework/IBackEventLister.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AntiAddiInfoPopup : public engine::Component, public IBackEventLister {
public:
    static constexpr const char* PrefabPath = "AntiAddiInfoPopup";
    static constexpr const char* AdultStateKey = "ComAdultState";
    static constexpr const char* AdultTimeKey = "ComAdultTime";
    static constexpr const char* FixedTextKey = "txt_antiaddi_fixed";

    engine::Ref<engine::GameObject> RealNameBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> DesText;

    static bool ShouldClosePop;

    static int AdultState();
    static std::string AdultTime();

    static AntiAddiInfoPopup* Create(const std::string& pInfo);

    void ClickChildBtn(const std::string& pName);
    void OnCheckSuccess(bool pIsRealNameVerified, bool pIsAdult);
    void OnCheckFailed(int pErrorCode, const std::string& pErrMsg);
    bool ProcessBackKeyEvent() override { return true; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void Quit();
    bool registered_ = false;
};
