#pragma once
// Sound data as far as the game can see it: a name and a length. No samples; nothing is heard.

#include <string>

#include "engine/core/Resources.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::string path;  // the resource path it was registered under; `name` is its last part
    float length = 0.0f;
    int frequency = 44100;
    int channels = 2;

    // Makes Resources::Load<AudioClip>(path) find a clip of this length.
    static void Register(const std::string& path, float length);
};

}  // namespace engine
