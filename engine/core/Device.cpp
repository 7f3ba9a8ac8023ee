/*
 * Maps a platform to its lowercase name; unlisted values fall back to "android".
 */
#include "engine/core/Device.h"

namespace engine {

const char* PlatformName(Platform p) {
    switch (p) {
        case Platform::IPhone: return "ios";
        case Platform::Editor: return "editor";
        default: return "android";
    }
}

}  // namespace engine
