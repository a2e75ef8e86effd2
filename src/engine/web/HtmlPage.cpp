#include "engine/web/HtmlPage.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/text/Font.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLayout.h"
#include "engine/web/PageBudget.h"

namespace Ovlo {

namespace {

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Kana written with a space between its phrases, as the game's own lines are, reads best broken
/// only at those spaces and after its stops: "まちましょ" and "う。" on two lines do not. A phrase
/// longer than any is prose or a name, and keeps every break that the rules allow.
void KeepPhrasesWhole(std::u32string_view text, std::vector<bool>& mayBreak) {
    constexpr std::size_t LONGEST_PHRASE = 12;
    constexpr std::u32string_view STOPS = U"、。！？」）…";
    const auto isStop = [&](char32_t code) { return STOPS.find(code) != STOPS.npos; };
    if (std::ranges::none_of(text, IsBlank)) {
        return;
    }
    for (std::size_t first = 0; first < text.size();) {
        std::size_t end = first;
        while (end < text.size() && !IsBlank(text[end]) &&
               (end == first || !isStop(text[end - 1]))) {
            ++end;
        }
        if (end - first <= LONGEST_PHRASE) {
            std::fill(mayBreak.begin() + std::ptrdiff_t(std::min(first + 1, end)),
                      mayBreak.begin() + std::ptrdiff_t(end), false);
        }
        first = end < text.size() && IsBlank(text[end]) ? end + 1 : end;
    }
}

/// The same strict Japanese rules as the game's own labels.
std::vector<bool> BreaksOf(std::u32string_view text) {
    std::vector<bool> mayBreak = FindLineBreaks(text);
    KeepPhrasesWhole(text, mayBreak);
    return mayBreak;
}

/// Each text of a page, in the order in which the page has them, and how it is cut into words.
struct TextPlan {
    std::u32string text;
    std::vector<bool> mayBreak = {};
    /// Its first word goes on from the text before it, as "は" does after a coloured "おにぎり".
    bool isGlued = false;
    /// What goes on from its last word in the texts after it, up to where a line may begin.
    std::u32string tail = {};
};

/// Texts that run on into each other: those of a block between its breaks and pictures.
struct Run {
    std::u32string text;
    /// Each text's number, and where it begins.
    std::vector<std::pair<std::size_t, std::size_t>> parts;
};

namespace lh = litehtml;

constexpr int DEFAULT_FONT_SIZE = 30;
constexpr int LARGEST_FONT_SIZE = 200;
constexpr int UNDERLINE_WIDTH = 2;
/// Elements that show: far more than the game's own pages make, and a small part of a rights
/// notice.
constexpr int LONG_PAGE_ELEMENTS = 16'384;

constexpr const char* DEFAULT_STYLE = R"(
    head, script, style, title, meta, link { display: none }
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, tr, table, pre, blockquote,
    header, footer, main, section, article, nav { display: block }
    br { display: block }
    img { display: inline-block }
    li { display: list-item }
    body { margin: 16px; line-height: 1.5em }
    p, ul, ol, h1, h2, h3 { margin: 0.6em 0 }
    h1 { font-size: 1.4em }
    h2 { font-size: 1.2em }
    small { font-size: 0.8em }
    ul, ol { padding-left: 1.6em; list-style-type: disc }
    ol { list-style-type: decimal }
    hr { margin: 0.6em 0; border-top: 2px solid gray }
    a[href] { color: #8A623F; text-decoration: underline }
)";

/// Whether some block of the page has kana with spaces between its phrases, and text that runs on
/// across a tag, as "は" does after a coloured "おにぎり": only there can a phrase be split between
/// two elements, and only then is the page worth reading twice.
bool MayRunAcrossTags(std::string_view html) {
    static constexpr std::string_view BLOCKS[] = {
        "p",    "br",    "li",   "ul",         "ol",      "dl",      "dt",     "dd",     "div",
        "h1",   "h2",    "h3",   "h4",         "h5",      "h6",      "hr",     "tr",     "td",
        "th",   "table", "pre",  "blockquote", "section", "article", "header", "footer", "nav",
        "main", "body",  "html", "head",       "title",   "style",   "script", "img"};
    bool isSpaced = false;
    bool crosses = false;
    bool followsText = false;
    bool mayCross = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const unsigned char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            std::string_view tag = html.substr(i + 1, end == html.npos ? end : end - i - 1);
            tag.remove_prefix(tag.starts_with('/'));
            const std::string name = ToLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
            if (std::ranges::find(BLOCKS, name) != std::end(BLOCKS)) {
                if (isSpaced && crosses) {
                    return true;
                }
                isSpaced = crosses = mayCross = false;
            } else {
                mayCross = mayCross || followsText;
            }
            followsText = false;
            i = end == html.npos ? html.size() : end;
            continue;
        }
        const bool isBlank = c <= ' ';
        crosses = crosses || (mayCross && !isBlank);
        mayCross = false;
        // A space between two characters that are not ASCII, or an ideographic space.
        isSpaced = isSpaced || (c == ' ' && i > 0 && (unsigned char)html[i - 1] >= 0x80 &&
                                i + 1 < html.size() && (unsigned char)html[i + 1] >= 0x80);
        isSpaced = isSpaced || html.substr(i, 3) == "\u3000";
        followsText = !isBlank;
    }
    return isSpaced && crosses;
}

