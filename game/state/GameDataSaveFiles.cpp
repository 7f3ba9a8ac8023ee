// The two save files: "carrecf.rec" (the car save record) and "mesrecf.rec" (the phone messages), JSON in
// the data folder, read once at start and written whole on request by the background writer (temp file,
// sync, rename), so a save never stalls a frame; each write keeps the text it replaces as "<name>.prev".
// A file read whole that is not JSON of its type is set aside as "<name>.bad" and its previous
// generation read instead (the player is told); with no good previous generation it is replaced by an
// empty one, so the game starts and nothing is destroyed. A
// file that cannot be read (an I/O error), or cannot be set aside, is left as it is: the game runs on
// an empty one in memory and never writes over it in that run.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Record.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "game/state/GameData.h"

namespace {

// A record read from a damaged file may hold nulls where the game expects objects; they are dropped.
template <class V>
size_t DropNulls(std::vector<std::shared_ptr<V>>& items) {
    const size_t before = items.size();
    std::erase_if(items, [](const auto& p) { return !p; });
    return before - items.size();
}

template <class Dict>
size_t DropNullValues(Dict& dict) {
    size_t dropped = 0;
    for (const auto& key : dict.keys()) {
        const auto* value = dict.find(key);
        if (value && !*value) {
            dict.erase(key);
            ++dropped;
        }
    }
    return dropped;
}

size_t DropNulls(CarData& car) {
    return DropNulls(car.AllOpeList) + DropNullValues(car.DefaultPartDic) + DropNullValues(car.CurPartDic) +
           DropNullValues(car.PreviewPartDic);
}

size_t DropNulls(CarSaveData& save) {
    size_t dropped = DropNullValues(save.AllCarDic);
    for (auto& [key, car] : save.AllCarDic) dropped += DropNulls(*car);
    for (auto& [level, slots] : save.MarketCarDic) {
        dropped += DropNullValues(slots);
        for (auto& [slot, car] : slots) dropped += DropNulls(*car);
    }
    // An empty sell port is null by design.
    for (auto& [port, car] : save.AllSellCarDic)
        if (car) dropped += DropNulls(*car);
    return dropped;
}

size_t DropNulls(MessageList& messages) {
    size_t dropped = DropNulls<MessageItem>(messages);
    for (auto& message : messages) {
        if (message->SelfCar) dropped += DropNulls(*message->SelfCar);
        dropped += DropNulls(message->TempCars);
        for (auto& car : message->TempCars) dropped += DropNulls(*car);
    }
    return dropped;
}

enum class SaveRead {
    Read,
    Missing,
    // Damaged and set aside: an empty file takes its place.
    SetAside,
    // Damaged and set aside: the previous generation takes its place.
    Restored,
    // Unreadable, or damaged but not set aside: left as it is for the whole run.
    Untouched,
};

// Reads `path` into `out` (left as it is unless the file was read).
template <class T>
SaveRead ReadSaveFile(const std::string& path, T& out) {
    if (!engine::Files::Exists(path)) return SaveRead::Missing;
    std::string error;
    auto text = engine::Files::ReadText(path, error);
    if (!text) {
        engine::LogError(engine::Format("GameData -> 存档{0}读取失败（{1}），原文件保持不动，本次运行不写入", path,
                                        error.empty() ? std::string("文件已不存在") : error));
        return SaveRead::Untouched;
    }
    T read{};
    if (engine::json::FromText(*text, read)) {
        if (const size_t dropped = DropNulls(read))
            engine::LogWarning(engine::Format("GameData -> 存档{0}中有{1}项空数据，已忽略", path, dropped));
        out = std::move(read);
        return SaveRead::Read;
    }
    const std::string previous = engine::Files::PreviousPath(path);
    T older{};
    auto olderText = engine::Files::Exists(previous) ? engine::Files::ReadText(previous) : std::nullopt;
    const bool restored = olderText && engine::json::FromText(*olderText, older);
    if (const auto bad = engine::Files::SetAside(path)) {
        if (restored) {
            DropNulls(older);
            out = std::move(older);
            engine::LogError(engine::Format("GameData -> 存档{0}无法读取，原文件已另存为{1}，改用上一版{2}", path,
                                            *bad, previous));
            return SaveRead::Restored;
        }
        engine::LogError(engine::Format("GameData -> 存档{0}无法读取，原文件已另存为{1}，将使用空存档", path, *bad));
        return SaveRead::SetAside;
    }
    engine::LogError(
        engine::Format("GameData -> 存档{0}无法读取，原文件无法另存，将使用空存档，本次运行不写入该文件", path));
    return SaveRead::Untouched;
}

// Hands the text to the background writer; its failures are logged there and the next save retries.
void WriteSaveFile(const std::string& path, bool untouched, std::string text) {
    if (path.empty() || untouched) return;
    engine::DiskWriter::Get().Submit(path, std::move(text), true);
}

}  // namespace

