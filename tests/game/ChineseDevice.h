#pragma once
// A phone set to Simplified Chinese: tests that check the game's own Chinese lines run on one, since
// the default device reads English.

#include "engine/core/Runtime.h"

namespace test_language {

inline engine::RuntimeOptions Chinese(engine::RuntimeOptions options = {}) {
    options.device.systemLanguage = "ChineseSimplified";
    return options;
}

}  // namespace test_language