/// A page can ask for sizes whose sum no int holds.
int FarSide(std::int64_t start, int length, int inset = 0) {
    return int(std::clamp<std::int64_t>(start + length - inset, INT_MIN, INT_MAX));
}

Rect ToRect(const lh::position& box) {
    return {Vec2(box.x, box.y), Vec2(FarSide(box.x, box.width), FarSide(box.y, box.height))};
}

Color ToColor(lh::web_color color) {
    return Color{float(color.red), float(color.green), float(color.blue), float(color.alpha)} *
           (1 / 255.f);
}

/// litehtml breaks a line between any two texts, even inside a phrase. So a word that goes on from
/// the text before it takes no room and is drawn back over the end of the word it goes on from,
/// which takes room for both: the phrase moves to the next line whole.
constexpr char GLUED = '\x01';
/// Then the part of the phrase in the texts after the word, which it makes room for.
constexpr char TAIL = '\x02';
struct Word {
    bool isGlued = false;
    std::string_view shown;
    std::string_view tail;
};

Word ReadWord(std::string_view text) {
    Word word;
    word.isGlued = text.starts_with(GLUED);
    text.remove_prefix(word.isGlued);
    const std::size_t tail = text.find(TAIL);
    word.shown = text.substr(0, tail);
    word.tail = tail == text.npos ? "" : text.substr(tail + 1);
    return word;
}

/// What litehtml measures and draws with. It records the drawing as a page's pieces.
class Recorder final : public lh::document_container {
public:
    Recorder(HtmlPage& page, Vec2 viewSize, const HtmlPage::PictureSize& pictureSize,
             const HtmlPage::Advance& advance)
        : page(page), viewSize(viewSize), pictureSize(pictureSize), advance(advance) {}

    lh::uint_ptr create_font(const char*, int size, int, lh::font_style, unsigned decoration,
                             lh::font_metrics* metrics) override {
        size = std::clamp(size, 1, LARGEST_FONT_SIZE);
        metrics->height = size;
        metrics->descent = size / 8;
        metrics->ascent = size - metrics->descent;
        metrics->x_height = size / 2;
        fonts.push_back({float(size), (decoration & lh::font_decoration_underline) != 0});
        return fonts.size();
    }

    int text_width(const char* text, lh::uint_ptr font) override {
        const Word word = ReadWord(text);
        return word.isGlued ? 0 : Width(Advances(word.shown) + Advances(word.tail), font);
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string characters = DecodeUtf8(text);
        // Some text passes the first count, such as that which a style makes.
        characters.resize(PageBudget::WithinElements(characters, elementsLeft));
        if (characters.empty()) {
            return;
        }
        if (isSurveying) {
            // Whole, as a style sheet's text must stay.
            onWord(EncodeUtf8(characters).c_str());
            texts.push_back({std::move(characters)});
            return;
        }
        const TextPlan plan = TakePlan(std::move(characters));
        std::string word = plan.isGlued ? std::string(1, GLUED) : "";
        const auto endWord = [&](bool isLast) {
            if (word.size() > std::size_t(word.starts_with(GLUED))) {
                if (isLast && !plan.tail.empty()) {
                    word += TAIL + EncodeUtf8(plan.tail);
                }
                onWord(std::exchange(word, {}).c_str());
            }
        };
        // On a long page, as a rights notice is, a space goes with the word before it, and a run of
        // them is one: it halves what the page holds while laid out. A word that goes on from the
        // text before it keeps its width, which the word before it made room for.

        for (std::size_t i = 0; i < plan.text.size(); ++i) {
            const bool isBlank = plan.text[i] <= U' ';
            if (isLongPage && isBlank && i > 0 && plan.text[i - 1] <= U' ') {
                continue;
            }
            if (isLongPage && isBlank && !word.empty() && !word.starts_with(GLUED)) {
                word += ' ';
                endWord(false);
                continue;
            }
            if (isBlank || plan.mayBreak[i]) {
                endWord(false);
            }
            if (isBlank) {
                onSpace(" ");
            } else {
                word += EncodeUtf8(std::u32string_view(&plan.text[i], 1));
            }
        }
        endWord(true);
    }

