// What a player feels: the work of every frame while the real game starts, loads its first scene, switches
// scenes, idles and builds worn cars; then, in a second game after the tutorial, each room in turn (the
// lot, the market, the showroom and its popups, the repair flow's side popups, the refit screen, the
// market-level scene, the component gallery, the phone). Each game is played once; each stretch is then
// reported as a benchmark whose iterations are its frames (Time: the mean frame), with the worst and the
// median frame and the budget it must stay under: 1 ms for gameplay frames, 4 ms behind the loading popup and
// before it. A stretch that cannot be played as written fails the run.
// BREVALTO_FRAMES=1 also prints every frame of each stretch to standard error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "bench/BenchSupport.h"
#include "app/FrontendHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "game/frame/ComponentGalleryPanel.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/devtools/DevAdsAdapter.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/PlatformTemplates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuery.h"
#include "game/operations/ComOpeBaseAddElectricity.h"
#include "game/operations/ComOpeBaseAddOil.h"
#include "game/operations/ComOpeBaseChangeAirChip.h"
#include "game/operations/ComOpeBaseChangeBumper.h"
#include "game/operations/ComOpeBaseChangeOilChip.h"
#include "game/operations/ComOpeBaseChangeWheel.h"
#include "game/operations/ComOpeBaseIgnition.h"
#include "game/operations/ComOpeBasePour.h"
#include "game/operations/ComOpeBaseSheetMatel.h"
#include "game/operations/ComOpePaintBase.h"
#include "game/operations/MiniGameEngineStartPopup.h"
#include "game/operations/OpePaintSweep.h"
#include "game/repair/GameCarCheckPopup.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/RepairSidePopups.h"
#include "game/repair/GameCarViewer.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentOutPopup.h"
#include "game/showroom/RentSlotData.h"
#include "game/showroom/CarRefitPort.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameShowCarMsgPopup.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGameplayBudgetMs = 1.0;
constexpr double kLoadingBudgetMs = 4.0;

// The work of a frame is the main thread's processor time; waits for the disk show in the wall time.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Stretch {
    std::string name;
    double budgetMs = kGameplayBudgetMs;
    std::vector<double> framesMs;  // work
    double worstWallMs = 0;

    double Worst() const {
        return framesMs.empty() ? 0 : *std::max_element(framesMs.begin(), framesMs.end());
    }
    double Median() const {
        if (framesMs.empty()) return 0;
        auto sorted = framesMs;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                         sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Stretches that could not be played as written: their figures would measure nothing, so the run fails.
std::vector<std::string> g_failures;
std::string g_stretch;

[[gnu::format(printf, 1, 2)]] void Fail(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "frames: %s\n", text);
    g_failures.push_back(g_stretch + ": " + text);
}

bool Failed(const std::string& stretch) {
    const std::string prefix = stretch + ": ";
    return std::any_of(g_failures.begin(), g_failures.end(),
                       [&](const std::string& f) { return f.compare(0, prefix.size(), prefix) == 0; });
}

bool LoadingShown() {
    return engine::FindObjectOfType<GameLoadingPopup>(true) != nullptr;
}

// One run of the game as the front end starts it, every frame timed into the current stretch. A frame that
// begins or ends behind the loading popup counts as a loading frame.
class FrameRun {
public:
    FrameRun() {
        brevalto::app::EnsureGameHooks();
        engine::RuntimeOptions ro;
        ro.dataDir = dir_.path();
        ro.dataFolderName = "brevalto";
        ro.seed = 1;
        ro.device.platform = engine::Platform::Android;
        ro.device.screenWidth = 768;
        ro.device.screenHeight = 1366;
        ro.device.safeArea = engine::Rect{0, 0, 768, 1366};
        if (const auto& configure = brevalto::app::Hooks::configure()) configure(ro);
        runtime_ = std::make_unique<engine::Runtime>(ro);
        ui_ = std::make_unique<engine::testing::UiDriver>([this](int frames) { Frames(frames); });
        brevalto::app::FrontendOptions options;
        options.script = "-";
        options.fast = true;
        if (const auto& boot = brevalto::app::Hooks::boot()) boot(*runtime_, options);
    }
    ~FrameRun() {
        runtime_->Quit();
        ui_.reset();
        runtime_.reset();
        // The game's statics go with its runtime, so a next run starts as a new process would.
        engine::RunStaticResets();
    }

    engine::testing::UiDriver& ui() { return *ui_; }
    const std::string& current() const { return current_; }
    const std::vector<Stretch>& stretches() const { return stretches_; }
    // The current stretch's gameplay frames answer to another budget.
    void Budget(double ms) { stretches_.back().budgetMs = ms; }

