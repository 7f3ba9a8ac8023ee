#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Fn>
void Calculate(GameObject* go, Fn&& fn) {
    if (!go->activeSelf()) return;
    for (Transform* t : go->transform()->children()) Calculate(t->gameObject(), fn);
    std::vector<ILayoutElement*> elements;
    for (auto& c : go->Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->enabled() && !c->PendingDestroy())
            elements.push_back(e);
    for (auto* e : elements) fn(*e);
}

template <class Fn>
void Control(GameObject* go, Fn&& fn) {
    if (!go->activeSelf()) return;
    std::vector<ILayoutController*> self, others;
    for (auto& c : go->Components()) {
        auto* ctl = dynamic_cast<ILayoutController*>(c.get());
        if (!ctl || !c->enabled() || c->PendingDestroy()) continue;
        (dynamic_cast<ILayoutSelfController*>(ctl) ? self : others).push_back(ctl);
    }
    for (auto* c : self) fn(*c);
    for (auto* c : others) fn(*c);
    for (Transform* t : go->transform()->children()) Control(t->gameObject(), fn);
}

bool HasGroup(const GameObject* go) {
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy() || !dynamic_cast<RectTransform*>(root->transform())) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(rect->gameObject());
}

void LayoutRebuilder::RebuildAll(const std::vector<Component*>& controllers) {
    std::vector<GameObject*> roots;
    for (Component* c : controllers) {
        if (!c->Alive() || !c->isActiveAndEnabled()) continue;
        GameObject* root = c->gameObject();
        while (GameObject* p = root->Parent()) {
            if (!HasGroup(p)) break;
            root = p;
        }
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (GameObject* r : roots) {
        bool nested = false;
        for (GameObject* other : roots)
            if (other != r && r->transform()->IsChildOf(other->transform())) nested = true;
        if (!nested) Rebuild(r);
    }
}

}  // namespace engine
