#pragma once

#include <map>

#include "engine/graphics/Sprite.h"
#include "engine/web/HtmlPage.h"
#include "engine/web/WebFetch.h"
#include "engine/widgets/ScrollRect.h"

namespace Ovlo {

/// Shows web pages as widgets in a scroll view, and follows their links. It runs no scripts: a link
/// that asks for a new window stands for a page's message. A page that cannot be fetched changes
/// nothing.
class WebView : public Component, public IPointerClickHandler {
public:
    using Listener = Callback<void(const std::string&)>;

    /// `onLoaded` is told the address of each page that is shown.
    void Init(Listener onMessage, Listener onLoaded);
    /// In screen pixels from the screen's edges.
    void SetMargins(int left, int top, int right, int bottom);
    /// Sent only to the host of the address `site`.
    void AddCustomHeader(const std::string& site, std::string name, std::string value);
    void SetVisibility(bool isVisible) { scrollView->SetActive(isVisible); }

    void LoadURL(std::string url);
    bool CanGoBack() const { return history.size() > 1; }
    void GoBack();

    void OnPointerClick(const PointerEvent& event) override;
    void OnLateUpdate() override;

private:
    /// The page takes that place in the history, and those after it are forgotten.
    void Navigate(std::string url, std::size_t place);
    Routine Load(std::string url, std::size_t place);
    Routine LoadPictures();
    Vec2 PictureSize(const std::string& source);
    /// Lays the page out beside the frames where they follow the real time, since a long page
    /// takes longer than a frame; the page before stays until it is done.
    Routine Show();
    void ShowPieces();
    void AddWidget(const HtmlPage::Piece& piece);
    /// Only the widgets near what the view shows take part in the frames, so that a long page
    /// costs a frame no more than a short one.
    void ShowWidgetsNearView();

    Ref<ScrollRect> scrollView;
    Listener onMessage;
    Listener onLoaded;
    PrivateHeaders secrets;
    std::vector<std::string> history;
    RoutineHandle loading;
    std::string html;
    HtmlPage page;
    /// Each widget, with the top and bottom of its piece of the page.
    struct Widget {
        Ref<GameObject> object;
        float top = 0;
        float bottom = 0;
    };
    std::vector<Widget> widgets;
    /// The top of the part of the page that was shown, when the widgets were last chosen.
    float chosenAt = -1;
    /// By the address that the page wrote; null until it has arrived.
    std::map<std::string, Sprite> pictures;
    /// The same addresses, as the page first asks for them.
    std::vector<std::string> pictureOrder;

    OVLO_DESCRIBE(WebView, (Component), scrollView)
};

}  // namespace Ovlo