    // Later frames go to a new stretch, split by the popup into its gameplay and its loading frames; a
    // start-up stretch counts every frame as loading.
    void Begin(const std::string& name, bool startUp = false) {
        current_ = name;
        g_stretch = name;
        startUp_ = startUp;
        Stretch& s = stretches_.emplace_back();
        s.name = name;
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

private:
    void Frame() {
        const bool before = LoadingShown();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        runtime_->Step(kFrame);
        const double cpu = ThreadCpuMs() - cpuStart;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        Stretch& s = Into(before || LoadingShown());
        s.framesMs.push_back(cpu);
        s.worstWallMs = std::max(s.worstWallMs, wall);
    }

    // The stretch's own entry, with its loading frames beside it under "NAME (loading)" when it has both.
    Stretch& Into(bool loading) {
        if (startUp_) {
            stretches_.back().budgetMs = kLoadingBudgetMs;
            return stretches_.back();
        }
        const std::string name = loading ? current_ + " (loading)" : current_;
        for (auto& s : stretches_)
            if (s.name == name) return s;
        Stretch& s = stretches_.emplace_back();
        s.name = name;
        s.budgetMs = loading ? kLoadingBudgetMs : kGameplayBudgetMs;
        return s;
    }

    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::testing::UiDriver> ui_;
    std::vector<Stretch> stretches_;
    std::string current_;
    bool startUp_ = false;
};

bool Loaded() {
    return !GameManager::InLoading && !LoadingShown();
}

bool CarBuilt(GameCarViewer* viewer) {
    return viewer && viewer->Handler && viewer->Handler->Inited();
}

bool Tap(FrameRun& run, const char* name) {
    if (run.ui().Tap(name)) return true;
    Fail("%s", run.ui().last().c_str());
    return false;
}

std::vector<Stretch> PlayOnce() {
    FrameRun run;
    run.Begin("start-up", true);
    if (!run.FramesUntil(LoadingShown, 600)) Fail("the loading popup never showed");

    run.Begin("first load", true);
    run.FramesUntil([&] { return run.ui().IsTappable(GameLoadingPopup::StartBtn); }, 1200);
    Tap(run, GameLoadingPopup::StartBtn);
    if (!run.FramesUntil(Loaded, 1200)) Fail("the first load never ended");

    run.Begin("idle");
    run.Frames(600);

    run.Begin("scene switch");
    const SceneId next = GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsPort)
                             ? SceneId::CarsSell
                             : SceneId::CarsPort;
    GameManager::EnterScene(next);
    run.Frames(1);
    if (!run.FramesUntil(Loaded, 1200)) Fail("the scene switch never ended");
    run.Frames(120);

    // Worn cars shown in the running scene: a new type, the same type again, another type.
    run.Begin("worn car build");
    for (const char* type : {"1001000", "1001000", "1002000"}) {
        // Shown from inside a frame, as a scene or a tap would, so its own work is timed too.
        GameCarViewer* viewer = nullptr;
        engine::Runtime::Current().PostToMainThread(
            [&viewer, type] { viewer = GameCarViewer::Show(type, GameCarViewer::Look::Worn); });
        run.Frames(1);
        if (!run.FramesUntil([&] { return CarBuilt(viewer); }, 600))
            Fail("car %s never finished building", type);
        run.Frames(30);
        if (viewer) engine::Destroy(viewer->gameObject());
        run.Frames(2);
    }

    return run.stretches();
}

// A finger on a point of the 3D world, through the screen's touch input.
void TapWorld(FrameRun& run, const engine::Camera* cam, const glm::vec3& world) {
    if (!cam) {
        Fail("no camera to tap through");
        return;
    }
    const glm::vec3 screen = cam->WorldToScreenPoint(world);
    run.ui().TapAt({screen.x, screen.y});
}

void Settle(FrameRun& run, int frames) {
    if (!run.FramesUntil(Loaded, 1200)) Fail("a load never ended");
    run.Frames(frames);
}

// The popups a new day and a level reached open over the lot, closed as a player would.
void ClosePopups(FrameRun& run) {
    for (int i = 0; i < 4; ++i) {
        run.Frames(60);
        if (!run.ui().IsTappable("CloseBtn")) return;
        run.ui().Tap("CloseBtn");
    }
}

void EnterScene(FrameRun& run, SceneId scene) {
    engine::Runtime::Current().PostToMainThread([scene] { GameManager::EnterScene(scene); });
    run.Frames(1);
}

// The market from the lot's button: the stage carousel, the buy scene with its three cars, a free
// inspection of the second car, and a purchase, which drives the car into the repair room.
void PlayMarket(FrameRun& run) {
    Tap(run, "RecycleCarBtn");
    run.FramesUntil([&] { return run.ui().IsTappable("GoBtn"); }, 120);
    run.Begin("market: buy scene entry");
    Tap(run, "GoBtn");
    run.Frames(1);
    run.FramesUntil([] { return Loaded() && GameBuySceneManager::Instance &&
                                GameBuySceneManager::Instance->GameUsedCarItems.size() >= GameBuySceneManager::CarCount; },
                    1200);
    run.Frames(120);

    run.Begin("market: car inspection");
    GameBuySceneManager* scene = GameBuySceneManager::Instance.Get();
    if (scene && scene->GameUsedCarItems.size() > 1 && scene->GameUsedCarItems[1])
        // The middle of the car's body, where a finger presses it.
        TapWorld(run, scene->MainCam.Get(), scene->GameUsedCarItems[1]->transform()->TransformPoint({0.5f, 1.0f, 0.0f}));
    run.Frames(60);
    Tap(run, "FreeBtn");
    run.Frames(360);

    // A car found broken is not offered; the next one is checked with a video and bought.
    if (!run.ui().IsTappable("SelectYesBtn")) {
        run.Begin("market: next car, video check");
        Tap(run, "RightBtn");
        run.Frames(60);
        Tap(run, "ECDBtnRv");
        run.Frames(480);
    }
    run.Begin("market: purchase");
    Tap(run, "SelectYesBtn");
    run.Frames(1);
    run.FramesUntil([] { return GameManager::CurSceneIndex == static_cast<int>(SceneId::Repair); }, 600);
    Settle(run, 240);
}

