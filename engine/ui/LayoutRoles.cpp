/*
 * Sorts components by the layout interfaces they implement, caching the answer per concrete type.
 * Roles fills the cache the first time it meets a type; the functions below test a bit there and
 * cross-cast only when it is set.
 */
#include "engine/ui/LayoutRoles.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {

enum Role : uint8_t { kElement = 1, kController = 2, kSelfController = 4, kIgnorer = 8 };

uint8_t Roles(Component& c) {
    static thread_local std::unordered_map<const std::type_info*, uint8_t> known;
    // typeid on a reference gives the object's real class. A type with no role is stored too, as
    // 0, so its failing casts run once per thread.
    auto [it, fresh] = known.try_emplace(&typeid(c), 0);
    if (fresh)
        it->second = static_cast<uint8_t>((dynamic_cast<ILayoutElement*>(&c) ? kElement : 0) |
                                          (dynamic_cast<ILayoutController*>(&c) ? kController : 0) |
                                          (dynamic_cast<ILayoutSelfController*>(&c) ? kSelfController : 0) |
                                          (dynamic_cast<ILayoutIgnorer*>(&c) ? kIgnorer : 0));
    return it->second;
}

}  // namespace

ILayoutElement* AsLayoutElement(Component* c) {
    // The bit proves the cast will work, but the cast is still needed to find the interface's
    // address inside the object.
    return c && (Roles(*c) & kElement) ? dynamic_cast<ILayoutElement*>(c) : nullptr;
}

ILayoutController* AsLayoutController(Component* c) {
    return c && (Roles(*c) & kController) ? dynamic_cast<ILayoutController*>(c) : nullptr;
}

bool IsLayoutSelfController(Component* c) {
    return c && (Roles(*c) & kSelfController);
}

ILayoutIgnorer* AsLayoutIgnorer(Component* c) {
    return c && (Roles(*c) & kIgnorer) ? dynamic_cast<ILayoutIgnorer*>(c) : nullptr;
}

}  // namespace engine
