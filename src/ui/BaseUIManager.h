#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "ui/WindowParameter.h"

namespace Ovlo {

class Camera;
class NoGraphicTouchListener;
class WindowBase;

/// From back to front they lie: Back, Middle, Header, Footer, Front.
enum class UICanvas { Back, Middle, Front, Header, Footer };
OVLO_DESCRIBE_ENUM(UICanvas, Back, Middle, Front, Header, Footer)

/// A scene's one window manager: its five canvases, the open windows in their order, the stand-by
/// stack of closed but kept ones, the black cover, the input barriers and the loading icon.
class BaseUIManager : public Component {
public:
    /// The manager that ran `Init` last.
    static Ref<BaseUIManager> Instance() { return instance; }

    virtual void Init();
    virtual void ClearAll();
    virtual Routine PrepareWindowCache();

    /// Empty when there is no such window, or one is open already and allows no second.
    Ref<WindowBase> Open(std::string_view name, std::shared_ptr<WindowParameter> p = nullptr);
    /// For what the player must see: when one of its class is open already and allows no second,
    /// it opens as soon as that one has closed, after those that waited before it.
    void OpenInTurn(std::string_view name, std::shared_ptr<WindowParameter> p);
    /// Opens those that waited for a window of their class to close. Every close calls it.
    void OpenWaitingWindows();
    Ref<WindowBase> LoadWindow(std::string_view name);
    /// The first open window of that name.
    Ref<WindowBase> GetWindow(std::string_view name) const;

    template <class T>
    Ref<T> Open(std::shared_ptr<WindowParameter> p = nullptr) {
        return Open(T::TYPE_NAME, std::move(p)).template As<T>();
    }
    template <class T>
    void OpenInTurn(std::shared_ptr<WindowParameter> p) {
        OpenInTurn(T::TYPE_NAME, std::move(p));
    }
    template <class T>
    Ref<T> GetWindow() const {
        return GetWindow(T::TYPE_NAME).template As<T>();
    }
    template <class T>
    void Close() {
        if (const Ref<T> window = GetWindow<T>()) {
            window->CloseWindow();
        }
    }
    template <class T>
    void CloseAll() {
        CloseEach(T::TYPE_NAME, false);
    }
    template <class T>
    void CloseStandbyAll(const NoParameterDel& callback = nullptr) {
        CloseEach(T::TYPE_NAME, true);
        callback();
    }

    /// The last is the top one.
    const std::vector<Ref<WindowBase>>& NowOpenWindows() const { return nowOpenWindows; }
    void AddWindow(Ref<WindowBase> window) { nowOpenWindows.push_back(window); }
    void RemoveWindow(Ref<WindowBase> window);
    void ActionOnBackButon();

    /// To black; under a cover that is already shown, `onOver` runs at once. A fade that a newer
    /// one replaces never calls back.
    void FadeIn(NoParameterDel onOver = nullptr);
    /// From black.
    void FadeOut(NoParameterDel onOver = nullptr);
    void Black();
    /// The cover is shown: black, or on its way there or back.
    bool IsBlack() const { return fadeImage && fadeImage->Owner().ActiveSelf(); }
    bool IsInFade() const { return isInFade; }

    /// One switch for everybody, not a counter: the end of any open or close turns it off.
    void ForbidAllPlayerUIInput(bool isForbidden);
    bool IsInputForbidden() const;
    void ForbidGraphicAllPlayerUIInput(bool isForbidden);
    void ShowLoadingIcon(bool isShown);
    bool LoadingActiveSelf() const { return loading && loading->ActiveSelf(); }

    void SetStandByWindow(Ref<GameObject> window);
    /// Lets the next close that destroys its window reopen the top of the stand-by stack.
    void SetActiveOpenStandByWindow() { isOpenStandByWindow = true; }
    void OpenStanByWindow(bool isForceCutAni);
    Ref<WindowBase> GetStanbyWindow() const;
    void ClearStandByWindow();
    /// Drops the top entry without destroying it.
    void ClearTopStandByWindow();

    /// The parent of a layer's windows.
    Ref<GameObject> CanvasDic(UICanvas layer) const { return panels.at(std::size_t(layer)); }
    Ref<Camera> GetUICamera(UICanvas layer) const;

    bool isOpenStandByWindow = true;

protected:
    void OnDestroyed() override { ClearAll(); }

private:
    void SetupCanvasList();
    bool IsTaken(std::string_view name) const;
    void CloseEach(std::string_view name, bool toStandBy);
    void RaiseOverlays();
    void StartFade(float fromAlpha, float toAlpha, NoParameterDel onEnd);

    static inline Ref<BaseUIManager> instance;

    OptionalRef<Image> fadeImage;
    float fadeTime = 2;
    /// The windows whose templates are read with the scene, by name.
    std::vector<std::string> windowTemplates;

    std::vector<Ref<WindowBase>> nowOpenWindows;
    /// Oldest first.
    std::vector<std::pair<std::string, std::shared_ptr<WindowParameter>>> waitingWindows;
    std::vector<Ref<GameObject>> panels;
    std::map<std::string, Template, std::less<>> windowTemplateDic;
    std::vector<Ref<GameObject>> windowStandBy;
    Ref<NoGraphicTouchListener> forbidAllUIInput;
    Ref<GameObject> forbidGraphicAllUIInput;
    Ref<GameObject> loading;
    Ref<GameObject> cinemascape;
    int autoTimerID = -1;
    bool isInFade = false;

    OVLO_DESCRIBE(BaseUIManager, (Component), fadeImage, fadeTime, windowTemplates)
};

namespace WindowShortMake {
void Menu();
}

}  // namespace Ovlo
