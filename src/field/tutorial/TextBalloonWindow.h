#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "field/tutorial/NoGraphicTutorialTouchSender.h"
#include "field/tutorial/TextWindowCommandParam.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct TextBalloonWindowPara : WindowParameter {
    explicit TextBalloonWindowPara(TextWindowCommandParam command = {})
        : command(std::move(command)) {}

    TextWindowCommandParam command;
};

class TextBalloonWindowView : public WindowViewBase {
public:
    /// The button or the click area has been tapped.
    NoParameterDel OnTapListener;

    void OnOpenBeforAni(WindowParameter& p) override;
    void SetUp(const TextWindowCommandParam& command);

protected:
    void OnLateUpdate() override;

private:
    void FrameImageChanged(const std::string& path);
    void CreateImage(const std::string& path, Vec2 pos);
    void EnableButtonChanged(bool on);
    void ClickBarrierChanged(bool enable);
    void FingerEnable(bool on) { imageFinger->SetActive(on); }
    void FingerPosition(Vec2 pos) { imageFinger->anchoredPosition = pos; }

    Ref<ButtonExtension> buttonTap;
    Ref<Label> textMessage;
    Ref<Image> imageWindow;
    /// What the extra pictures are copied from.
    Ref<Image> imageEmpty;
    Ref<GameObject> imageFinger;
    Ref<NoGraphicTutorialTouchSender> imageClickArea;
    /// The parent of the extra pictures.
    Ref<GameObject> root;
    Ref<GameObject> tapMark;
    /// Dims all but the click area.
    Ref<GameObject> spotlight;
    /// Holds all that a command places, and stays over the command's `origin`.
    Ref<GameObject> layout;
    Ref<GameObject> origin;

    OVLO_DESCRIBE(TextBalloonWindowView, (WindowViewBase), buttonTap, textMessage, imageWindow,
                  imageEmpty, imageFinger, imageClickArea, root, tapMark, spotlight, layout)
};

/// One text of the tutorial. It blocks the whole screen, and waits either for a tap anywhere or for
/// one on the thing that its finger points at. Closing it is the script's business.
class TextBalloonWindow : public Window<TextBalloonWindowView, TextBalloonWindowPara> {
public:
    void OnTapListener(NoParameterDel del) { View().OnTapListener = std::move(del); }

protected:
    void OnOpenBeforeAni(WindowParameter& p) override;

    OVLO_DESCRIBE(TextBalloonWindow, (WindowBase))
};

}  // namespace Ovlo