    void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr font, lh::web_color color,
                   const lh::position& box) override {
        const Word word = ReadWord(text);
        const bool goesOn = word.isGlued && box.x == placedEnd;
        // Past a phrase too long for its line, litehtml begins the next line with the rest of it.
        // That rest is drawn on after the phrase's beginning, which overflows, as a plain one does.
        const bool isMoved = word.isGlued && !goesOn;
        placedEnd = isMoved ? INT_MIN : box.x + box.width;
        lh::position drawn = Drawn(word, font, box, goesOn);
        if (isMoved) {
            drawn.x = drawnEnd.x;
            drawn.y = drawnEnd.y - drawn.height;
        }
        drawnEnd = {drawn.x + drawn.width, drawn.y + drawn.height};
        // Elsewhere a word shows where litehtml placed it, which DrawnAt finds again.
        if (word.isGlued) {
            drawnAt.try_emplace({box.x, box.y, text}, drawn);
        }
        const Style style = FontOf(font);
        AddText({Kind::Text, ToRect(drawn), ToColor(color), std::string(word.shown), style.size});
        if (style.isUnderlined) {
            AddBox({drawn.x, FarSide(drawn.y, drawn.height), drawn.width, UNDERLINE_WIDTH}, color);
        }
    }

    /// Where a word placed at `box` shows.
    lh::position Drawn(const Word& word, lh::uint_ptr font, lh::position box, bool goesOn) const {
        if (goesOn) {
            box.x -= Width(Advances(word.shown) + Advances(word.tail), font);
        }
        box.width = Width(Advances(word.shown), font);
        return box;
    }

    /// The page's elements, with no more text than its budget.
    lh::document::ptr Read(const std::string& html, lh::context& context) {
        elementsLeft = PageBudget::MOST_ELEMENTS;
        const auto document = lh::document::createFromUTF8(html.c_str(), this, &context);
        if (document && document->root()) {
            KeepMadeTextWithinBudget(document->root());
        }
        return document;
    }

    /// Where the word `text` that litehtml placed at `box` shows.
    lh::position DrawnAt(const char* text, lh::uint_ptr font, const lh::position& box) const {
        const auto found = drawnAt.find({box.x, box.y, text});
        return found == drawnAt.end() ? Drawn(ReadWord(text), font, box, false) : found->second;
    }

    /// A first reading, of each text whole, finds which of them run on into each other.
    void Survey(const std::string& html, lh::context& context) {
        isSurveying = true;
        if (const auto document = Read(html, context); document && document->root()) {
            std::vector<Run> runs(1);
            std::size_t next = 0;
            if (FindRuns(document->root(), runs, next)) {
                PlanTexts(runs);
            }
        }
        isSurveying = false;
        fonts.clear();
    }

    void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
        const float size = float(marker.pos.height) * 1.5f;
        const Rect rect = Rect::Around(ToRect(marker.pos).Center(), Vec2(size));
        page.pieces.push_back({Kind::Text, rect, ToColor(marker.color), "●", size});
    }

    void draw_background(lh::uint_ptr, const lh::background_paint& paint) override {
        const lh::position view(0, 0, int(std::ceil(viewSize.x)), int(std::ceil(page.height)));
        AddBox(paint.is_root ? view : paint.clip_box, paint.color);
        if (!paint.image.empty()) {
            const lh::position box(paint.position_x, paint.position_y, paint.image_size.width,
                                   paint.image_size.height);
            page.pieces.push_back({Kind::Picture, ToRect(box), Colors::White, paint.image});
        }
    }

    void draw_borders(lh::uint_ptr, const lh::borders& edges, const lh::position& box,
                      bool) override {
        const auto& [left, top, right, bottom, radius] = edges;
        AddEdge({box.x, box.y, left.width, box.height}, left);
        AddEdge({box.x, box.y, box.width, top.width}, top);
        AddEdge({FarSide(box.x, box.width, right.width), box.y, right.width, box.height}, right);
        AddEdge({box.x, FarSide(box.y, box.height, bottom.width), box.width, bottom.width}, bottom);
    }

    void get_image_size(const char* source, const char*, lh::size& size) override {
        const Vec2 known = pictureSize(source);
        size.width = int(known.x);
        size.height = int(known.y);
    }

    void get_client_rect(lh::position& client) const override {
        client = {0, 0, int(viewSize.x), int(viewSize.y)};
    }

    void get_media_features(lh::media_features& media) const override {
        media.type = lh::media_type_screen;
        media.width = media.device_width = int(viewSize.x);
        media.height = media.device_height = int(viewSize.y);
    }

    int pt_to_px(int points) const override { return int(std::int64_t(points) * 4 / 3); }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    void delete_font(lh::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const lh::document::ptr&, const lh::element::ptr&) override {}
    void on_anchor_click(const char*, const lh::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, lh::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const lh::position&, const lh::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    lh::element::ptr create_element(const char*, const lh::string_map&,
                                    const lh::document::ptr&) override {
        return nullptr;
    }

private:
    using Kind = HtmlPage::Piece::Kind;

    /// A style makes its own text, as "content: attr(title)" does, after the page's text has been
    /// read. It has what the page's text leaves, and one that does not fit is left out whole.
    void KeepMadeTextWithinBudget(const lh::element::ptr& element) {
        for (std::size_t i = 0; i < element->get_children_count();) {
            const lh::element::ptr child = element->get_child(int(i));
            const std::string_view tag = child->get_tagName();
            if (tag != "::before" && tag != "::after") {
                KeepMadeTextWithinBudget(child);
                ++i;
                continue;
            }
            std::string text;
            child->get_text(text);
            const std::u32string made = DecodeUtf8(text);
            if (int left = elementsLeft; PageBudget::WithinElements(made, left) == made.size()) {
                elementsLeft = left;
                ++i;
                continue;
            }
            elementsLeft = 0;
            element->removeChild(child);
        }
    }

    float Advances(std::string_view text) const {
        float width = 0;
        for (const char32_t character : DecodeUtf8(text)) {
            width += advance ? advance(character) : Font::Get().Advance(character);
        }
        return width;
    }

    int Width(float advances, lh::uint_ptr font) const {
        return int(std::lround(advances * FontOf(font).size));
    }

    /// Visits the texts in their order; false when the page's elements do not match them.
    bool FindRuns(const lh::element::ptr& element, std::vector<Run>& runs,
                  std::size_t& next) const {
        if (element->is_white_space()) {
            runs.back().text += U' ';
            return true;
        }
        if (element->get_display() == lh::display_inline_text) {
            std::string text;
            element->get_text(text);
            // Those that make no element, such as a style sheet's, are passed over.
            const std::u32string shown = DecodeUtf8(text);
            while (next < texts.size() && texts[next].text != shown) {
                ++next;
            }
            if (next == texts.size()) {
                return false;
            }
            runs.back().parts.emplace_back(next, runs.back().text.size());
            runs.back().text += texts[next++].text;
            return true;
        }
        if (element->is_comment()) {
            return true;
        }
        const bool runsOn = element->get_display() == lh::display_inline && !element->is_replaced();
        if (!runsOn) {
            runs.emplace_back();
        }
        for (std::size_t i = 0; i < element->get_children_count(); ++i) {
            if (!FindRuns(element->get_child(int(i)), runs, next)) {
                return false;
            }
        }
        if (!runsOn) {
            runs.emplace_back();
        }
        return true;
    }

    void PlanTexts(const std::vector<Run>& runs) {
        for (const Run& run : runs) {
            const std::vector<bool> mayBreak =
                run.parts.empty() ? std::vector<bool>() : BreaksOf(run.text);
            const auto mayBegin = [&](std::size_t i) {
                return i == run.text.size() || run.text[i] <= U' ' || mayBreak[i];
            };
            for (const auto& [index, start] : run.parts) {
                TextPlan& plan = texts[index];
                const std::size_t end = start + plan.text.size();
                plan.mayBreak.assign(mayBreak.begin() + std::ptrdiff_t(start),
                                     mayBreak.begin() + std::ptrdiff_t(end));
                plan.isGlued = start > 0 && run.text[start - 1] > U' ' && !mayBegin(start);
                std::size_t last = end;
                while (end > start && run.text[end - 1] > U' ' && !mayBegin(last)) {
                    ++last;
                }
                plan.tail = run.text.substr(end, last - end);
            }
        }
    }

    /// Texts come in the order of the first reading; one that it did not see stands alone.
    TextPlan TakePlan(std::u32string text) {
        const std::size_t index = nextText++;
        if (index < texts.size() && texts[index].text == text &&
            texts[index].mayBreak.size() == text.size()) {
            return texts[index];
        }
        std::vector<bool> mayBreak = BreaksOf(text);
        return {std::move(text), std::move(mayBreak)};
    }

    struct Style {
        float size = DEFAULT_FONT_SIZE;
        bool isUnderlined = false;
    };

    Style FontOf(lh::uint_ptr font) const {
        return font >= 1 && font <= fonts.size() ? fonts[font - 1] : Style();
    }

    void AddBox(const lh::position& box, lh::web_color color) {
        if (color.alpha > 0 && box.width > 0 && box.height > 0) {
            page.pieces.push_back({Kind::Box, ToRect(box), ToColor(color)});
        }
    }

    void AddEdge(const lh::position& box, const lh::border& edge) {
        if (edge.style > lh::border_style_hidden) {
            AddBox(box, edge.color);
        }
    }

    /// Words come one by one; those that go on from the last are joined into one text.
    void AddText(HtmlPage::Piece word) {
        if (lastText < page.pieces.size()) {
            HtmlPage::Piece& last = page.pieces[lastText];
            if (Vec2(last.rect.max.x, last.rect.min.y) == word.rect.min &&
                last.color == word.color && last.fontSize == word.fontSize) {
                last.content += word.content;
                last.rect.max.x = word.rect.max.x;
                return;
            }
        }
        lastText = page.pieces.size();
        page.pieces.push_back(std::move(word));
    }

    HtmlPage& page;
    Vec2 viewSize;
    const HtmlPage::PictureSize& pictureSize;
    const HtmlPage::Advance& advance;
    std::vector<Style> fonts;
    std::size_t lastText = std::size_t(-1);
    bool isSurveying = false;

public:
    /// More elements show than the game's own pages make by far.
    bool isLongPage = false;

private:
    std::vector<TextPlan> texts;
    std::size_t nextText = 0;
    /// Elements that the texts of the page being read may still make.
    int elementsLeft = PageBudget::MOST_ELEMENTS;
    /// The right end of the last text that litehtml placed, when it shows there.
    int placedEnd = INT_MIN;
    /// The bottom right corner of the last text drawn.
    struct {
        int x = 0;
        int y = 0;
    } drawnEnd;
    std::map<std::tuple<int, int, std::string>, lh::position> drawnAt;
};

