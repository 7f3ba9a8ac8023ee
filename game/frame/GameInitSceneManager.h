#pragma once
// The start-up scene's manager: waits for the publisher SDK, sends the start-up events and replaces
// the start-up scene by the main scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class GameInitSceneManager : public engine::Component {
public:
    static constexpr const char* FirstStartKey = "Game_first_start";

    engine::Ref<engine::GameObject> SplashUiIOS;
    engine::Ref<engine::GameObject> InitFailedUi;

    void OnGameInitFailedEvent(const std::string& pError, const std::string& pMessage);
    void ForceQuitGame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ProcessStartGame();
    bool subscribed_ = false;
};
