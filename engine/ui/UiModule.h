#pragma once
// The UI's part of the frame: pointer events in phase 3 and the canvas update in phase 9 (canvases
// placed, layouts rebuilt, dirty meshes rebuilt with their modifiers). Also keeps the registries the
// components report to.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class PointerInput;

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
    std::vector<EventSystem*> eventSystems_;
    std::vector<Component*> layoutControllers_;
    std::unique_ptr<PointerInput> pointers_;
};

}  // namespace engine
