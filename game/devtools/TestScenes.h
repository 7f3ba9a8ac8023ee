#pragma once
// The developer test scenes for car painting and text with emoji, by scene number after the viewer's.
// The cheat panel's scene buttons and `dev scene` enter them through GameManager::EnterScene.

#include "game/frame/SceneId.h"

namespace TestScenes {

inline constexpr SceneId PaintScene = static_cast<SceneId>(21);
inline constexpr SceneId BrushScene = static_cast<SceneId>(22);
inline constexpr SceneId EmojiScene = static_cast<SceneId>(23);

// Registers the test scenes (once).
void Register();

}  // namespace TestScenes
