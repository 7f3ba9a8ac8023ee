#pragma once
// Pays a reward into a currency bar: stored at once, shown after the fly time, with icons flying from
// the reward's text to the bar.

#include <string>

namespace engine {
class Transform;
}

namespace ProgressionPay {

// False, with nothing stored, when the bar is not on screen.
bool Pay(const std::string& currency, float amount, engine::Transform* from);

}  // namespace ProgressionPay