// Back on the lot with cars on sale on every open port but the first empty one: their sales run out, then
// the first empty port's sell list opens over three repaired cars.
void PlayLot(FrameRun& run) {
    for (int i = 0; i < 3; ++i) bench::BoughtCar("1001000");
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    int listPort = -1;
    for (auto& [index, port] : ports) {
        if (port.State() != CarSellPort::Empty) continue;
        if (listPort < 0)
            listPort = index;
        else
            bench::PutOnSale(port, 900 + index, engine::Clock::Now().AddHours(1));
    }
    run.Begin("lot: return with cars on sale");
    EnterScene(run, SceneId::CarsSell);
    Settle(run, 60);

    run.Begin("lot: sales running out");
    double seconds = 1.0;
    for (auto& [index, port] : ports)
        if (port.State() == CarSellPort::OnSale) {
            port.SetTimer(engine::Clock::Now().AddSeconds(seconds));
            seconds += 0.5;
        }
    run.Frames(60 * static_cast<int>(seconds + 2.0));

    run.Begin("lot: sell list");
    GameCarsSellManager* lot = GameCarsSellManager::Instance.Get();
    if (lot && listPort >= 0 && static_cast<size_t>(listPort) < lot->gameCarPortBdTags.size() &&
        lot->gameCarPortBdTags[static_cast<size_t>(listPort)])
        TapWorld(run, lot->m_camera.Get(), lot->gameCarPortBdTags[static_cast<size_t>(listPort)]->transform()->position());
    else
        Fail("no empty port for the sell list");
    run.Frames(120);
    if (run.ui().IsTappable("CloseBtn")) run.ui().Tap("CloseBtn");
    run.Frames(60);

    // Opened from inside a frame, as its button does, so the popup's making is timed too; its items are
    // made a row a frame.
    run.Begin("lot: collection book, first opening");
    engine::Runtime::Current().PostToMainThread([] { JubDialogManager::CreateNewDialog(GamePictorialPopup::PrefabPath); });
    if (!run.FramesUntil([] { return GamePictorialPopup::Instance.Get() != nullptr; }, 60)) Fail("the book did not open");
    run.Frames(90);
    if (run.ui().IsTappable("CloseBtn")) run.ui().Tap("CloseBtn");
    run.Frames(60);
}

// Five rented cars driving on the open rent-out screen over the lot, paid every 20 s, their save requests
// served: every slot open (the video slot for a day, the popularity ones by the stored amount).
void PlayRentals(FrameRun& run) {
    const float popularity = JubKeys::GetCurrency("Popularity");
    JubKeys::SetCurrency("Popularity", 6000);
    GameData& data = GameData::Instance();
    for (const auto& [id, slot] : data.AllRentSlotDic) {
        if (slot->LockType == 1) slot->SetUnlockTime(engine::Clock::Now().AddHours(24));
        auto car = bench::BoughtCar("1008000");
        slot->SetInUseCar(std::to_string(car->BuyCarNum));
        car->SetRentState(1, slot->Id);
    }
    if (GameCarRentControl::Instance) GameCarRentControl::Instance->ShouldRefresh = true;
    run.Begin("rentals: opening the screen");
    engine::Runtime::Current().PostToMainThread([] { JubDialogManager::CreateNewDialog(GameCarRentOutPopup::PrefabPath); });
    run.Frames(30);
    run.Begin("rentals: five cars driving on the open screen");
    run.Frames(60 * 45);
    engine::Runtime::Current().PostToMainThread([] {
        if (GameCarRentOutPopup::Instance) GameCarRentOutPopup::Instance->ClosePopup();
    });
    run.Frames(60);
    for (const auto& [id, slot] : data.AllRentSlotDic) {
        if (auto car = GameCarRentControl::OwnedCar(slot->InUseCar())) car->SetRentState(0, "");
        slot->SetInUseCar("");
    }
    JubKeys::SetCurrency("Popularity", popularity);
}

// Three refitted cars on show (the showroom draws their panels; its 3D models are off in the game); the
// showroom is entered and the player looks along its ports.
void PlayShowroom(FrameRun& run) {
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    for (size_t k = 0; k < std::min<size_t>(3, ports.size()); ++k) {
        auto car = bench::BoughtCar("1008000");
        car->IsRefit = true;
        ports[static_cast<int>(k)]->SetState(1);
        ports[static_cast<int>(k)]->SetCarKey(std::to_string(car->BuyCarNum));
    }
    run.Begin("showroom: entering");
    EnterScene(run, SceneId::CarsPort);
    Settle(run, 120);
    run.Begin("showroom: switching ports");
    for (const char* button : {"RightBtn", "RightBtn", "LeftBtn"}) {
        // Taps wait for the camera's move to the port to end (input is off while it flies).
        run.FramesUntil([&] { return run.ui().IsTappable(button); }, 300);
        Tap(run, button);
        run.Frames(90);
    }
}

