/*
 * Opens, finds and closes windows by name, and runs what lies over them: the black fade, the
 * loading icon and the input barriers. `Open` and `OpenInTurn` go through `LoadWindow`, which
 * makes a window from its template and puts it on the canvas it asks for. The list
 * `nowOpenWindows` is the shared state that the checks for duplicates, the lookups and the back
 * button read. Windows set aside form a stack, from which `OpenStanByWindow` takes the latest.
 * `Init` comes before all this, as it collects the canvases and overlays.
 */
#include "ui/BaseUIManager.h"

#include <algorithm>
#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/Canvas.h"
#include "foundation/AutoTimer.h"
#include "foundation/Helper.h"
#include "ui/UiHooks.h"
#include "ui/WindowBase.h"
#include "ui/widgets/NoGraphic.h"

namespace Ovlo {

const RegisterComponents<BaseUIManager> registered;

namespace {

const std::string WINDOW_PATH = "UI/";

/// Resources ignore case, but a window's name is its class's, exactly.
Template LoadTemplate(std::string_view name) {
    const Template found = Resources::Load<Template>(WINDOW_PATH + std::string(name));
    return found.Name() == name ? found : Template();
}

}  // namespace

void BaseUIManager::Init() {
    instance = this;
    nowOpenWindows.clear();
    waitingWindows.clear();
    isOpenStandByWindow = false;
    SetupCanvasList();

    const Ref<GameObject> front = CanvasDic(UICanvas::Front);
    forbidAllUIInput = Helper::FindChild<NoGraphicTouchListener>(front, "ForbidAllUIInput");
    // This barrier is switched through `OnEventBarrier` and starts open. The graphic one below
    // keeps its barrier on, and is switched by activating its object.
    forbidAllUIInput->OnEventBarrier(false);
    forbidGraphicAllUIInput = Helper::FindChild(front, "ForbidGraphicAllUIInput");
    forbidGraphicAllUIInput->GetComponent<NoGraphicTouchListener>()->OnEventBarrier(true);
    loading = Helper::FindChild(front, "Loading");
    cinemascape = Helper::FindChild(front, "cinemascope");

    // Windows that already lie beneath this object are not in the list emptied above, so they are
    // destroyed rather than taken over.
    for (const Ref<WindowBase>& leftOver : Owner().GetComponentsInChildren<WindowBase>()) {
        leftOver->Owner().Destroy();
    }
    for (const std::string& name : windowTemplates) {
        windowTemplateDic.try_emplace(name, LoadTemplate(name));
    }
}

void BaseUIManager::SetupCanvasList() {
    std::vector<Ref<Canvas>> canvases;
    panels.clear();
    // The order of the names sets the index in both lists, so a canvas and its panel share one.
    for (const char* name :
         {"BackCanvas", "MiddleCanvas", "FrontCanvas", "HeaderCanvas", "FooterCanvas"}) {
        canvases.push_back(Helper::FindChild<Canvas>(Ref(&Owner()), name));
        panels.push_back(canvases.back()->Owner().FindChild("Panel"));
    }
    UiHooks::settingCanvas(canvases, panels);
}

void BaseUIManager::ClearAll() {
    windowTemplates.clear();
    windowTemplateDic.clear();
    windowStandBy.clear();
    waitingWindows.clear();
    // The list is emptied before the first window goes, so a call that comes back here during the
    // destruction finds no half-destroyed windows and cannot disturb the loop.
    for (const Ref<WindowBase>& window : std::exchange(nowOpenWindows, {})) {
        if (window) {
            window->Owner().Destroy();
        }
    }
}

Routine BaseUIManager::PrepareWindowCache() {
    co_return;
}

bool BaseUIManager::IsTaken(std::string_view name) const {
    return std::ranges::any_of(nowOpenWindows, [&](const Ref<WindowBase>& window) {
        // A window that may be open several times never blocks its name.
        return window->WindowName() == name && !window->IsCanOpenMultiple;
    });
}

Ref<WindowBase> BaseUIManager::Open(std::string_view name, std::shared_ptr<WindowParameter> p) {
    const Ref<WindowBase> window = IsTaken(name) ? nullptr : LoadWindow(name);
    // Null stands alike for a name that is taken, a window that could not be loaded, and one that
    // declined to open.
    if (!window || !window->OpenWindow(std::move(p))) {
        return {};
    }
    return window;
}

void BaseUIManager::OpenInTurn(std::string_view name, std::shared_ptr<WindowParameter> p) {
    // A request also queues behind an earlier one of the same name, even if the name is free by
    // now, which keeps them in the order they were made.
    const bool isWaiting = std::ranges::any_of(
        waitingWindows, [&](const auto& waiting) { return waiting.first == name; });
    if (isWaiting || IsTaken(name)) {
        waitingWindows.emplace_back(name, std::move(p));
        return;
    }
    Open(name, std::move(p));
}

void BaseUIManager::OpenWaitingWindows() {
    // An opening may close windows, and so come back here.
    for (;;) {
        // The search starts from the front each round, as an opening can change both lists. A
        // request whose name is taken does not hold up a different one behind it.
        const auto next = std::ranges::find_if(
            waitingWindows, [&](const auto& waiting) { return !IsTaken(waiting.first); });
        if (next == waitingWindows.end()) {
            return;
        }
        auto [name, p] = std::move(*next);
        // Taken off the list before `Open`, since a nested call would otherwise find the same
        // request again, and could leave `next` invalid.
        waitingWindows.erase(next);
        Open(name, std::move(p));
    }
}

Ref<WindowBase> BaseUIManager::LoadWindow(std::string_view name) {
    auto entry = windowTemplateDic.find(name);
    if (entry == windowTemplateDic.end()) {
        // A failed load is kept too, as an empty template, so that name is not looked for again
        // while the entry stands.
        entry = windowTemplateDic.emplace(name, LoadTemplate(name)).first;
    }
    if (!entry->second || IsDestroyed()) {
        return {};
    }
    // Which canvas the window wants is known only once it exists, so it starts on the middle one
    // and moves below.
    const Ref<GameObject> object = entry->second.Instantiate(CanvasDic(UICanvas::Middle));
    const Ref<WindowBase> window = object->GetComponent<WindowBase>();
    if (!window) {
        object->DestroyImmediate();
        return {};
    }
    object->SetParent(CanvasDic(window->ParentCanvas));
    if (window->ParentCanvas == UICanvas::Front) {
        // The newcomer would otherwise lie above the overlays on the front canvas.
        RaiseOverlays();
    }
    object->SetOffsets({0, 0}, {0, 0});
    object->scale = Vec2(1);
    object->rotation = 0;
    return window;
}

void BaseUIManager::RaiseOverlays() {
    const Ref<GameObject> cover = fadeImage ? &fadeImage->Owner() : nullptr;
    const Ref<GameObject> barrier = forbidAllUIInput->Owner();
    // Each goes to the end in turn, so the last one listed finishes on top.
    for (const Ref<GameObject>& overlay : {cover, loading, barrier, cinemascape}) {
        if (overlay) {
            overlay->SetAsLastSibling();
        }
    }
}

Ref<WindowBase> BaseUIManager::GetWindow(std::string_view name) const {
    const auto found = std::ranges::find_if(nowOpenWindows, [&](const Ref<WindowBase>& window) {
        return window->WindowName() == name;
    });
    return found == nowOpenWindows.end() ? nullptr : *found;
}

void BaseUIManager::CloseEach(std::string_view name, bool toStandBy) {
    // Walks a copy, because closing a window can take it off the list through `RemoveWindow`. The
    // check for null covers a window that an earlier closing has destroyed.
    for (const Ref<WindowBase>& window : std::vector(nowOpenWindows)) {
        if (window && window->WindowName() == name) {
            toStandBy ? window->CloseWindowAndSetStandBy() : window->CloseWindow();
        }
    }
}

void BaseUIManager::RemoveWindow(Ref<WindowBase> window) {
    std::erase(nowOpenWindows, window);
}

void BaseUIManager::ActionOnBackButon() {
    if (!nowOpenWindows.empty()) {
        nowOpenWindows.back()->OnDeviceBackButton();
    }
}

void BaseUIManager::FadeIn(NoParameterDel onOver) {
    // It is the black cover that fades in, from alpha 0 to 1, and hides the scene. With no cover,
    // or when it is black already, the callback runs at once, so the caller's next step still
    // happens.
    if (!fadeImage || IsBlack()) {
        return onOver();
    }
    StartFade(0, 1, [this, onOver] {
        fadeImage->color = Colors::Black;
        onOver();
    });
}

void BaseUIManager::FadeOut(NoParameterDel onOver) {
    if (!fadeImage) {
        return onOver();
    }
    StartFade(1, 0, [this, onOver] {
        onOver();
        fadeImage->SetActive(false);
    });
}

void BaseUIManager::StartFade(float fromAlpha, float toAlpha, NoParameterDel onEnd) {
    const Ref<AutoTimer> timer = AutoTimer::Instance();
    // The timer is a separate object that may outlast this one, so its callbacks hold a `Ref` and
    // do nothing once the manager is gone.
    const auto show = [self = Ref(this), fromAlpha, toAlpha](float progress) {
        if (self) {
            self->fadeImage->color = Colors::Black.WithAlpha(Lerp(fromAlpha, toAlpha, progress));
        }
    };
    fadeImage->SetActive(true);
    // Sets the starting alpha now, without waiting for the timer's first update.
    show(0);
    isInFade = true;
    // Drops the former fade's timer, so that two do not drive the same colour.
    timer->DeleteMethod(autoTimerID);
    autoTimerID = timer->AddUpdate(fadeTime, show, [self = Ref(this), onEnd] {
        if (self) {
            // A fade that the callback starts is still running afterwards.
            const int ending = self->autoTimerID;
            onEnd();
            // If timer 7 ends and the callback starts timer 8, the ids differ and the flag stays
            // set. If it starts none, both are 7 and the flag clears.
            self->isInFade = self->autoTimerID != ending;
        }
    });
}

void BaseUIManager::Black() {
    if (fadeImage) {
        fadeImage->SetActive(true);
        fadeImage->color = Colors::Black;
    }
}

void BaseUIManager::ForbidAllPlayerUIInput(bool isForbidden) {
    if (forbidAllUIInput) {
        forbidAllUIInput->OnEventBarrier(isForbidden);
    }
}

bool BaseUIManager::IsInputForbidden() const {
    return forbidAllUIInput && forbidAllUIInput->raycastTarget;
}

void BaseUIManager::ForbidGraphicAllPlayerUIInput(bool isForbidden) {
    if (forbidGraphicAllUIInput) {
        forbidGraphicAllUIInput->SetActive(isForbidden);
    }
}

void BaseUIManager::ShowLoadingIcon(bool isShown) {
    if (loading) {
        loading->SetActive(isShown);
    }
}

void BaseUIManager::SetStandByWindow(Ref<GameObject> window) {
    if (window) {
        windowStandBy.push_back(window);
    }
}

void BaseUIManager::OpenStanByWindow(bool isForceCutAni) {
    // Reading the flag also clears it, so one request brings back at most one window.
    if (!std::exchange(isOpenStandByWindow, false)) {
        return;
    }
    const Ref<WindowBase> window = GetStanbyWindow();
    // Removed even when the window turns out to be gone, so a dead entry does not stay on top of
    // the stack.
    ClearTopStandByWindow();
    if (!window) {
        return;
    }
    AddWindow(window);
    if (isForceCutAni) {
        window->ForceCutAni();
    }
    window->ReopenWindow();
}

Ref<WindowBase> BaseUIManager::GetStanbyWindow() const {
    // The stack holds objects that may have been destroyed meanwhile, which counts as having none.
    if (windowStandBy.empty() || !windowStandBy.back()) {
        return {};
    }
    return windowStandBy.back()->GetComponent<WindowBase>();
}

void BaseUIManager::ClearStandByWindow() {
    Log::Info("ClearStandByWindow");
    for (const Ref<GameObject>& window : std::exchange(windowStandBy, {})) {
        if (window) {
            window->Destroy();
        }
    }
}

void BaseUIManager::ClearTopStandByWindow() {
    if (!windowStandBy.empty()) {
        // Only the entry goes. The object lives on, unlike in `ClearStandByWindow`, because
        // `OpenStanByWindow` is about to show it again.
        windowStandBy.pop_back();
    }
}

Ref<Camera> BaseUIManager::GetUICamera(UICanvas) const {
    // The same camera is returned whichever canvas is asked for.
    return Helper::FindChild<Camera>(Ref(&Owner()), "UICamera");
}

void WindowShortMake::Menu() {
    if (const Ref<BaseUIManager> manager = BaseUIManager::Instance()) {
        manager->Open("MenuWindow");
    }
}

}  // namespace Ovlo
