/*
 * Keeps lists of the live UI components plus a per-object index of them, and runs the UI's share
 * of a frame over those lists. Components add and remove themselves; drawing and hit tests then
 * look an object up in nodes_ instead of searching its components. The input step goes to the
 * pointer handler, while the canvas step places root canvases, rebuilds layouts and then rebuilds
 * stale graphics, in that order. The constructor also hooks the painter into rendering as an
 * overlay.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

}  // namespace

UiModule::UiModule() : pointers_(std::make_unique<PointerInput>()) {
    // Screenshots show the UI over the 3D view.
    Rendering::SetOverlayPainter([](Texture2D& screen) { UiPainter::Paint(screen); });
}

UiModule::~UiModule() = default;

UiModule& UiModule::Get() {
    return Runtime::Current().Module<UiModule>();
}

void UiModule::OnInput() {
    pointers_->Process();
}

void UiModule::OnCanvasUpdate() {
    Refresh();
}

void UiModule::RefreshLayout() {
    // Canvases are placed first, so the layout pass starts from root rectangles that are already
    // current. The controllers are handed over as a copy, so registrations during the rebuild
    // cannot disturb the list being walked.
    for (Canvas* c : RootCanvases()) c->Place();
    if (!layoutControllers_.empty()) LayoutRebuilder::RebuildAll(std::vector<Component*>(layoutControllers_));
}

void UiModule::Refresh() {
    RefreshLayout();
    // Loops over a copy, because a Rebuild that adds or removes a graphic would otherwise
    // invalidate the iteration.
    const auto graphics = graphics_;
    for (Graphic* g : graphics)
        if (g->Alive() && g->NeedsRebuild()) g->Rebuild();
}

void UiModule::Prune(const GameObject* go) {
    // An entry goes away once its last component has left, so NodeOf gives null rather than an
    // empty node. A UiNode pointer must therefore not be kept across a removal.
    auto it = nodes_.find(go);
    if (it != nodes_.end() && it->second.empty()) nodes_.erase(it);
}

void UiModule::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    UiNode& n = nodes_[c->gameObject()];
    if (!n.canvas) n.canvas = c;
}
void UiModule::RemoveCanvas(Canvas* c) {
    Erase(canvases_, c);
    auto it = nodes_.find(c->gameObject());
    if (it == nodes_.end() || it->second.canvas != c) return;
    it->second.canvas = nullptr;
    // c has already left canvases_, so this can only find another enabled canvas on the same
    // object; with several, the last registered takes over.
    for (Canvas* other : canvases_)
        if (other->gameObject() == c->gameObject()) it->second.canvas = other;
    Prune(c->gameObject());
}
void UiModule::CanvasPresent(Canvas* c, bool present) {
    // The count keeps the node alive while a canvas is present but disabled, when the canvas
    // pointer is null.
    nodes_[c->gameObject()].canvases += present ? 1 : -1;
    Prune(c->gameObject());
}
void UiModule::AddGraphic(Graphic* g) {
    if (graphicSet_.insert(g).second) graphics_.push_back(g);
    auto& v = nodes_[g->gameObject()].graphics;
    if (std::find(v.begin(), v.end(), g) == v.end()) v.push_back(g);
}
void UiModule::RemoveGraphic(Graphic* g) {
    if (graphicSet_.erase(g)) Erase(graphics_, g);
    auto it = nodes_.find(g->gameObject());
    if (it == nodes_.end()) return;
    Erase(it->second.graphics, g);
    Prune(g->gameObject());
}
void UiModule::AddGroup(CanvasGroup* g) {
    auto& v = nodes_[g->gameObject()].groups;
    if (std::find(v.begin(), v.end(), g) == v.end()) v.push_back(g);
}
void UiModule::RemoveGroup(CanvasGroup* g) {
    auto it = nodes_.find(g->gameObject());
    if (it == nodes_.end()) return;
    Erase(it->second.groups, g);
    Prune(g->gameObject());
}
void UiModule::AddMask(Mask* m) {
    nodes_[m->gameObject()].mask = m;
}
void UiModule::RemoveMask(Mask* m) {
    auto it = nodes_.find(m->gameObject());
    // A mask that was replaced by a later one on the same object must not clear its successor.
    if (it == nodes_.end() || it->second.mask != m) return;
    it->second.mask = nullptr;
    Prune(m->gameObject());
}
void UiModule::AddEventSystem(EventSystem* e) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), e) == eventSystems_.end())
        eventSystems_.push_back(e);
}
void UiModule::RemoveEventSystem(EventSystem* e) {
    Erase(eventSystems_, e);
}
void UiModule::AddLayoutController(Component* c) {
    if (std::find(layoutControllers_.begin(), layoutControllers_.end(), c) == layoutControllers_.end())
        layoutControllers_.push_back(c);
}
void UiModule::RemoveLayoutController(Component* c) {
    Erase(layoutControllers_, c);
}

bool UiModule::PointerOverUI(int pointerId) const {
    return pointers_->IsOver(pointerId);
}

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    const auto roots = Runtime::Current().AllRoots();
    for (Canvas* c : canvases_) {
        if (!c->Alive() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The key is the path of indices from the scene root down to the canvas, collected
        // bottom-up and then reversed. A canvas that is child 1 of root 2 gets {2, 1}, which sorts
        // after {2} and before {3}.
        std::vector<int> key;
        const GameObject* g = c->gameObject();
        for (; g->Parent(); g = g->Parent()) key.push_back(g->transform()->GetSiblingIndex());
        const auto it = std::find(roots.begin(), roots.end(), g);
        key.push_back(static_cast<int>(it - roots.begin()));
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), c);
    }
    // Stable, so canvases with equal keys, which sit on one object, keep their registration order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& [k, c] : keyed) out.push_back(c);
    return out;
}

}  // namespace engine