// The car details of an owned car from the showroom: the popup and its rig made, the model built and
// popped in, then the player turns the car with a drag.
void PlayCarDetails(FrameRun& run) {
    auto car = bench::BoughtCar("1002000");
    run.Begin("car details: opening to the model shown");
    GameShowCarMsgPopup* popup = nullptr;
    engine::Runtime::Current().PostToMainThread([car, &popup] {
        popup = JubDialogManager::CreatePopup<GameShowCarMsgPopup>(GameShowCarMsgPopup::PrefabPath);
        if (popup) popup->SelfCar = car;
    });
    run.Frames(1);
    engine::Ref<GameShowCarMsgPopup> details(popup);
    if (!run.FramesUntil([&] { return details && details->CarShown(); }, 600))
        std::fprintf(stderr, "frames: the car details never showed their car\n");
    run.Frames(30);
    run.Begin("car details: a drag");
    if (!run.ui().DragFrom("GameShowCarMsgPopup/Content/OpePanel", {240, 40}, 0.5f))
        std::fprintf(stderr, "frames: car details: %s\n", run.ui().last().c_str());
    run.Frames(30);
    Tap(run, "GameShowCarMsgPopup/Content/CarMsgUIParent/CloseBtn");
    run.Frames(30);
}

// Thirty owned cars, half still to repair, each with its picture cached on disk: the all-cars list opens,
// is pulled up, filtered by a grade and back, and goes down.
void PlayAllCars(FrameRun& run) {
    engine::Texture2D picture(GameCarScreenImage::IconSize, GameCarScreenImage::IconSize);
    picture.Fill(engine::Color32(90, 120, 200, 255));
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    const char* types[] = {"1001000", "1002000", "1008000"};
    for (int i = 0; GameData::Instance().SaveData->AllCarDic.size() < 30; ++i) {
        auto car = i % 2 ? bench::BoughtCar(types[i % 3], {OpeType::Bubble}) : bench::BoughtCar(types[i % 3]);
        engine::Files::WriteAtomic(GameCarScreenImage::CarScreenImage(*car), png);
    }
    run.Begin("all cars: opening with 30 cars");
    engine::Runtime::Current().PostToMainThread([] { JubDialogManager::CreateNewDialog(GameAllCarsPopup::PrefabPath); });
    run.Frames(60);
    run.Begin("all cars: pulled up and filtered");
    for (const char* button : {"BtnMoveTop", "BtnB", "BtnAll", "BtnClose"}) {
        Tap(run, button);
        run.Frames(40);
    }
    if (run.ui().IsTappable("GameAllCarsPopup/Content/BottomBar/BarItems/CloseBtn"))
        run.ui().Tap("GameAllCarsPopup/Content/BottomBar/BarItems/CloseBtn");
    run.Frames(40);
}

bool RefitSettled() {
    auto* s = GameRefitUiControl::Instance.Get();
    return s && s->UiShowed && Loaded() && !s->CameraTurning();
}

// The refit screen for an owned car, and two part previews: a hood, then a wing, each turning the camera.
void PlayRefit(FrameRun& run) {
    auto car = bench::BoughtCar("1008000");
    run.Begin("refit: entering");
    engine::Runtime::Current().PostToMainThread([car] {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 1;
        GameManager::EnterScene(SceneId::Repair);
    });
    run.Frames(1);
    if (!run.FramesUntil(RefitSettled, 1800)) Fail("the refit screen never settled");
    run.Frames(60);

    run.Begin("refit: part preview");
    for (const auto& [group, id] : {std::pair{1, "10003"}, std::pair{2, "20003"}}) {
        const auto part = GameData::Instance().PartDataAllDic.get(id);
        engine::Runtime::Current().PostToMainThread([group, part] {
            JubEvents::RefitSelectCateAc.Raise(group);
            JubEvents::RefitSelectItemAc.Raise(part);
        });
        run.Frames(1);
        run.FramesUntil(RefitSettled, 300);
        run.Frames(30);
    }
    engine::Runtime::Current().PostToMainThread([] { GameRepairRoomManager::CurSceneType = 0; });
}

