#pragma once
// The UI's part of the frame: pointer events in phase 3 and the canvas update in phase 9 (canvases
// placed, layouts rebuilt, dirty meshes rebuilt with their modifiers). Also keeps the registries the
// components report to.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class CanvasGroup;
class EventSystem;
class GameObject;
class Graphic;
class Mask;
class PointerInput;

// The UI components on one object that drawing and hit tests need, kept by the components themselves
// (enabled ones on active objects), so a walk of the tree needs no type tests.
struct UiNode {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;  // enabled
    int canvases = 0;          // present, enabled or not
    bool empty() const { return graphics.empty() && groups.empty() && !mask && !canvas && canvases == 0; }
};

class UiModule : public RuntimeModule {
public:
    UiModule();
    ~UiModule() override;
    static UiModule& Get();

    void OnInput() override;
    void OnCanvasUpdate() override;

    // Canvases placed and layouts rebuilt now, so that positions read between frames are current.
    void RefreshLayout();
    // RefreshLayout plus every dirty mesh rebuilt.
    void Refresh();

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddGraphic(Graphic* g);
    void RemoveGraphic(Graphic* g);
    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    void AddGroup(CanvasGroup* g);
    void RemoveGroup(CanvasGroup* g);
    void AddMask(Mask* m);
    void RemoveMask(Mask* m);
    void CanvasPresent(Canvas* c, bool present);
    // The registered UI components of an object (null when it has none).
    const UiNode* NodeOf(const GameObject* go) const {
        auto it = nodes_.find(go);
        return it == nodes_.end() ? nullptr : &it->second;
    }
    void AddLayoutController(Component* c);
    void RemoveLayoutController(Component* c);

    const std::vector<EventSystem*>& eventSystems() const { return eventSystems_; }
    // Enabled root canvases in hierarchy order.
    std::vector<Canvas*> RootCanvases() const;
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    bool PointerOverUI(int pointerId) const;
    PointerInput& pointers() { return *pointers_; }

private:
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> graphics_;
    // Membership of graphics_, so that a list of many rows is not searched once per graphic added.
    std::unordered_set<const Graphic*> graphicSet_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Component*> layoutControllers_;
    std::unordered_map<const GameObject*, UiNode> nodes_;
    void Prune(const GameObject* go);
    std::unique_ptr<PointerInput> pointers_;
};

}  // namespace engine
