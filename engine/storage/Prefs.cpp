/*
 * Holds one process-wide pointer to the bound store and looks it up on each Store() call, building
 * the fallback only when first needed.
 */
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

KeyValueStore*& Bound() {
    static KeyValueStore* bound = nullptr;
    return bound;
}

}  // namespace

void Prefs::Bind(KeyValueStore* store) {
    Bound() = store;
}

void Prefs::Unbind(const KeyValueStore* store) {
    if (Bound() == store) Bound() = nullptr;
}

KeyValueStore& Prefs::Store() {
    if (KeyValueStore* s = Bound()) return *s;
    static KeyValueStore processDefault;
    return processDefault;
}

}  // namespace engine