// The buyer-orders screen over the lot with fifty finished cars: the open screen, an order's page listing
// all fifty with four requirement rows each, and the bid dial's knob dragged round.
void PlayBuyerOrders(FrameRun& run) {
    EnterScene(run, SceneId::CarsSell);
    Settle(run, 60);
    ClosePopups(run);
    for (int i = 0; i < 50; ++i) bench::BoughtCar(i % 2 ? "1001000" : "1004000");
    // The top car of the page: the first finished one owned.
    std::shared_ptr<CarData> first;
    for (const auto& [key, car] : GameData::Instance().SaveData->AllCarDic)
        if (car && car->IsClear() && car->RentState == 0) {
            first = car;
            break;
        }
    run.Begin("orders: the open screen");
    engine::Runtime::Current().PostToMainThread([] { JubDialogManager::CreateNewDialog(GameCarSellSystemPopup::PrefabPath); });
    run.FramesUntil([&] { return run.ui().IsTappable("Order_0/SelectBtn"); }, 120);
    run.Frames(120);

    run.Begin("orders: an order's page, 50 cars");
    Tap(run, "Order_0/SelectBtn");
    run.Frames(30);

    run.Begin("orders: bid panel opening");
    Tap(run, ("SellCar_" + std::to_string(first->BuyCarNum) + "/SellPriceBtn").c_str());
    run.Frames(10);

    run.Begin("orders: knob drag");
    const glm::vec2 centre = run.ui().CenterOf("CarPriceSystem/Dial");
    const glm::vec2 knob = run.ui().CenterOf("Dial/OpePanel");
    const glm::vec2 arm = knob - centre;
    std::vector<glm::vec2> path;
    for (int i = 0; i <= 90; ++i) {
        const float a = std::atan2(arm.y, arm.x) - glm::radians(static_cast<float>(i) * 2.0f);
        path.push_back(centre + glm::length(arm) * glm::vec2(std::cos(a), std::sin(a)));
    }
    run.ui().Drag(path, 1.5f);
    run.Frames(30);
}

// The phone: three orders arrive, the list opens, a chat starts with its reward preview and is left. Played
// past the tutorial, where the lot shows the phone's button.
void PlayPhone(FrameRun& run) {
    run.Begin("back to the lot");
    EnterScene(run, SceneId::CarsSell);
    Settle(run, 120);
    ClosePopups(run);
    run.Begin("phone list");
    engine::Runtime::Current().PostToMainThread([] {
        for (const char* group : {"R_Fix_wash", "R_Fix_car", "S_Old_Jatta"}) ComDialogPopup::AddMessage(group);
    });
    run.Frames(1);
    Tap(run, "MessageBtn");
    run.Frames(120);
    run.Begin("phone chat start");
    Tap(run, "ViewBtn");
    run.Frames(240);
    if (run.ui().Tap("DialogBackBtn") && run.FramesUntil([&] { return run.ui().IsTappable("YesBtn"); }, 120))
        run.ui().Tap("YesBtn");
    run.Frames(60);
}

// A story chat whose car is shown turning (its picture drawn again at every angle): the lines come in
// over the turning car until its check list waits for the player, the car turns on, the picture viewer is
// opened and the car turned with a drag, then the order is refused and the customer's last lines come in
// over the turning car. Played from the phone's list.
void PlayTurningChat(FrameRun& run) {
    constexpr const char* kGroup = "S_Fix_Jesko";
    // The story list holds two; the repair visit's chats may fill it, so they are ended first.
    engine::Runtime::Current().PostToMainThread([kGroup] {
        if (ComDialogPopup* phone = ComDialogPopup::Instance.Get()) {
            std::vector<ComDialogMessageItem*> stories;
            for (const auto& entry : phone->MessageItemList)
                if (entry && entry->SelfMessage && entry->SelfMessage->IsStoryGroup()) stories.push_back(entry.Get());
            for (ComDialogMessageItem* entry : stories) phone->DeleteMessageItem(entry);
        } else {
            std::erase_if(GameData::Instance().MessageItemList, [](const auto& m) { return m && m->IsStoryGroup(); });
            GameData::Instance().SaveMessages();
        }
        ComDialogPopup::AddMessage(kGroup);
    });
    run.Frames(2);
    if (!ComDialogPopup::Instance) {
        Tap(run, "MessageBtn");
        run.Frames(120);
    }
    const engine::GameObject* view = nullptr;
    if (ComDialogPopup* phone = ComDialogPopup::Instance.Get())
        for (const auto& entry : phone->MessageItemList)
            if (entry && entry->SelfMessage && entry->SelfMessage->DialogGroup == kGroup) view = entry->ViewBtn.Get();
    run.Begin("phone: turning car chat");
    if (!view) {
        Fail("no entry for %s", kGroup);
        return;
    }
    if (!run.ui().Tap(view)) Fail("%s", run.ui().last().c_str());
    if (!run.FramesUntil([&] { return run.ui().IsTappable("ConDialogSelectItem_2"); }, 60 * 20))
        Fail("the check list's options never came");
    run.Frames(300);

    run.Begin("phone: turning car in the viewer, dragged");
    Tap(run, "ImageBtn");
    run.Frames(60);
    if (!run.ui().DragFrom("ComDialogTexturePopup/Content/OpeCtrl", {300, 0}, 1.0f))
        Fail("%s", run.ui().last().c_str());
    run.Frames(60);
    Tap(run, "ComDialogTexturePopup/Content/OpeCtrl");
    run.Frames(60);

    run.Begin("phone: turning car chat, refused");
    Tap(run, "ConDialogSelectItem_2");
    run.Frames(60 * 8);
    for (const auto& m : GameData::Instance().MessageItemList)
        if (m && m->DialogGroup == kGroup) Fail("the order was not refused");
}

