#include "game/repair/CarMaterialWarmUp.h"

#include "game/repair/CarMaterials.h"

void CarMaterialWarmUp::Install(engine::Runtime& rt, std::function<bool()> when) {
    rt.Module<CarMaterialWarmUp>().when_ = std::move(when);
}

void CarMaterialWarmUp::OnFrameEnd() {
    if (done_) return;
    const bool held = !when_ || when_();
    if (held && held_) done_ = CarMaterials::WarmUp(SliceMs);
    held_ = held;
}
