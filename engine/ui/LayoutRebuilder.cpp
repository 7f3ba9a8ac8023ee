/*
 * Recomputes the layout of UI trees. RebuildAll climbs from each active controller to the
 * outermost object its chain of groups reaches, drops duplicate and nested roots, and rebuilds the
 * rest. A rebuild collects controllers and elements in one walk, then runs four passes over them,
 * settling widths before heights are calculated because a height may depend on the width.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One walk of a layout root: its controllers parents first (a size fitter before the groups on its
// object) and its elements children first, as the passes run them.
void Collect(GameObject* go, std::vector<ILayoutController*>& controllers, std::vector<ILayoutElement*>& elements) {
    if (!go->activeSelf()) return;
    // Two rounds over the components put self controllers ahead of the others on the same object.
    for (const bool self : {true, false})
        for (auto& c : go->Components()) {
            auto* ctl = c->AsLayoutController();
            if (ctl && c->enabled() && !c->PendingDestroy() && c->IsLayoutSelfController() == self)
                controllers.push_back(ctl);
        }
    // Recursing between the two pushes yields both orders: controllers are already listed before
    // their descendants, elements follow after them.
    for (Transform* t : go->transform()->children()) Collect(t->gameObject(), controllers, elements);
    for (auto& c : go->Components())
        if (auto* e = c->AsLayoutElement(); e && c->enabled() && !c->PendingDestroy()) elements.push_back(e);
}

bool HasGroup(const GameObject* go) {
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy() || !dynamic_cast<RectTransform*>(root->transform())) return;
    std::vector<ILayoutController*> controllers;
    std::vector<ILayoutElement*> elements;
    Collect(root, controllers, elements);
    // Children report first, so a group can add up sizes that are already current.
    for (auto* e : elements) e->CalculateLayoutInputHorizontal();
    for (auto* c : controllers) c->SetLayoutHorizontal();
    for (auto* e : elements) e->CalculateLayoutInputVertical();
    for (auto* c : controllers) c->SetLayoutVertical();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(rect->gameObject());
}

void LayoutRebuilder::RebuildAll(const std::vector<Component*>& controllers) {
    std::vector<GameObject*> roots;
    for (Component* c : controllers) {
        if (!c->Alive() || !c->isActiveAndEnabled()) continue;
        GameObject* root = c->gameObject();
        // The climb ends at the first ancestor without an enabled group: below two nested groups
        // it reaches the outer one, but a plain object in between stops it there.
        while (GameObject* p = root->Parent()) {
            if (!HasGroup(p)) break;
            root = p;
        }
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // The outer root's walk already reaches a nested one, so rebuilding both would repeat the
    // work.
    for (GameObject* r : roots) {
        bool nested = false;
        for (GameObject* other : roots)
            if (other != r && r->transform()->IsChildOf(other->transform())) nested = true;
        if (!nested) Rebuild(r);
    }
}

}  // namespace engine