// The component gallery with everything moving: the phone tilting side to side and turning, the list
// stepping, the typewriter typing, the timed effect and the haptic presets replayed, over the spinner,
// the drifting background and the particle replay that run on their own.
void PlayGallery(FrameRun& run) {
    engine::Runtime::Current().PostToMainThread([] { JubDialogManager::CreateNewDialog(ComponentGalleryPanel::PrefabPath); });
    run.Frames(1);
    run.FramesUntil([] { return ComponentGalleryPanel::Instance && ComponentGalleryPanel::Instance->handleBackEvent; }, 120);
    run.Begin("gallery: effects running");
    const char* buttons[] = {"NextBtn", "MoreBtn", "EffectBtn", "SoftBtn", "PatternBtn", "ParasBtn", "PrevBtn", "MoreBtn"};
    engine::GyroSample sample;
    for (int i = 0; i < 720; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        sample.gravity = {0.8f * std::sin(t * 2.0f), -1.0f, 0.3f * std::cos(t * 1.3f)};
        sample.rotationRate = {0.0f, 30.0f * std::sin(t * 3.0f), 0.0f};
        engine::Input::SetGyro(sample);
        if (i % 30 == 0)
            Tap(run, buttons[(i / 30) % (sizeof(buttons) / sizeof(buttons[0]))]);
        else
            run.Frames(1);
    }
    engine::Runtime::Current().PostToMainThread([] {
        if (ComponentGalleryPanel::Instance) ComponentGalleryPanel::Instance->ClosePopup();
    });
    run.Frames(60);
}

// Over the lot: the car check's opening (it shows the car's picture) and a stretch of its scan, then the ad
// widgets' panel with the developer adapter answering its banner and feed ad.
void PlaySidePopups(FrameRun& run) {
    auto car = bench::BoughtCar("1002000", {OpeType::Bubble, OpeType::Water, OpeType::Rust, OpeType::Scratch,
                                            OpeType::SheetMetal, OpeType::AddOil});
    run.Begin("car check: opening");
    engine::Runtime::Current().PostToMainThread([car] {
        RepairSidePopups::Register();
        if (auto* p = JubDialogManager::CreatePopup<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath)) p->SelfCar = car;
    });
    run.Frames(30);
    run.Begin("car check: scan");
    run.Frames(600);
    engine::Runtime::Current().PostToMainThread([] {
        for (auto* p : engine::FindObjectsOfType<GameCarCheckPopup>()) engine::Destroy(p->gameObject());
    });
    run.Frames(2);
    run.Begin("ad widgets: banner and feed");
    engine::Runtime::Current().PostToMainThread([] {
        DevAdsAdapter::Install();
        JubDialogManager::CreateNewDialog(PlatformTemplates::AdWidgetsPanelPath);
    });
    run.Frames(240);
    if (run.ui().IsTappable("CloseBtn")) run.ui().Tap("CloseBtn");
    run.Frames(60);
}

// The market-level map opened over the current scene, building the first level's offers (21 cars of the
// shipped car-space table) in its opening frame; then the market-level scene's load with those cars' models,
// and a car changed for stamina, which drives off and rolls in.
constexpr double kMapOpeningBudgetMs = 5.0;

void PlayMarketLevel(FrameRun& run) {
    Settle(run, 30);
    run.Begin("market level: map opening");
    run.Budget(kMapOpeningBudgetMs);
    engine::Runtime::Current().PostToMainThread(
        [] { JubDialogManager::CreatePopup<GameCurLevelPopup>(GameCurLevelPopup::PrefabPath); });
    run.Frames(60);
    Tap(run, "CloseBtn");
    run.Frames(30);

    run.Begin("market level: scene");
    EnterScene(run, MarketLevelScene);
    run.FramesUntil([] { return Loaded() && GameSelectCarManager::Instance && GameSelectCarManager::Instance->SetUpDone(); },
                    1200);
    // The shipped table keeps the first two spaces locked; the third holds a car.
    Tap(run, "CarSpace_3/SelectCarSpaceBtn");
    run.Frames(180);
    run.Begin("market level: car change and roll-in");
    Tap(run, "VitBtn_Change");
    run.Frames(300);
}

// ---- The repair room played through ----

ComOpeBase* RepairTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    ComOpeBase* tool = room ? room->CurOpeBase.Get() : nullptr;
    return tool && !tool->PendingDestroy() ? tool : nullptr;
}

glm::vec2 Flat(const glm::vec3& p) {
    return {p.x, p.y};
}

// The finger circles the tool's ring on screen, 5 degrees a move, with one move to spare.
bool TurnRing(FrameRun& run, float sense) {
    engine::GameObject* ring = engine::UiQuery::Find("CoverProgressBar");
    const auto centre =
        ring && ring->activeInHierarchy() ? engine::UiQuery::ScreenCenter(ring) : std::nullopt;
    if (!centre) return false;
    std::vector<glm::vec2> path;
    const int steps = 3 * 72 + 1;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(sense * 5.0f * static_cast<float>(i));
        path.push_back(*centre + 150.0f * glm::vec2(std::cos(a), std::sin(a)));
    }
    run.ui().Drag(path, static_cast<float>(steps) / 60.0f);
    return true;
}

