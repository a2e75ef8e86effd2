#pragma once

#include "collection/closeup/CharaUpWindow.h"
#include "engine/widgets/Label.h"

namespace Ovlo {

class IVideoAdReceiver;

struct CharaUpMessageWindowPara : CharaUpWindowPara {
    static constexpr CharaState State = CharaState::Message;

    CharaUpMessageWindowPara() = default;
    CharaUpMessageWindowPara(int charaId, Item bonus, BoolParameterDel callback, bool isAds)
        : CharaUpWindowPara(charaId), Bonus(bonus), CallbackOnClose(callback), IsVideoAds(isAds) {}

    Item Bonus;
    /// Learns, once the window has closed, whether the video was watched to its end.
    BoolParameterDel CallbackOnClose;
    /// Whether to offer a video after the bonus.
    bool IsVideoAds = false;
};

class CharaUpMessageWindowView : public CharaUpWindowView {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

protected:
    void OnMoveCharaEnd() override { SetActiveMessage(true); }

private:
    Ref<Label> m_Message;

    OVLO_DESCRIBE(CharaUpMessageWindowView, (CharaUpWindowView), m_Message)
};

/// A visitor says its message and gives its bonus. It may then offer a video, for which it does
/// both a second time.
class CharaUpMessageWindow
    : public Window<CharaUpMessageWindowView, CharaUpMessageWindowPara, CharaUpWindow> {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnDisplayCharaAniEnd() override;
    void OnCloseAniEnd() override;

private:
    void EndCharaAnimation();
    void OnBonusShown();
    void OfferVideo();
    void ViewVideoAds();
    void OnVideoClosed(bool isWatched);

    bool IsViewVideoAds = false;
    Ref<IVideoAdReceiver> videoAdReceiver;
    Subscription tapMarkDelay;

    OVLO_DESCRIBE(CharaUpMessageWindow, (WindowBase))
};

}  // namespace Ovlo
