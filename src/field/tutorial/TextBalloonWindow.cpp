/*
 * Lays out a text balloon from a command and keeps it at a scene object if the command names one.
 * The window hands its command to the view's SetUp before the opening animation, and the view
 * places the frame, words and pictures and sets up the tap area. Taps on the button and on the
 * click area end in the same listener. Each late update then moves the layout to follow the named
 * object.
 */
#include "field/tutorial/TextBalloonWindow.h"

#include "content/IconLoadUtility.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "foundation/Singleton.h"

namespace Ovlo {

const RegisterComponents<TextBalloonWindow, TextBalloonWindowView> registered;

namespace {

/// From the middle of the click area to the finger's pivot.
const Vec2 FINGER_OFFSET{-255, -80};

void LoadPicture(Ref<Image> image, const std::string& path) {
    RoutineHost::Instance()->StartRoutine(IconLoadUtility::SetTutorialImage(image, path));
}

void Place(const Graphic& graphic, Vec2 pos, Vec2 size) {
    graphic.Owner().anchoredPosition = pos;
    graphic.Owner().SetSize(size);
}

}  // namespace

void TextBalloonWindowView::OnOpenBeforAni(WindowParameter&) {
    // The listener is looked up at the moment of the tap, so one assigned after opening still gets
    // it.
    buttonTap->OnClick.AddListener([this] { OnTapListener(); });
    imageClickArea->OnClickListener = [this](const PointerEvent&) { OnTapListener(); };
}

void TextBalloonWindowView::SetUp(const TextWindowCommandParam& command) {
    Place(*imageWindow, command.frameImageParam.imagePos, command.frameImageParam.size);
    FrameImageChanged(command.frameImageParam.path);
    textMessage->text = command.textParam.message;
    textMessage->Owner().anchoredPosition = command.textParam.pos;
    for (const TextWindowCommandImageParam& image : command.imageParam) {
        CreateImage(image.path, image.imagePos);
    }
    EnableButtonChanged(command.isButton);

    const TutorialClick& click = command.click;
    Place(*imageClickArea, click.pos, click.size);
    ClickBarrierChanged(click.isTouchEnable);
    FingerEnable(click.isTouchEnable);
    // For a click area at (300, 200) the finger goes to (45, 120).
    FingerPosition(Vec2(click.pos) + FINGER_OFFSET);
    // An empty name leaves origin as it was, and OnLateUpdate moves nothing while origin is unset.
    if (!command.origin.empty()) {
        origin = World::Get().ActiveScene().FindDescendant(command.origin);
    }
}

void TextBalloonWindowView::OnLateUpdate() {
    if (origin) {
        const Vec2 onScreen = LocalToScreen(*origin).origin;
        // The way leads through screen space because the object and the layout may have different
        // parents: the inverse of the parent's transform turns the screen point into the layout's
        // local position.
        layout->SetLocalPosition(LocalToScreen(*layout->Parent()).Inverse() * onScreen);
    }
}

void TextBalloonWindowView::FrameImageChanged(const std::string& path) {
    imageWindow->SetEnabled(!path.empty());
    if (!path.empty()) {
        LoadPicture(imageWindow, path);
    }
}

void TextBalloonWindowView::CreateImage(const std::string& path, Vec2 pos) {
    const Ref<Image> image = imageEmpty->Owner().Clone(root)->GetComponent<Image>();
    image->Owner().anchoredPosition = pos;
    LoadPicture(image, path);
    if (image->sprite) {
        image->SetNativeSize();
    }
}

void TextBalloonWindowView::EnableButtonChanged(bool on) {
    buttonTap->SetActive(on);
    tapMark->SetActive(on);
}

void TextBalloonWindowView::ClickBarrierChanged(bool enable) {
    imageClickArea->OnEventBarrier(enable);
    spotlight->SetActive(enable);
}

void TextBalloonWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    View().SetUp(Para().command);
}

}  // namespace Ovlo