// The gesture the running tool's step asks for, as the player makes it; false while the tool is moving on
// by itself (the camera flying, a part sliding) and there is nothing to do but watch.
bool PlayToolStep(FrameRun& run, ComOpeBase& tool) {
    const glm::vec2 anywhere{400, 400};
    if (auto* paint = dynamic_cast<ComOpePaintBase*>(&tool)) {
        if (OpePaintSweep::Running() != paint) return false;
        OpePaintSweep::Run(*paint, 1.0f, [&run](int frames) { run.Frames(frames); });
        return true;
    }
    if (auto* pour = dynamic_cast<ComOpeBasePour*>(&tool)) {
        if (auto* cap = dynamic_cast<ComOpeBaseAddOil*>(pour); cap && cap->Turning())
            return TurnRing(run, cap->TurningCcw() ? 1.0f : -1.0f);
        if (!pour->MiniGameCanvas || pour->MiniGameCanvas->alpha() < 1.0f) return false;
        // Held 1.3 s, the level comes to rest inside the green band; it rises on for a while after.
        run.ui().Hold(anywhere, 1.3f);
        run.Frames(180);
        return true;
    }
    if (auto* battery = dynamic_cast<ComOpeBaseAddElectricity*>(&tool)) {
        if (battery->CurStep == 0) {
            const glm::vec2 lift(0.0f, battery->OffsetScreenY);
            for (int i = 1; i <= 2; ++i) {
                if (battery->ClipOn(i)) continue;
                const auto& clip = i == 1 ? battery->ClipTrans_1 : battery->ClipTrans_2;
                const auto& terminal = i == 1 ? battery->ToClip_1 : battery->ToClip_2;
                run.ui().Drag(Flat(battery->ScreenPoint(clip.Get())),
                              Flat(battery->ScreenPoint(terminal.Get())) - lift, 0.5f);
                return true;
            }
            return false;
        }
        if (battery->CurStep < 2) return false;
        return run.ui()
            .HoldOn(battery->CurPercent < 0.5f ? ComOpeBaseAddElectricity::LeftBtn
                                               : ComOpeBaseAddElectricity::RightBtn,
                    1.2f)
            .ok;
    }
    if (auto* air = dynamic_cast<ComOpeBaseChangeAirChip*>(&tool)) {
        if (air->CurStep == 0) {
            run.ui().TapAt(Flat(air->LidScreenPoint()));
            return true;
        }
        if (air->MovableFilter() < 0) return false;
        run.ui().Drag(Flat(air->FilterScreenPoint()), Flat(air->MarkScreenPoint()), 1.0f);
        return true;
    }
    if (auto* filter = dynamic_cast<ComOpeBaseChangeOilChip*>(&tool)) {
        if (filter->CurStep != 0 && filter->CurStep != 2) return false;
        return TurnRing(run, filter->CurStep == 0 ? 1.0f : -1.0f);
    }
    if (auto* bumper = dynamic_cast<ComOpeBaseChangeBumper*>(&tool)) {
        if (bumper->CurStep == 0 && bumper->UseNewLogic) {
            // The hammer brought over the bumper and held there swings on its own.
            const glm::vec2 target = Flat(bumper->HammerFingerTarget());
            run.ui().Drag(target - glm::vec2(8, 0), target + glm::vec2(8, 0), 4.0f);
            return true;
        }
        if (bumper->CurStep != 2) return false;
        run.ui().Drag(Flat(bumper->BumperScreenPoint()), Flat(bumper->SeatScreenPoint()), 1.0f);
        return true;
    }
    if (auto* wheel = dynamic_cast<ComOpeBaseChangeWheel*>(&tool)) {
        if (wheel->CurStep != 0 && wheel->CurStep != 2) return false;
        run.ui().Hold(anywhere, 0.6f);
        return true;
    }
    if (auto* dent = dynamic_cast<ComOpeBaseSheetMatel*>(&tool)) {
        if (dent->CurStep != 0) return false;
        const glm::vec2 from = dent->PullerScreenPoint();
        run.ui().Drag(from, from + glm::vec2(0, -300), 1.2f);
        return true;
    }
    if (dynamic_cast<ComOpeBaseIgnition*>(&tool)) {
        // The key turns on a hold of the start button released inside the band; a hold past it waits for
        // the needle's fall, when input is back.
        MiniGameEngineStartPopup* start = engine::FindObjectOfType<MiniGameEngineStartPopup>();
        if (!start || !start->handleBackEvent || start->Success ||
            !run.ui().IsTappable(MiniGameEngineStartPopup::StartBtnName))
            return false;
        return run.ui().HoldOn(MiniGameEngineStartPopup::StartBtnName, 3.5f).ok;
    }
    return false;
}

