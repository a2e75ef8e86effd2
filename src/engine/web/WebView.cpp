#include "engine/web/WebView.h"

#include <atomic>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Workers.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Font.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Label.h"

namespace Ovlo {

namespace {

const RegisterComponents<WebView> registered;

constexpr std::size_t MOST_PICTURES = 32;
/// Pictures fetched at once, as downloads are, so that few bodies are in memory together.
constexpr std::size_t PICTURES_AT_ONCE = 4;
/// What the pictures that a page keeps may take between them, beside the pages that the display
/// decodes from them: a hundred times the game's own pages' pictures, and a quarter of what the
/// most pictures at their largest would hold.
constexpr std::size_t PICTURE_BYTES = std::size_t(32) << 20;

/// What a character that the page's text does not have measures, such as one that a style makes.
constexpr char32_t MISSING = U'\uFFFD';
/// What the entities that pages use most write, measured before they are met.
constexpr char32_t ENTITY_CHARACTERS[] = {U'&', U'<', U'>', U'"', U'\'', U'\u00A0', U'\u00A9'};

/// A layout on a thread of its own.
struct LayOutJob {
    std::map<std::string, Vec2> known;
    std::unordered_map<char32_t, float> advances;
    /// The pictures that the page asked for, in turn.
    std::vector<std::string> asked;
    /// Characters that the page's text does not hold, such as those that entities write.
    std::set<char32_t> missed;
    HtmlPage page;
    std::atomic<bool> isDone = false;

    void Run(const std::string& html, Vec2 size) {
        const auto pictureSize = [this](const std::string& source) {
            asked.push_back(source);
            const auto found = known.find(source);
            return found == known.end() ? Vec2(0) : found->second;
        };
        const auto advance = [this](char32_t character) {
            const auto found = advances.find(character);
            if (found != advances.end()) {
                return found->second;
            }
            missed.insert(character);
            return advances.at(MISSING);
        };
        page = HtmlPage::LayOut(html, size, pictureSize, advance);
        isDone = true;
    }
};

/// The picture is decoded once, when it is drawn; its header tells the page how much room it takes.
Sprite ToSprite(std::optional<std::string> png) {
    const std::optional<Bitmap::Size> size = png ? Bitmap::PngSize(*png) : std::nullopt;
    if (!size) {
        return nullptr;
    }
    const auto picture = std::make_shared<Picture>();
    picture->size = Vec2(size->width, size->height);
    const auto bytes = std::make_shared<const std::string>(std::move(*png));
    picture->texture = std::make_shared<Texture>([bytes] { return *bytes; }, 1);
    return picture;
}

void SetText(Label& label, const HtmlPage::Piece& piece) {
    label.text = piece.content;
    label.size = label.minSize = piece.fontSize;
    label.color = piece.color;
    label.align = Align::Left;
    label.wrap = false;
    label.richText = false;
}

}  // namespace

void WebView::Init(Listener messageListener, Listener loadedListener) {
    onMessage = std::move(messageListener);
    onLoaded = std::move(loadedListener);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    const GameObject& parent = *Owner().Parent();
    const Affine fromScreen = LocalToScreen(parent).Inverse();
    const Rect room = parent.LocalRect();
    Owner().anchorMin = {0, 0};
    Owner().anchorMax = {1, 1};
    Owner().SetOffsets(fromScreen * Vec2(left, bottom) - room.min,
                       fromScreen * (Display::Get().Size() - Vec2(right, top)) - room.max);
}

void WebView::AddCustomHeader(const std::string& site, std::string name, std::string value) {
    secrets.push_back({Url::Origin(site), {std::move(name), std::move(value)}});
}

void WebView::LoadURL(std::string url) {
    const bool isReload = !history.empty() && history.back() == url;
    Navigate(std::move(url), history.size() - isReload);
}

void WebView::GoBack() {
    if (CanGoBack()) {
        Navigate(history[history.size() - 2], history.size() - 2);
    }
}

void WebView::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = LocalToScreen(*scrollView->content).Inverse() * event.position;
    const Rect sheet = scrollView->content->LocalRect();
    const HtmlPage::Link* link = page.LinkAt({point.x - sheet.min.x, sheet.max.y - point.y});
    if (!link || link->href.starts_with('#')) {
        return;
    }
    const std::string target = Url::Resolve(history.back(), link->href);
    if (link->isExternal || Url::Origin(target).empty()) {
        return onMessage(target);
    }
    LoadURL(target);
}

void WebView::Navigate(std::string url, std::size_t place) {
    loading.Stop();
    loading = StartRoutine(Load(std::move(url), place));
}

Routine WebView::Load(std::string url, std::size_t place) {
    WebFetch fetch(url, secrets);
    co_await WaitUntil([&] { return fetch.Advance(); });
    if (!fetch.Body()) {
        co_return;
    }
    html = *fetch.Body();
    pictures.clear();
    pictureOrder.clear();
    co_await Show();
    // Only now is the page on the screen, so only now do its links lead from its address.
    history.resize(place);
    history.push_back(fetch.Address());
    scrollView->SetVerticalNormalizedPosition(1);
    onLoaded(fetch.Address());
    if (!pictures.empty()) {
        co_await LoadPictures();
        co_await Show();
    }
}

