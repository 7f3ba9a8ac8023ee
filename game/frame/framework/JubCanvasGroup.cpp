/*
 * Listens to four canvas events from Awake to OnDestroy and starts a fade or a slide when one of
 * them addresses this group. The event handlers only filter by name; FadeSelf and MoveSelf do the
 * work by building a tween and handing it to the shared TweenSystem. Both switch touches off at
 * once when hiding, and switch them on only when the tween that shows the group completes.
 */
#include "game/frame/framework/JubCanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/framework/JubEvents.h"

void JubCanvasGroup::Awake() {
    if (!SelfCanvas) SelfCanvas.Reset(GetComponent<engine::CanvasGroup>());
    if (!MoveRoot) MoveRoot.Reset(gameObject());
    JubEvents::SetCanvasAlphaAc.Add(this, &JubCanvasGroup::SetCanvasAlpha);
    JubEvents::SetListCanvasAlphaAc.Add(this, &JubCanvasGroup::SetListCanvasAlpha);
    JubEvents::MoveCanvasAc.Add(this, &JubCanvasGroup::MoveCanvas);
    JubEvents::MoveListCanvasAc.Add(this, &JubCanvasGroup::MoveListCanvas);
}

void JubCanvasGroup::OnDestroy() {
    // Each Add in Awake needs its matching Remove here, or the event would keep a handler bound to
    // a destroyed component.
    JubEvents::SetCanvasAlphaAc.Remove(this, &JubCanvasGroup::SetCanvasAlpha);
    JubEvents::SetListCanvasAlphaAc.Remove(this, &JubCanvasGroup::SetListCanvasAlpha);
    JubEvents::MoveCanvasAc.Remove(this, &JubCanvasGroup::MoveCanvas);
    JubEvents::MoveListCanvasAc.Remove(this, &JubCanvasGroup::MoveListCanvas);
}

engine::CanvasGroup* JubCanvasGroup::Group() {
    // Looks again whenever the reference is empty, so a canvas group added after Awake is still
    // found. The result is null when the object has none.
    if (!SelfCanvas) SelfCanvas.Reset(GetComponent<engine::CanvasGroup>());
    return SelfCanvas.Get();
}

engine::GameObject* JubCanvasGroup::Root() {
    return MoveRoot ? MoveRoot.Get() : gameObject();
}

bool JubCanvasGroup::InList(const std::vector<std::string>& pNames) const {
    return std::find(pNames.begin(), pNames.end(), SelfName) != pNames.end();
}

void JubCanvasGroup::SetCanvasAlpha(const std::string& pName, bool pRaycast, float pValue, float pAnimTime) {
    if (IsMine(pName)) FadeSelf(pRaycast, pValue, pAnimTime);
}

void JubCanvasGroup::SetListCanvasAlpha(const std::vector<std::string>& pNames, bool pRaycast, float pValue,
                                        float pAnimTime) {
    if (InList(pNames)) FadeSelf(pRaycast, pValue, pAnimTime);
}

void JubCanvasGroup::MoveCanvas(const std::string& pName, bool pShow, float pAnimTime) {
    if (IsMine(pName)) MoveSelf(pShow, pAnimTime);
}

void JubCanvasGroup::MoveListCanvas(const std::vector<std::string>& pNames, bool pShow, float pAnimTime) {
    if (InList(pNames)) MoveSelf(pShow, pAnimTime);
}

// pRaycast, not the target alpha, decides about touches: a fade to 0.5 with pRaycast true still
// ends with the group taking them.
void JubCanvasGroup::FadeSelf(bool pRaycast, float pValue, float pAnimTime) {
    engine::CanvasGroup* group = Group();
    if (!group) return;
    auto& tweens = engine::TweenSystem::Get();
    // The earlier tween has to go first. A show still running would compete for the alpha and, on
    // completing, turn touches back on for a group that has been hidden since.
    tweens.Kill(group->gameObject());
    engine::Ref<engine::CanvasGroup> target(group);
    auto tween = std::make_shared<engine::PropertyTween<float>>();
    // The callbacks hold a reference to the group instead of this component, and test it on every
    // call because the group may be gone before the tween ends.
    tween->get = [target] { return target ? target->alpha() : 0.0f; };
    tween->set = [target](const float& a) {
        if (target) target->SetAlpha(a);
    };
    tween->to = pValue;
    tween->duration = pAnimTime;
    tween->TieTo(group);
    if (pRaycast) {
        // Touches come back only once the group is fully shown.
        tween->onComplete = [target] {
            if (target) target->blocksRaycasts = true;
        };
    } else {
        // Takes effect before the fade starts, so a group on its way out no longer catches taps.
        group->blocksRaycasts = false;
    }
    tweens.Add(tween);
}

// Slides the root object while touches are switched on the canvas group, and the two may sit on
// different objects. Without a group the slide still runs and only the touch switching is left
// out.
void JubCanvasGroup::MoveSelf(bool pShow, float pAnimTime) {
    engine::GameObject* root = Root();
    auto& tweens = engine::TweenSystem::Get();
    tweens.Kill(root);
    engine::Ref<engine::Transform> moved(root->transform());
    engine::Ref<engine::CanvasGroup> group(Group());
    auto tween = std::make_shared<engine::PropertyTween<glm::vec3>>();
    tween->get = [moved] { return moved ? moved->localPosition() : glm::vec3(0.0f); };
    tween->set = [moved](const glm::vec3& p) {
        if (moved) moved->SetLocalPosition(p);
    };
    // Both positions are absolute local positions, not offsets, so repeated shows or hides do not
    // add up.
    tween->to = pShow ? ShowPos : HidePos;
    tween->duration = pAnimTime;
    tween->ease = pShow ? ShowEase : HideEase;
    tween->TieTo(root);
    if (pShow) {
        tween->onComplete = [group] {
            if (group) group->blocksRaycasts = true;
        };
    } else if (group) {
        group->blocksRaycasts = false;
    }
    tweens.Add(tween);
}
