#include "game/repair/CarMaterialWarmUp.h"

#include "game/repair/CarBodyShape.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/CarModelMeshes.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/RefitTemplates.h"

void CarMaterialWarmUp::Install(engine::Runtime& rt, std::function<bool()> when) {
    rt.Module<CarMaterialWarmUp>().when_ = std::move(when);
}

void CarMaterialWarmUp::OnFrameEnd() {
    if (done_) return;
    const bool held = !when_ || when_();
    const bool go = held && held_;
    held_ = held;
    if (go) done_ = Step();
}

bool CarMaterialWarmUp::Step() {
    // The damage and paint pictures first, then a step a frame: the shared pictures of the parts, the
    // part meshes of each car type, and the heap.
    if (!CarMaterials::WarmUp(SliceMs)) return false;
    if (!sharedMade_) {
        CarTemplates::MakeSharedPictures();
        sharedMade_ = true;
        return false;
    }
    if (RefitTemplates::MakeSharedPicture(refitPictures_)) {
        ++refitPictures_;
        return false;
    }
    const auto& rows = CarBodyShape::Rows();
    if (meshesMade_ < rows.size()) {
        CarModelMeshes::For(rows[meshesMade_++]);
        return false;
    }
    return reserve_.Step(ReserveStepBytes);
}
