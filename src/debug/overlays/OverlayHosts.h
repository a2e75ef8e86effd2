#pragma once

#include "debug/overlays/ShowMessage.h"

namespace Ovlo {

/// The main host of the overlays: the messages, the frame rate and the gizmo shapes. While Control
/// or the keypad's Enter is held, it speeds the game up.
class DTools : public GuiLayer {
public:
    static void OnDestroyedEvent();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnGUI(Gui& gui) override;

private:
    bool IsOpenTest = true;
    GuiStyle ShowMessage_GUIStyle;
    GuiRect ShowMessage_Rect{0, 0, 800, 52};
    ShowFPS showFPS;
    float AccelerationMultiple = 5;
    float NormalSpeed = 1;
    float ShowMessageY = 0;

    OVLO_DESCRIBE(DTools, (Component), IsOpenTest, ShowMessage_GUIStyle, ShowMessage_Rect,
                  AccelerationMultiple, NormalSpeed, ShowMessageY)
};

/// A plainer host, of the messages alone. It outlives scenes, and on a phone switches them off.
class WWTester : public GuiLayer {
public:
    static inline Ref<WWTester> Instance;

    static bool IsShowMapScollBar() { return Instance && Instance->isShowMapScollBar; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override { ShowMessage::Tick(); }
    void OnGUI(Gui& gui) override { ShowMessage::DrawGUI(gui, messageStartY); }

private:
    GuiStyle messageStyle;
    GuiRect messageRect;
    float messageIntervalSize = 0;
    float messageStartY = 0;
    float clearTime = 1;
    bool isShowMapScollBar = true;

    OVLO_DESCRIBE(WWTester, (Component), messageStyle, messageRect, messageIntervalSize,
                  messageStartY, clearTime, isShowMapScollBar)
};

/// A button that shows and hides the memory counters.
class NativeMemoryProfiler : public GuiLayer {
public:
    /// What the phone's system says of the process; 0 anywhere else.
    static int getAndroidUsedMemoryKBSize();

protected:
    void OnGUI(Gui& gui) override;

private:
    std::string Report() const;

    bool isShow = false;
    std::string android_Memory;

    OVLO_DESCRIBE(NativeMemoryProfiler, (Component))
};

}  // namespace Ovlo
