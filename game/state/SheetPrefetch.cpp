/*
 * Parses a fixed list of sheets at frame ends into a map keyed by path, from which Take moves the
 * rows out. Both sides work on the one module instance held by the runtime.
 */
#include "game/state/SheetPrefetch.h"

#include <chrono>
#include <iterator>

#include "engine/core/Resources.h"
#include "game/state/GameGldBase.h"

namespace {

// The sheets of the game-state start, in the order it loads them.
constexpr const char* kStartSheets[] = {
    "车辆基础配置",   "性能损耗",       "知名度解锁车辆配置", "车位配置表", "杂项配置表", "买车人物对话",
    "车库升级",       "整备内容配置表", "车市解锁",           "知名度等级", "订单条件",   "订单星级配置表",
    "循环对话",       "故事对话",       "问答对话",           "对话人物表", "对话总表",   "循环对话配置",
    "车辆颜色配置表", "改装配件配置",   "租车车位",           "租车事件",   "整备项搭配", "配件包",
    "配件包道具组",   "Daily_tasks",    "Achievements",       "关卡配置表", "车况星级",   "离线收益",
};

}  // namespace

void SheetPrefetch::Install(engine::Runtime& rt) {
    rt.Module<SheetPrefetch>();
}

// taken_ is set before the lookup, so even a miss ends the reading ahead. On false, `rows` is
// untouched.
bool SheetPrefetch::Take(const std::string& path, CsvRows& rows) {
    if (!engine::Runtime::HasCurrent()) return false;
    auto* self = engine::Runtime::Current().FindModule<SheetPrefetch>();
    if (!self) return false;
    self->taken_ = true;
    auto it = self->ready_.find(path);
    if (it == self->ready_.end()) return false;
    rows = std::move(it->second);
    self->ready_.erase(it);
    return true;
}

size_t SheetPrefetch::ReadyCount() {
    auto* self =
        engine::Runtime::HasCurrent() ? engine::Runtime::Current().FindModule<SheetPrefetch>() : nullptr;
    return self ? self->ready_.size() : 0;
}

void SheetPrefetch::OnFrameEnd() {
    if (taken_) return;
    const auto start = std::chrono::steady_clock::now();
    while (next_ < std::size(kStartSheets)) {
        // next_ moves on before the load, so a missing sheet is tried once, not every frame.
        const std::string path = GameGldBase::SheetPath(kStartSheets[next_++]);
        // A sheet that is missing is left to the loader, which reports it.
        if (auto text = engine::Resources::LoadText(path)) ready_[path] = CsvParser2::Parse(*text);
        // Checked after a sheet, so a call can overrun: 0.4 ms spent plus a 3 ms sheet ends at 3.4
        // ms.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
            SliceMs)
            break;
    }
}
