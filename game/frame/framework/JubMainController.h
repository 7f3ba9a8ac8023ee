#pragma once
// The framework's persistent main controller on the service object: instantiates the preloaded
// adapter templates as its children, then initialises the services on its own object in order.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubBasicService.h"

class JubMainController : public engine::Component {
public:
    static constexpr const char* firstFlowKey = "firtFlowFinished";
    static constexpr const char* PreLoadPrefabsKey = "PreLoadPrefabs";

    static engine::Ref<JubMainController> Instance;
    static bool sceneTransitionFinished;

    std::vector<JubBasicService*> AllBasicServices;

    static int firtFlowStep();
    static void SetFirtFlowStep(int value);
    static bool firstFlowFinished() { return firtFlowStep() > 3; }
    static void RequestPermission() {}

    void InitPreloadPrefabs();
    void InitBasicServices();

    void Awake() override;
    void OnDestroy() override;
};
