#include "debug/overlays/OverlayHosts.h"

#include "debug/InspectorField.h"
#include "debug/overlays/VisualTest.h"
#include "engine/core/Time.h"
#include "engine/device/Display.h"
#include "engine/device/Memory.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"

namespace Ovlo {

const RegisterComponents<DTools, WWTester, NativeMemoryProfiler> registered;

namespace {

constexpr GuiStyle BUTTON_STYLE{20, Colors::White, {0.15f, 0.3f, 0.55f, 0.9f}};
constexpr GuiStyle LABEL_STYLE{18, Colors::White, {0, 0, 0, 0.7f}};

bool IsOnPhone() {
    return Helper::GetAndroidVersion() != 0;
}

bool IsInTestMode() {
    return !InspectorField::Values || InspectorField::Values->IsInTestMode;
}

float Megabytes(std::size_t bytes) {
    return float(bytes) * 0.000001f;
}

}  // namespace

void DTools::OnCreated() {
    ShowMessage::rect = ShowMessage_Rect;
    InspectorField::Instance()->Init();
}

void DTools::OnUpdate() {
    if (!IsInTestMode()) {
        return SetEnabled(false);
    }
    if (IsOpenTest) {
        ShowMessage::style = ShowMessage_GUIStyle;
        ShowMessage::Tick();
        showFPS.Tick();
        if (VisualTest::IsCollecting()) {
            VisualTest::Tick();
        }
    }
    const bool isHurried = Input::KeyHeld(Key::KeypadEnter) || Input::KeyHeld(Key::RightControl) ||
                           Input::KeyHeld(Key::LeftControl);
    Time::SetTimeScale(isHurried ? AccelerationMultiple : NormalSpeed);
}

void DTools::OnGUI(Gui& gui) {
    if (IsInTestMode() && IsOpenTest) {
        VisualTest::DrawGizmos(gui);
        ShowMessage::DrawGUI(gui, ShowMessageY);
    }
}

void DTools::OnDestroyedEvent() {
    ShowMessage::ClearAll();
    VisualTest::ClearAll();
}

void WWTester::OnCreated() {
    if (Instance) {
        return Owner().Destroy();
    }
    Instance = this;
    World::Get().MakePersistent(Owner());
    ShowMessage::IsActive = !IsOnPhone();
}

void WWTester::OnStarted() {
    ShowMessage::IntervalSize = messageIntervalSize;
    ShowMessage::ClearTime = clearTime;
    ShowMessage::style = messageStyle;
    ShowMessage::rect = messageRect;
}

int NativeMemoryProfiler::getAndroidUsedMemoryKBSize() {
    return IsOnPhone() ? int(MemoryCounters::Read().resident / 1024) : 0;
}

void NativeMemoryProfiler::OnGUI(Gui& gui) {
    if (!IsInTestMode()) {
        return;
    }
    if (gui.Button({0, 150, 150, 40}, "Show Memory", BUTTON_STYLE)) {
        if (const float kilobytes = float(getAndroidUsedMemoryKBSize()); IsOnPhone()) {
            android_Memory = Format("\n\n {0}KB  {1}MB", kilobytes, kilobytes / 1024);
        }
        isShow = !isShow;
    }
    if (isShow) {
        const float width = Display::Get().Size().x - 300;
        gui.Box({10, 205, width, 350}, Report(), LABEL_STYLE);
        gui.Box({10, 170, width, 40}, "MemoryStatus:", LABEL_STYLE);
    }
}

std::string NativeMemoryProfiler::Report() const {
    const MemoryCounters memory = MemoryCounters::Read();
    return Format(
        "Total MemoryUsage : {0}Mb \nMemoryUsage:{1}Mb \nReservedUnused:{2}Mb \n"
        "AllocatedHeap:{3}Mb \nUsedHeap:{4}Mb{5}",
        Megabytes(memory.reserved), Megabytes(memory.allocated),
        Megabytes(memory.reserved - memory.allocated), Megabytes(memory.heap),
        Megabytes(memory.heapInUse), android_Memory);
}

}  // namespace Ovlo