/// Tables lay their cells out several times over to find their widths, and floats, inline blocks
/// and boxes placed apart shrink to fit their content by laying it out twice: nested, each level
/// multiplies the work of all that it holds. Each element costs this much for every such box around
/// it, which is a little more than a table's share.
constexpr std::int64_t NESTED_LAYOUT_FACTOR = 3;
/// In elements laid out once. Real pages nest such boxes a few levels deep and cost a few
/// thousand; this takes some 0.2 s.
constexpr std::int64_t MOST_LAYOUT_COST = 1'000'000;

bool LaysOutAgain(const lh::element::ptr& element) {
    switch (element->get_display()) {
    case lh::display_table:
    case lh::display_inline_table:
    case lh::display_inline_block:
        return true;
    case lh::display_none:
    case lh::display_inline_text:
        return false;
    default:
        return element->get_float() != lh::float_none ||
               element->get_element_position() > lh::element_position_relative;
    }
}

/// How many elements lie within how many boxes that lay out their content again.
void CountNesting(const lh::element::ptr& element, std::size_t depth,
                  std::vector<std::int64_t>& counts) {
    counts.resize(std::max(counts.size(), depth + 1));
    ++counts[depth];
    depth += LaysOutAgain(element);
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        CountNesting(element->get_child(int(i)), depth, counts);
    }
}

