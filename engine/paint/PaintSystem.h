/*
 * Keeps two lists of raw pointers without owning what they point to, so an object must be taken
 * out before it is destroyed.
 */
#pragma once
// The paintable meshes and registered change counters of the current runtime.

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class PaintableMesh;
class ChangeCounter;

class PaintSystem : public RuntimeModule {
public:
    static PaintSystem& Get();
    static PaintSystem* Find();

    // No duplicate check, unlike AddCounter: the PaintableMesh constructor makes this call, once
    // per object.
    void AddPaintable(PaintableMesh* p) { paintables_.push_back(p); }
    void RemovePaintable(PaintableMesh* p);
    const std::vector<PaintableMesh*>& paintables() const { return paintables_; }

    void AddCounter(ChangeCounter* c);
    void RemoveCounter(ChangeCounter* c);
    const std::vector<ChangeCounter*>& counters() const { return counters_; }

private:
    std::vector<PaintableMesh*> paintables_;
    std::vector<ChangeCounter*> counters_;
};

}  // namespace engine
