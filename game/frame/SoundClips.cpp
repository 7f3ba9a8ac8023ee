// The sounds the game plays by path, with the lengths of the shipped clips.

#include "engine/audio/AudioClip.h"
#include "game/frame/framework/JubSoundManager.h"

namespace {

// One clip: the path it is played by and its length in seconds. The path is a plain pointer to a
// string literal, so it stays valid for the whole run.
struct ClipRow {
    const char* path;
    float seconds;
};

// RegisterClips walks this table from top to bottom. A path must be spelled exactly as the code
// that plays it spells it: "_Sounds/click_001", for example, is the default click sound of
// JubCommButtonView.
constexpr ClipRow kClips[] = {
    {"_Sounds/bgm_001", 96.0f},
    {"_Sounds/BgMusic_001", 96.0f},
    {"_Sounds/click_001", 0.12f},
    {"_Sounds/message", 0.8f},
    {"_Sounds/message_sending", 0.5f},
    {"_Sounds/message_received", 0.6f},
    {"_Sounds/Collectrewards", 1.2f},
    {"_Sounds/money", 0.9f},
    {"_Sounds/effect_pop", 0.3f},
    {"_Sounds/effect_flyout", 0.5f},
    {"_Sounds/gundong", 2.0f},
    {"_Sounds/gundongjieshu", 0.6f},
    {"_Sounds/sahua", 1.5f},
    {"_Sounds/levelupg", 1.8f},
    {"_Sounds/LevleUp_01", 2.0f},
    {"_Sounds/engine_01", 2.5f},
    {"_Sounds/engine_02", 3.0f},
    {"_Sounds/Closehood", 0.6f},
    {"_Sounds/car", 2.0f},
    {"_Sounds/daoyou", 1.0f},
    {"_Sounds/twist", 0.8f},
    {"_Sounds/push", 0.7f},
    {"_Sounds/scan", 1.5f},
    {"_Sounds/penshui", 1.0f},
    {"_Sounds/penqi", 1.0f},
    {"_Sounds/paopao", 1.0f},
    {"_Sounds/metaller", 1.0f},
    {"_Sounds/knife_02", 0.6f},
    {"_Sounds/joint", 0.5f},
    {"_Sounds/drill", 1.2f},
    {"_Sounds/chuxiu", 1.0f},
    {"_Sounds/chongdian", 1.5f},
    {"_Sounds/bumper_hit", 0.4f},
    {"_Sounds/banjinjieshu", 0.8f},
};

}  // namespace

// The loop sits in the initialiser of a function-local static, so the first call registers every
// row and later calls do nothing, even if two threads arrive together.
void JubSoundManager::RegisterClips() {
    static const bool registered = [] {
        for (const auto& row : kClips) engine::AudioClip::Register(row.path, row.seconds);
        return true;
    }();
    (void)registered;
}
