#pragma once
// Reads and parses the start-up sheets ahead, a slice of a frame at a time in the quiet frames before the
// game state loads them, so the frame that loads them stays short. The loaders still run in their order
// and log what they always log; a sheet the reader has ahead is just not read and parsed again. Once the
// first sheet is taken nothing more is read ahead; what is not ready then is read as usual.

#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "game/state/CsvParser2.h"

class SheetPrefetch : public engine::RuntimeModule {
public:
    static constexpr double SliceMs = 0.5;

    static void Install(engine::Runtime& rt);
    // The parsed rows of the sheet at `path` when they were read ahead (each only once).
    static bool Take(const std::string& path, CsvRows& rows);
    // How many sheets wait to be taken.
    static size_t ReadyCount();

    void OnFrameEnd() override;

private:
    std::map<std::string, CsvRows> ready_;
    size_t next_ = 0;
    bool taken_ = false;
};
