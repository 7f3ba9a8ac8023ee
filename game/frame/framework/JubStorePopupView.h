#pragma once
// A small frame view that scales its content in when it starts and out when it disappears.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class JubStorePopupView : public engine::Component {
public:
    static constexpr float ScaleTime = 0.4f;

    bool handleDisappear = true;
    bool ignoreTimeScale = true;
    engine::Ref<engine::GameObject> scaleParent;
    engine::Ref<engine::GameObject> uiParent;

    void DisappearPopupView();

    void Start() final { ProcessStart(); }
    void OnDestroy() final { ProcessDestroy(); }

protected:
    virtual void ProcessDestroy() {}
    virtual void ProcessStart();
};
