#pragma once
// A component's layout interfaces, told once per component type: most components have none, and a
// cross-cast that fails walks the whole class tree, which the layout would pay for every component of
// every frame.

namespace engine {

class Component;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

ILayoutElement* AsLayoutElement(Component* c);
ILayoutController* AsLayoutController(Component* c);
// A controller of its own rectangle (a size fitter).
bool IsLayoutSelfController(Component* c);
ILayoutIgnorer* AsLayoutIgnorer(Component* c);

}  // namespace engine
