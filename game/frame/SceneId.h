#pragma once
// Scenes by build index. Init and Main load once each; one gameplay scene (Repair to CarsShow) at a
// time is loaded on top of Main.

enum class SceneId { Init = 0, Main = 1, Repair = 2, CarsPort = 3, CarsSell = 4, BuyScene = 5, CarsShow = 6 };

inline constexpr int FirstGameplayScene = static_cast<int>(SceneId::Repair);
inline constexpr int LastGameplayScene = static_cast<int>(SceneId::CarsShow);

// The scene's name as the scene registry knows it.
const char* SceneName(SceneId id);
