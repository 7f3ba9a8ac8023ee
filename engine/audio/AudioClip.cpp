/*
 * Registers a factory that builds the clip on demand; path and length are captured by value, since
 * the factory may outlive the call.
 */
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

void AudioClip::Register(const std::string& path, float length) {
    Resources::Register(path, [path, length]() -> std::shared_ptr<Asset> {
        auto clip = std::make_shared<AudioClip>();
        clip->path = path;
        auto slash = path.find_last_of('/');
        // "sfx/click" gives "click".
        clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
        clip->length = length;
        return clip;
    });
}

}  // namespace engine