// The pictures are fetched a few at a time in the page's order, and each body goes into its picture
// once those before it have. The first that passes the page's share is left out, and so is every
// one after it: the page shows the pictures that come first on it, whichever arrive first.
Routine WebView::LoadPictures() {
    std::deque<WebFetch> fetches;
    std::size_t held = 0;
    for (std::size_t settled = 0; settled < pictureOrder.size();) {
        while (settled + fetches.size() < pictureOrder.size() &&
               fetches.size() < PICTURES_AT_ONCE) {
            const std::string& source = pictureOrder[settled + fetches.size()];
            fetches.emplace_back(Url::Resolve(history.back(), source), secrets);
        }
        co_await WaitUntil([&] {
            for (WebFetch& fetch : fetches) {
                fetch.Advance();
            }
            return fetches.front().Advance();
        });
        for (; !fetches.empty() && fetches.front().Advance(); fetches.pop_front(), ++settled) {
            std::optional<std::string> body = fetches.front().TakeBody();
            const std::size_t bytes = body ? body->size() : 0;
            if (bytes > PICTURE_BYTES - held) {
                // None after it is shown either, so none is fetched.
                co_return;
            }
            held += bytes;
            pictures[pictureOrder[settled]] = ToSprite(std::move(body));
        }
    }
}

/// Also notes the picture as one to fetch.
Vec2 WebView::PictureSize(const std::string& source) {
    if (pictures.size() < MOST_PICTURES && pictures.try_emplace(source).second) {
        pictureOrder.push_back(source);
    }
    const auto found = pictures.find(source);
    return found != pictures.end() && found->second ? found->second->size : Vec2(0);
}

Routine WebView::Show() {
    const Vec2 size = scrollView->content->Parent()->Size();
    if (!Clock::Get().IsReal()) {
        page = HtmlPage::LayOut(html, size,
                                [this](const std::string& source) { return PictureSize(source); });
        co_return ShowPieces();
    }
    // The layout has its own copy of all it reads: the page, the sizes of the pictures that have
    // arrived and the advance of each character. A page that is left meanwhile lets it finish
    // alone, which the bound on a layout's cost keeps short; only the game's end waits for it.
    const auto job = std::make_shared<LayOutJob>();
    for (const auto& [source, picture] : pictures) {
        job->known.emplace(source, picture ? picture->size : Vec2(0));
    }
    for (const char32_t character : DecodeUtf8(html)) {
        if (!job->advances.contains(character)) {
            job->advances.emplace(character, Font::Get().Advance(character));
        }
    }
    for (const char32_t character : ENTITY_CHARACTERS) {
        job->advances.emplace(character, Font::Get().Advance(character));
    }
    job->advances.emplace(MISSING, Font::Get().Advance(MISSING));
    // A character that the page writes otherwise is measured once the layout has met it, and the
    // page is laid out again: a guess would set its lines apart from those that the driver sees.
    for (int pass = 0; pass < 2; ++pass) {
        job->isDone = false;
        job->missed.clear();
        job->asked.clear();
        Workers::Get().Run([job, html = html, size] { job->Run(html, size); });
        co_await WaitUntil([&] { return job->isDone.load(); });
        if (job->missed.empty()) {
            break;
        }
        for (const char32_t character : job->missed) {
            job->advances.emplace(character, Font::Get().Advance(character));
        }
    }
    page = std::move(job->page);
    for (const std::string& source : job->asked) {
        PictureSize(source);
    }
    ShowPieces();
}

void WebView::ShowPieces() {
    GameObject& sheet = *scrollView->content;
    for (const Ref<GameObject>& old : sheet.Children()) {
        old->Destroy();
    }
    widgets.clear();
    chosenAt = -1;
    sheet.SetSize({sheet.Size().x, page.height});
    for (const HtmlPage::Piece& piece : page.pieces) {
        AddWidget(piece);
    }
}

void WebView::AddWidget(const HtmlPage::Piece& piece) {
    using Kind = HtmlPage::Piece::Kind;
    if (piece.kind == Kind::Picture && PictureSize(piece.content) == Vec2(0)) {
        return;
    }
    GameObject& object =
        *GameObject::Create(std::string(EnumName(piece.kind)), scrollView->content);
    object.anchorMin = object.anchorMax = object.pivot = {0, 1};
    object.anchoredPosition = {piece.rect.min.x, -piece.rect.min.y};
    object.sizeDelta = piece.rect.Size();
    widgets.push_back({object, piece.rect.min.y, piece.rect.max.y});
    if (piece.kind == Kind::Text) {
        return SetText(*object.AddComponent<Label>(), piece);
    }
    const Ref<Image> image = object.AddComponent<Image>();
    image->color = piece.color;
    image->sprite = piece.kind == Kind::Picture ? pictures.at(piece.content) : nullptr;
}

void WebView::OnLateUpdate() {
    ShowWidgetsNearView();
}

void WebView::ShowWidgetsNearView() {
    const GameObject& sheet = *scrollView->content;
    const Rect view = sheet.Parent()->LocalRect();
    const Rect shown =
        Affine::From(sheet.LocalPosition(), 0, sheet.scale).Bounds(sheet.LocalRect());
    // From the page's top, as its pieces are measured.
    const float top = shown.max.y - view.max.y;
    if (top == chosenAt) {
        return;
    }
    chosenAt = top;
    // A view's height above and below, so that a fling of a frame finds its widgets there.
    const float height = view.Size().y;
    for (const Widget& widget : widgets) {
        if (!widget.object) {
            continue;
        }
        const bool isNear = widget.bottom >= top - height && widget.top <= top + 2 * height;
        // A line far from the view keeps its text, but not the text laid out.
        if (!isNear && widget.object->ActiveSelf()) {
            if (const Ref<Label> label = widget.object->GetComponent<Label>()) {
                label->ForgetLayout();
            }
        }
        widget.object->SetActive(isNear);
    }
}

}  // namespace Ovlo
