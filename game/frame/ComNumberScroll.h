#pragma once
// One rolling digit place: two groups of the digits 0 to 9 stacked into an endless strip that spins a few
// whole turns before it stops on the digit asked for.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class ComNumberScroll : public engine::Component {
public:
    engine::Ref<engine::Transform> GroupRoot;
    std::vector<engine::Ref<engine::Transform>> NumberGroups;
    float OffsetSpace = 50;
    float GroupLength = 1000;
    // Height of one digit.
    float NumberUiLength = 100;
    // Whole turns before stopping.
    int CircleAmount = 3;
    engine::AnimationCurve AnimCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    int TargetNumber = 0;
    float AnimTime = 2;

    void InitNumber(int pNumber);
    void SetFinalNumber(int pNumber, float pTime);
    void TestNumber(int pNumber) { SetFinalNumber(pNumber, AnimTime); }
    // The digit the strip shows once it has stopped.
    int ShownNumber() const;

    void Start() override;

private:
    void WrapGroups();
};