// A fuel car with all fourteen operations, bought and taken into the repair room from the lot: the room's
// load and the drive-in, each tool from its start to the next one's (the tool's start, its steps and the
// camera's moves), the celebration, the fly-by and the evaluation, and the way back to the lot.
void PlayRepairRoom(FrameRun& run) {
    EnterScene(run, SceneId::CarsSell);
    Settle(run, 60);
    ClosePopups(run);
    const std::vector<OpeType> opes = {
        OpeType::AddOil,        OpeType::GlassWater,    OpeType::AntiFreeze,   OpeType::AddElectricity,
        OpeType::ChangeAirChip, OpeType::ChangeOilChip, OpeType::ChangeBumper, OpeType::ChangeWheel,
        OpeType::Ignition,      OpeType::Bubble,        OpeType::Water,        OpeType::SheetMetal,
        OpeType::Rust,          OpeType::Scratch};
    auto car = bench::BoughtCar("1009000", opes);
    run.Begin("repair: entering");
    engine::Runtime::Current().PostToMainThread([car] {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
    });
    run.Frames(1);
    auto inTools = [] {
        return Loaded() && GameRepairRoomManager::Instance &&
               std::string(GameRepairRoomManager::Instance->Phase()) == "tools";
    };
    if (!run.FramesUntil(inTools, 1800)) {
        Fail("the repair never reached its tools");
        return;
    }

    // Each operation's stretch runs from the frame its index comes up to the next one's.
    const size_t count = opes.size();
    for (size_t i = 0; i < count; ++i) {
        run.Begin(std::string("repair: ") + OpeTypeName(opes[i]));
        auto room = [] { return GameRepairRoomManager::Instance.Get(); };
        int frames = 0;
        while (room() && room()->CurOpeIndex == static_cast<int>(i) &&
               std::string(room()->Phase()) == "tools") {
            if (++frames > 60 * 120) {
                Fail("%s was never finished", OpeTypeName(opes[i]).c_str());
                return;
            }
            ComOpeBase* tool = RepairTool();
            if (tool && tool->SelfOpe && tool->SelfOpe->Type == opes[i] && PlayToolStep(run, *tool))
                run.Frames(10);
            else
                run.Frames(1);
        }
        if (!room()) {
            Fail("the room closed during %s", OpeTypeName(opes[i]).c_str());
            return;
        }
    }

    for (const auto& ope : car->AllOpeList)
        if (!ope->IsFinished) Fail("%s was left unfinished", OpeTypeName(ope->Type).c_str());

    run.Begin("repair: finish, fly-by and evaluation");
    if (!run.FramesUntil([&] { return run.ui().IsTappable(GameEvaluatePopup::EndRepairBtn); }, 60 * 40)) {
        Fail("the evaluation never offered its end button");
        return;
    }
    run.Frames(60 * 3);
    run.Begin("repair: back to the lot");
    Tap(run, GameEvaluatePopup::EndRepairBtn);
    run.Frames(1);
    if (!run.FramesUntil(
            [] { return Loaded() && GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell); },
            1800))
        Fail("the lot never came back");
    run.Frames(60);
}

// A second game, set up as a player past the tutorial with money to spend (the developer aids' setters,
// before the start button as a script does).
std::vector<Stretch> PlayAfterTutorial() {
    FrameRun run;
    run.Begin("after tutorial: start-up", true);
    run.FramesUntil(LoadingShown, 600);
    run.FramesUntil([&] { return run.ui().IsTappable(GameLoadingPopup::StartBtn); }, 1200);
    GameData::CurFtueStep.Set(100000);
    JubKeys::SetCurrency("Gold", 500000);
    JubKeys::SetCurrency("Popularity", 2000);
    Tap(run, GameLoadingPopup::StartBtn);
    if (!run.FramesUntil(Loaded, 1200)) Fail("the second game's load never ended");
    ClosePopups(run);
    PlayMarket(run);
    PlayLot(run);
    PlayRentals(run);
    PlayShowroom(run);
    PlayCarDetails(run);
    PlayAllCars(run);
    EnterScene(run, SceneId::CarsSell);
    Settle(run, 60);
    PlaySidePopups(run);
    PlayRefit(run);
    PlayRepairRoom(run);
    PlayMarketLevel(run);
    PlayGallery(run);
    PlayPhone(run);
    PlayTurningChat(run);
    PlayBuyerOrders(run);
    return run.stretches();
}

void ReportStretch(benchmark::State& state, const Stretch& s) {
    size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(s.framesMs[i % s.framesMs.size()] / 1000.0);
        ++i;
    }
    state.counters["worst_ms"] = s.Worst();
    state.counters["median_ms"] = s.Median();
    state.counters["budget_ms"] = s.budgetMs;
    state.counters["worst_wall_ms"] = s.worstWallMs;
    state.counters["over_budget"] = static_cast<double>(
        std::count_if(s.framesMs.begin(), s.framesMs.end(), [&](double ms) { return ms >= s.budgetMs; }));
}

// Every frame of a stretch in order, those above half a millisecond of work by their figure.
void PrintFrames(const Stretch& s) {
    std::fprintf(stderr, "%s:", s.name.c_str());
    for (double ms : s.framesMs) {
        if (ms > 0.5)
            std::fprintf(stderr, " %.2f", ms);
        else
            std::fprintf(stderr, " .");
    }
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    std::vector<Stretch> stretches = PlayOnce();
    for (Stretch& s : PlayAfterTutorial()) stretches.push_back(std::move(s));
    if (std::getenv("BREVALTO_FRAMES"))
        for (const Stretch& s : stretches) PrintFrames(s);
    for (const Stretch& s : stretches) {
        if (s.framesMs.empty() || Failed(s.name)) continue;
        benchmark::RegisterBenchmark(("BM_Frames/" + s.name).c_str(),
                                     [s](benchmark::State& state) { ReportStretch(state, s); })
            ->UseManualTime()
            ->Iterations(static_cast<int64_t>(s.framesMs.size()))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& f : g_failures) std::fprintf(stderr, "bench_frames: not played, so not reported: %s\n", f.c_str());
    return g_failures.empty() ? 0 : 1;
}
