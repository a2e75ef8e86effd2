#pragma once

#include <string>

#include "ui/WindowBase.h"

namespace Ovlo {

/// Names a short effect of the pool, and carries what that effect shows.
struct UIEffectParameter {
    virtual ~UIEffectParameter() = default;
    virtual std::string EffectName() const { return "UIEffectBase"; }

    NoParameterDel CallbackOnAniEnd;
};

/// Base of the effects that `ShowEffectWindow` shows. An effect calls `OnAniEnd` when it is over.
class UIEffectBase : public Component {
public:
    virtual void Init(const UIEffectParameter* para);
    virtual void OnAniStart() = 0;
    virtual void OnAniEnd() { m_CallbackOnEniEnd(); }

private:
    NoParameterDel m_CallbackOnEniEnd;
};

struct ShowEffecWindowPara : WindowParameter {
    explicit ShowEffecWindowPara(std::shared_ptr<UIEffectParameter> p = nullptr)
        : Parameter(std::move(p)) {}

    std::shared_ptr<UIEffectParameter> Parameter;
};

class ShowEffectWindowView : public WindowViewBase {
    OVLO_DESCRIBE(ShowEffectWindowView, (WindowViewBase))
};

/// Borrows one effect from the pool, plays it and closes; without the effect it closes at once.
class ShowEffectWindow : public Window<ShowEffectWindowView, ShowEffecWindowPara> {
protected:
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;
    void OnCloseBeforeAni() override;

private:
    Ref<GameObject> m_Content;
    Ref<UIEffectBase> m_Effect;

    OVLO_DESCRIBE(ShowEffectWindow, (WindowBase), m_Content)
};

}  // namespace Ovlo
