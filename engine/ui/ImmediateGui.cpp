/*
 * Labels collect in a working list that is swapped in at frame end, so readers see only finished
 * passes.
 */
#include "engine/ui/ImmediateGui.h"

namespace engine {

void ImmediateGui::Label(std::string text) {
    pass_.push_back({std::move(text), cursor_, LineHeight});
    cursor_ += LineHeight;
}

void ImmediateGui::OnDraw() {
    pass_.clear();
    cursor_ = 0.0f;
}

void ImmediateGui::OnFrameEnd() {
    labels_.swap(pass_);
    pass_.clear();
}

}  // namespace engine
