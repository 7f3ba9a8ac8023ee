#pragma once
// Makes a scroll view snap: after a drag the content glides until the child nearest the view's origin
// sits on it, and MovePos steps the current item by an offset. Sits beside the ScrollRect; positions are
// in world space, the snapping distance in the view's own units.
//
//   helper->curItemChangeAc = [](int index) { ... };
//   helper->InitScroll(0);   // once the view is laid out where it will stay
//   helper->MovePos(1);      // the next item

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

class JubScrollRectHelper : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    enum class CheckAxis { Hor = 0, Ver = 1 };

    // A release snaps only to a child this close (squared, in the view's units) to the view's origin.
    static constexpr float SnapDistanceSqr = 1000.0f;
    static constexpr float GlideRate = 10.0f;
    static constexpr float ArrivedSqr = 0.00005f;

    engine::Ref<engine::ScrollRect> scrollRect;
    glm::vec3 curPos{0.0f};
    engine::Ref<engine::Transform> gridTrans;
    float limitSpeed = 200;
    int curIndex = 0;
    bool checkSpeed = false;
    int maxIndex = 10;
    std::function<void(int)> curItemChangeAc = [](int) {};

    int getCurIndex() const { return curIndex; }

    void InitScroll(int pIndex);
    // A relative step, clamped to the items there are.
    void MovePos(int pIndex);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void Update() override;

private:
    bool HasItems(const char* where) const;
    void SetTarget();
};
