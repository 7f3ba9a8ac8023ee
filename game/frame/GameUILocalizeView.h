#pragma once
// Localises the text or the picture of its UI object once, when the object is first shown. With
// PosStrs, one of them chosen at random is appended to the key, so a screen can vary its wording.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class GameUILocalizeView : public engine::Component {
public:
    std::string key;
    std::vector<std::string> PosStrs;
    bool mStarted = false;

    // A text for a text component, a sprite path for an image; empty changes nothing.
    void SetValue(const std::string& value);
    void OnLocalize();

    void OnEnable() override;
    void Start() override { mStarted = true; }
};
