#pragma once
// The base of every button: a press scales it up and may swap its picture, a click plays the click
// sound, passes the touch gate and the cool-down, and then reports itself in up to four ways, in this
// order: the call wired in the template, the bus event with its name, the code callback, the hook.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class GameData;
class JubSoundManager;

class JubCommButtonView : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
public:
    static constexpr const char* DefaultClickAudio = "_Sounds/click_001";

    std::function<void()> OnClickAc;
    bool handleButtonClick = true;
    bool handleEvent = false;
    // Wired in the template; for popups it usually calls the popup's ClickChildBtn with a name.
    engine::Event<> targetEvent;
    bool handleNameSignal = true;
    std::string buttonName;
    bool handleScale = true;
    glm::vec3 toScale{1.1f, 1.1f, 1.1f};
    bool handleImage = false;
    std::shared_ptr<engine::Sprite> toImage;
    bool handleAudio = true;
    bool IsOverrideAudio = false;
    std::string audioName = DefaultClickAudio;
    float ClickCoolDown = 0.1f;

    // Template wiring: `call` runs on an accepted click while `target` lives (and turns handleEvent on).
    void WireClick(engine::Object* target, std::function<void()> call);

    GameData& gameData() const;
    JubSoundManager* soundManager() const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void Awake() final { ProcessAwake(); }
    void OnDestroy() final { ProcessDestroy(); }

    // The click after the sound: gate, cool-down and the four reports. Also run by a click by name.
    virtual void OnButtonClick();

    const glm::vec3& RecordedScale() const { return recordScale; }

protected:
    virtual void ProcessAwake();
    virtual void ProcessDestroy();
    virtual void OnBtnClickEvent() {}
    virtual void OnBtnPressEvent(bool /*pDown*/, engine::PointerEventData& /*pData*/) {}

    void HandleButtonClickEvent(const std::string& pName);

private:
    void ScaleTo(const glm::vec3& scale);

    glm::vec3 recordScale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<engine::Sprite> recorImage;
    std::shared_ptr<engine::Texture2D> recordTex;
    double ClickTimer = 0.0;
};
