#pragma once
// "_Popup/GameCarBarnListRVItem": the barn's rewarded-video entry, one barn level per watched video. No
// list creates it; a template would have to hold it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class JubAdsBtnRv;

class GameCarBarnListRVItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListRVItem";

    engine::Ref<JubAdsBtnRv> BtnRv;

    static GameCarBarnListRVItem* Create(engine::Transform* pParent);
    void OnClickRVBtn() {}
    void OnRvResult(bool obj);

    void Awake() override;

    static void RegisterTemplate();
};
