#pragma once
// The buy scene (scene 5) and the templates it loads by path.

struct GameBuySceneTemplate {
    static void Register();
};
