/*
 * Maps a scene id to its registry name through a switch, then accepts the raw value 7, which has
 * no enumerator, and answers any other value with an empty string, never null.
 */
#include "game/frame/SceneId.h"

const char* SceneName(SceneId id) {
    switch (id) {
        case SceneId::Init:
            return "Init";
        case SceneId::Main:
            return "Main";
        case SceneId::Repair:
            return "Repair";
        case SceneId::CarsPort:
            return "CarsPort";
        case SceneId::CarsSell:
            return "CarsSell";
        case SceneId::BuyScene:
            return "BuyScene";
        case SceneId::CarsShow:
            return "CarsShow";
    }
    // The market-level scene's key, beside the seven.
    if (static_cast<int>(id) == 7) return "MarketLevel";
    return "";
}
