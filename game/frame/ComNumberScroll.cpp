/*
 * Rolls a strip of digits by moving GroupRoot and shifting the digit groups around it so that the
 * strip does not run out. Start lays the groups end to end, InitNumber jumps to a digit, and
 * SetFinalNumber tweens to one, calling WrapGroups after each move. ShownNumber reads the digit
 * back from the root's height.
 */
#include "game/frame/ComNumberScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void ComNumberScroll::Start() {
    for (size_t i = 0; i < NumberGroups.size(); ++i) {
        engine::Transform* group = NumberGroups[i].Get();
        if (!group) continue;
        for (int d = 0; d < group->childCount() && d < 10; ++d)
            if (auto* text = group->GetChild(d)->GetComponent<engine::Text>()) text->SetText(std::to_string(d));
        glm::vec3 p = group->localPosition();
        p.y = GroupLength * static_cast<float>(i) + OffsetSpace;
        group->SetLocalPosition(p);
    }
}

void ComNumberScroll::InitNumber(int pNumber) {
    TargetNumber = pNumber;
    if (GroupRoot) GroupRoot->SetLocalPosition(glm::vec3(0.0f, NumberUiLength * static_cast<float>(pNumber), 0.0f));
}

void ComNumberScroll::SetFinalNumber(int pNumber, float pTime) {
    TargetNumber = pNumber;
    if (!GroupRoot) return;
    engine::Transform* root = GroupRoot.Get();
    const float start = root->localPosition().y;
    // The end height is the digit plus CircleAmount full groups: with the defaults, 7 ends at 700
    // + 3000 = 3700, so from 200 the distance is 3500.
    const float distance =
        NumberUiLength * static_cast<float>(pNumber) + GroupLength * static_cast<float>(CircleAmount) - start;
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, pTime, [this, root, start, distance](float v) {
        glm::vec3 p = root->localPosition();
        p.y = start + distance * AnimCurve.Evaluate(v);
        root->SetLocalPosition(p);
        WrapGroups();
    });
}

void ComNumberScroll::WrapGroups() {
    const float limit = 1.5f * GroupLength;
    const float rootY = GroupRoot->localPosition().y;
    for (auto& ref : NumberGroups) {
        engine::Transform* group = ref.Get();
        if (!group) continue;
        // The group's height with the root's offset added. A shift is two group lengths, the
        // height of a two-group strip: with the defaults, a group seen at 1550 goes to -450.
        const float seen = rootY + group->localPosition().y;
        glm::vec3 p = group->localPosition();
        if (seen < -limit)
            p.y += 2.0f * GroupLength;
        else if (seen > limit)
            p.y -= 2.0f * GroupLength;
        group->SetLocalPosition(p);
    }
}

int ComNumberScroll::ShownNumber() const {
    if (!GroupRoot || NumberUiLength <= 0) return TargetNumber;
    const float steps = std::round(GroupRoot->localPosition().y / NumberUiLength);
    // fmod keeps the sign: 37 steps give 7, while -3 steps give -3, which becomes 7 below.
    const int digit = static_cast<int>(std::fmod(steps, 10.0f));
    return digit < 0 ? digit + 10 : digit;
}