std::string GameData::SavePath(const std::string& fileName) const {
    const std::string folder = engine::Resources::DataPath();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

void GameData::LoadMessages() {
    messagesLoaded_ = true;
    MessageItemList.clear();
    const std::string path = SavePath(MessageRecFile);
    if (path.empty()) {
        engine::LogError("GameData -> LoadMessages: 没有数据目录，消息只保存在内存中");
        return;
    }
    const SaveRead read = ReadSaveFile(path, MessageItemList);
    messagesUntouched_ = read == SaveRead::Untouched;
    if (read == SaveRead::Restored) NoteRestoredPrevious();
    if (read == SaveRead::Missing || read == SaveRead::SetAside || read == SaveRead::Restored) SaveMessages();
}

void GameData::LoadCarRecord() {
    SaveData = std::make_shared<CarSaveData>();
    const std::string path = SavePath(CarRecordFile);
    if (path.empty()) {
        engine::LogError("GameData -> LoadCarRecord: 没有数据目录，车辆存档只保存在内存中");
        return;
    }
    const SaveRead read = ReadSaveFile(path, *SaveData);
    carRecordUntouched_ = read == SaveRead::Untouched;
    if (read == SaveRead::Restored) NoteRestoredPrevious();
    if (read == SaveRead::Missing || read == SaveRead::SetAside || read == SaveRead::Restored) SaveCarRecord();
}

void GameData::SaveCarRecord() {
    if (!SaveData) SaveData = std::make_shared<CarSaveData>();
    WriteSaveFile(SavePath(CarRecordFile), carRecordUntouched_, engine::json::ToText(*SaveData));
}

void GameData::SaveMessages() {
    WriteSaveFile(SavePath(MessageRecFile), messagesUntouched_, engine::json::ToText(MessageItemList));
}

std::shared_ptr<CarData> GameData::InterruptedRepair() const {
    if (!SaveData) return nullptr;
    std::shared_ptr<CarData> found;
    for (const auto& [key, car] : SaveData->AllCarDic)
        if (car && !car->IsClear() && (!found || car->BuyCarNum < found->BuyCarNum)) found = car;
    return found;
}

void GameData::BuyCar(const std::shared_ptr<CarData>& pCar) {
    if (!pCar) {
        engine::LogError("传入的车数据不能为空！注意检查!");
        return;
    }
    if (!SaveData) SaveData = std::make_shared<CarSaveData>();
    auto& cars = SaveData->AllCarDic;
    const auto* held = cars.find(std::to_string(pCar->BuyCarNum));
    if (held && *held != pCar) {
        // Two cars under one number would lose the first; the newcomer takes the next free number.
        int next = pCar->BuyCarNum;
        for (const auto& [key, car] : cars)
            if (car) next = std::max(next, car->BuyCarNum);
        engine::LogError(
            engine::Format("GameData -> BuyCar: 车辆编号{0}已被占用，改为{1}", pCar->BuyCarNum, next + 1));
        pCar->BuyCarNum = next + 1;
    }
    cars.set(std::to_string(pCar->BuyCarNum), pCar);
    SaveCarRecord();
}