/// The deepest nesting whose boxes may still lay out again, within the cost.
std::size_t DeepestAffordable(const std::vector<std::int64_t>& counts) {
    for (std::size_t deepest = counts.size(); deepest > 0; --deepest) {
        std::int64_t cost = 0;
        std::int64_t factor = 1;
        for (std::size_t depth = 0; depth < counts.size() && cost <= MOST_LAYOUT_COST; ++depth) {
            cost += counts[depth] * factor;
            factor = depth < deepest ? std::min(factor * NESTED_LAYOUT_FACTOR, MOST_LAYOUT_COST)
                                     : factor;
        }
        if (cost <= MOST_LAYOUT_COST) {
            return deepest;
        }
    }
    return 0;
}

/// Boxes nested deeper than that lay out as plain blocks and inline text, which flow once.
void Flatten(const lh::element::ptr& element, std::size_t depth, std::size_t deepest) {
    const bool isFlat = depth >= deepest;
    const lh::style_display display = element->get_display();
    if (isFlat && display != lh::display_inline_text && !element->is_white_space()) {
        const bool isInline =
            display == lh::display_inline_block || display == lh::display_inline_table;
        const bool isBlock =
            display >= lh::display_inline_table && display != lh::display_list_item;
        const std::string display_ = isInline  ? "display: inline !important;"
                                     : isBlock ? "display: block !important;"
                                               : "";
        element->add_style(display_ + "float: none !important; position: static !important", "");
        element->parse_styles(true);
    }
    depth += !isFlat && LaysOutAgain(element);
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        Flatten(element->get_child(int(i)), depth, deepest);
    }
}

