/*
 * Writes the device's version into the text component on the same object; without one, nothing
 * happens.
 */
#include "game/frame/framework/JubVersionText.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

void JubVersionText::Start() {
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(engine::Format(VersionFormat, engine::Runtime::Current().device().version));
}