/// A page that would cost more to lay out keeps as many levels as it can afford.
void KeepLayoutWithinCost(const lh::element::ptr& root) {
    std::vector<std::int64_t> counts;
    CountNesting(root, 0, counts);
    if (const std::size_t deepest = DeepestAffordable(counts); deepest < counts.size()) {
        Flatten(root, 0, deepest);
    }
}

/// An inline link lies where its words and pictures show; any other is its whole box.
void AddLinkAreas(const lh::element::ptr& element, HtmlPage::Link link, const Recorder& recorder,
                  HtmlPage& page) {
    const lh::style_display display = element->get_display();
    if (display == lh::display_inline) {
        for (std::size_t i = 0; i < element->get_children_count(); ++i) {
            AddLinkAreas(element->get_child(int(i)), link, recorder, page);
        }
    } else if (element->is_visible()) {
        lh::position box = element->get_placement();
        if (display == lh::display_inline_text) {
            std::string text;
            element->get_text(text);
            box = recorder.DrawnAt(text.c_str(), element->get_font(), box);
        }
        box += element->get_paddings();
        box += element->get_borders();
        link.rect = ToRect(box);
        page.links.push_back(std::move(link));
    }
}

}  // namespace

HtmlPage HtmlPage::LayOut(const std::string& html, Vec2 viewSize, const PictureSize& pictureSize,
                          const Advance& advance) {
    HtmlPage page;
    Recorder recorder(page, viewSize, pictureSize, advance);
    lh::context context;
    context.load_master_stylesheet(DEFAULT_STYLE);
    int shown = 0;
    const std::string within = PageBudget::WithinBudget(html, shown);
    recorder.isLongPage = shown > LONG_PAGE_ELEMENTS;
    if (MayRunAcrossTags(within)) {
        recorder.Survey(within, context);
    }
    const auto document = recorder.Read(within, context);
    if (!document || !document->root()) {
        return page;
    }
    KeepLayoutWithinCost(document->root());
    document->render(int(viewSize.x));
    page.height = std::max(float(document->height()), viewSize.y);
    const lh::position whole(0, 0, int(viewSize.x), document->height());
    document->draw(0, 0, 0, &whole);
    for (const lh::element::ptr& anchor : document->root()->select_all("a[href]")) {
        const bool isExternal = std::string_view(anchor->get_attr("target", "")) == "_blank";
        AddLinkAreas(anchor, {{}, anchor->get_attr("href", ""), isExternal}, recorder, page);
    }
    return page;
}

const HtmlPage::Link* HtmlPage::LinkAt(Vec2 point) const {
    const auto found =
        std::ranges::find_if(links, [&](const Link& link) { return link.rect.Contains(point); });
    return found == links.end() ? nullptr : &*found;
}

}  // namespace Ovlo
