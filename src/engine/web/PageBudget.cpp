#include "engine/web/PageBudget.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Strings.h"

namespace Ovlo::PageBudget {

namespace {

/// The layout recurses into every element, and the parser copies the elements open at each fault
/// that it finds; the layout of nested blocks takes time that grows with the square of their depth.
/// Real pages nest a few dozen levels deep; 512 lay out in some 0.05 s, and the layout's stack
/// holds more than 10,000.
constexpr std::size_t MOST_DEPTH = 512;
/// Open elements copied for the parser's faults, of 8 bytes each: 32 MB. Real pages have a few
/// hundred faults a few dozen levels deep.
constexpr std::int64_t MOST_FAULT_COST = 4'000'000;
/// Each rule of a style sheet is tried on every element: 256 KB of rules on 160,000 elements take
/// some 9 s, and this at most about 3 s. Real pages have a few tens of KB of style: 45 KB on a long
/// rights notice's 110,000 elements still fits.
constexpr std::int64_t MOST_STYLE_COST = std::int64_t(64 << 10) * MOST_ELEMENTS;
/// Scripts show nothing and cost only their bytes. Comments and the head's elements each make an
/// element that shows nothing, which costs as much to hold as one that shows.
constexpr int MOST_UNSEEN = 160'000;

/// Counts the elements that a text makes, at most: one for each word of letters and digits, and
/// one for each other character, since a line may break beside it.
class ElementCount {
public:
    /// The first byte of a character is enough.
    void Add(char32_t code) {
        const bool isLetter = code < 0x80 && std::isalnum(int(code));
        count += !(isLetter && isInWord);
        isInWord = isLetter;
    }
    void EndWord() { isInWord = false; }
    int Count() const { return count; }

private:
    int count = 0;
    bool isInWord = false;
};

/// Past the `>` of the tag that begins at `start`, or the end. A `>` inside a quoted value belongs
/// to the value, as the parser has it.
std::size_t TagEnd(std::string_view html, std::size_t start) {
    for (std::size_t i = start + 1; i < html.size(); ++i) {
        if (html[i] == '>') {
            return i + 1;
        }
        if (html[i] != '=' || !std::isalnum((unsigned char)html[i - 1])) {
            continue;
        }
        const std::size_t value = html.find_first_not_of(" \t\r\n\f", i + 1);
        if (value != html.npos && (html[value] == '"' || html[value] == '\'')) {
            const std::size_t close = html.find(html[value], value + 1);
            if (close == html.npos) {
                return html.size();
            }
            i = close;
        }
    }
    return html.size();
}

template <typename Names>
bool IsOneOf(std::string_view name, const Names& names) {
    return std::ranges::find(names, name) != std::end(names);
}

/// Elements whose text the parser reads up to their end tag, and which show nothing.
constexpr std::string_view RAW_TEXT[] = {"style", "script", "title"};
/// Elements that show nothing.
constexpr std::string_view UNSEEN[] = {"html", "head", "body", "meta", "link", "base"};
/// Elements that have no end.
constexpr std::string_view VOID[] = {"br",   "img",    "hr",    "input", "wbr",   "col",
                                     "area", "source", "track", "embed", "param", "keygen"};
/// Elements that the parser reopens after a block that closed them, at the next text or tag.
constexpr std::string_view FORMATTING[] = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                           "nobr", "s", "small", "strike", "strong", "tt",   "u"};
/// Blocks and the like, which the end tag of no other element reaches past.
constexpr std::string_view SPECIAL[] = {
    "address",    "applet", "article", "aside",    "blockquote", "button", "caption",  "center",
    "colgroup",   "dd",     "details", "dir",      "div",        "dl",     "dt",       "fieldset",
    "figcaption", "figure", "footer",  "form",     "h1",         "h2",     "h3",       "h4",
    "h5",         "h6",     "header",  "hgroup",   "iframe",     "li",     "listing",  "main",
    "marquee",    "menu",   "nav",     "noscript", "object",     "ol",     "p",        "pre",
    "section",    "select", "summary", "table",    "tbody",      "td",     "template", "textarea",
    "tfoot",      "th",     "thead",   "tr",       "ul",         "xmp",    "svg",      "math"};
/// What the end tag of a block reaches no further than.
constexpr std::string_view SCOPES[] = {"table",  "td",      "th",       "caption", "object",
                                       "applet", "marquee", "template", "select"};
/// The parts of a table, whose end tags reach as far as the table.
constexpr std::string_view TABLE_PARTS[] = {"table", "tbody", "thead", "tfoot", "tr"};

/// Elements that the next of their kind ends, and those that end the search for it.
struct SelfEnding {
    std::string_view names[2];
    std::string_view within[6];
};
constexpr SelfEnding SELF_ENDING[] = {
    {{"p", "p"}, {"table", "td", "th", "caption", "button", "object"}},
    {{"li", "li"}, {"ul", "ol", "menu", "table", "td", "th"}},
    {{"dt", "dd"}, {"dl", "table", "td", "th"}},
    {{"td", "th"}, {"table", "tr"}},
    {{"tr", "tr"}, {"table"}},
    {{"option", "option"}, {"select", "datalist", "optgroup"}},
};

/// The elements open where the parser has come to, as the parser keeps them: an end tag closes
/// only an element that is open, and those opened after it; one that nothing matches is passed
/// over. A slash at the end of an ordinary tag closes nothing. Formatting that a block's end
/// closed is opened again by the next text or tag, which is how "<div><b></div>x" nests.
class OpenElements {
public:
    std::size_t Depth() const { return open.size() + reopened.size(); }

    void Open(std::string_view name, std::string_view tag) {
        if (IsOneOf(name, VOID)) {
            return;
        }
        // A slash that closes nothing is a fault too.
        if (tag.ends_with("/>")) {
            faultCost += std::int64_t(Depth());
        }
        Reopen();
        for (const SelfEnding& kind : SELF_ENDING) {
            if (IsOneOf(name, kind.names)) {
                CloseFirst(kind);
            }
        }
        open.push_back({std::string(name), IsOneOf(name, FORMATTING) ? std::string(tag) : ""});
    }

    /// The parser copies the elements open at each fault that it finds: an end tag that is not
    /// that of the last element open, or a slash at the end of an ordinary tag.
    std::int64_t FaultCost() const { return faultCost; }

    void Close(std::string_view name) {
        if (open.empty() || open.back().name != name) {
            faultCost += std::int64_t(Depth());
        }
        const bool isSpecial = IsOneOf(name, SPECIAL);
        for (std::size_t i = open.size(); i > 0; --i) {
            const std::string_view element = open[i - 1].name;
            if (element == name) {
                return PopTo(i - 1);
            }
            if (!isSpecial ? IsOneOf(element, SPECIAL) : ReachesNoFurther(name, element)) {
                return;
            }
        }
    }

    /// Any text.
    void Reopen() {
        open.insert(open.end(), reopened.begin(), reopened.end());
        reopened.clear();
    }

private:
    struct Element {
        std::string name;
        /// For formatting, the tag whole, which the parser reopens.
        std::string tag;
    };

    /// Where the end tag of a block stops looking for its element.
    static bool ReachesNoFurther(std::string_view name, std::string_view element) {
        if (IsOneOf(name, TABLE_PARTS)) {
            return element == "table" && name != "table";
        }
        return IsOneOf(element, SCOPES) || (name == "li" && (element == "ul" || element == "ol")) ||
               (name == "p" && element == "button");
    }

    /// Formatting closed with a block is opened again, unless a cell or the like held it.
    void PopTo(std::size_t at) {
        const auto isScope = [](const Element& element) { return IsOneOf(element.name, SCOPES); };
        if (std::any_of(open.begin() + std::ptrdiff_t(at), open.end(), isScope)) {
            reopened.clear();
            open.resize(at);
            return;
        }
        for (std::size_t i = at + 1; i < open.size(); ++i) {
            // The parser reopens at most three of a kind.
            if (!open[i].tag.empty() &&
                std::ranges::count(reopened, open[i].tag, &Element::tag) < 3) {
                reopened.push_back(open[i]);
            }
        }
        open.resize(at);
    }

    void CloseFirst(const SelfEnding& kind) {
        const auto& [names, within] = kind;
        for (std::size_t i = open.size(); i > 0; --i) {
            if (IsOneOf(open[i - 1].name, names)) {
                return PopTo(i - 1);
            }
            if (IsOneOf(open[i - 1].name, within)) {
                return;
            }
        }
    }

    std::vector<Element> open;
    std::vector<Element> reopened;
    std::int64_t faultCost = 0;
};

/// Past the end of what the parser reads as text after `<name>`.
std::size_t RawTextEnd(std::string_view html, std::size_t start, std::string_view name) {
    for (std::size_t at = html.find("</", start); at != html.npos; at = html.find("</", at + 2)) {
        if (ToLower(html.substr(at + 2, name.size())) == name) {
            return at;
        }
    }
    return html.size();
}

}  // namespace

/// How many characters of the text make no more elements than are `left`, which it takes.
std::size_t WithinElements(std::u32string_view text, int& left) {
    ElementCount elements;
    for (std::size_t i = 0; i < text.size(); ++i) {
        elements.Add(text[i]);
        if (elements.Count() > left) {
            left = 0;
            return i;
        }
    }
    left -= elements.Count();
    return text.size();
}

/// A page that asks for more is cut where it does, as if it ended there. Only what may show counts
/// toward its elements.
std::string WithinBudget(std::string_view html, int& shownElements) {
    ElementCount elements;
    const auto cut = [&](std::size_t at) {
        shownElements = elements.Count();
        return std::string(html.substr(0, at));
    };
    OpenElements open;
    int unseen = 0;
    std::size_t styleBytes = 0;
    /// The bytes still to come of the character begun.
    int following = 0;
    const auto isExcess = [&] {
        return elements.Count() > MOST_ELEMENTS || open.Depth() > MOST_DEPTH ||
               unseen > MOST_UNSEEN || open.FaultCost() > MOST_FAULT_COST ||
               std::int64_t(styleBytes) * std::max(elements.Count(), 1) > MOST_STYLE_COST;
    };
    for (std::size_t i = 0; i < html.size();) {
        const unsigned char c = html[i];
        const bool isClosing = html.substr(i, 2) == "</";
        const std::size_t nameAt = i + 1 + isClosing;
        const bool beginsTag = c == '<' && nameAt < html.size() &&
                               (std::isalpha((unsigned char)html[nameAt]) ||
                                (!isClosing && (html[nameAt] == '!' || html[nameAt] == '?')));
        if (!beginsTag) {
            // A bare "<" is text, as the parser has it; so is a byte of no character.
            if ((c & 0xC0) != 0x80 || following == 0) {
                elements.Add(c < 0x80 ? c : 0x80);
            }
            following = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : std::max(following - 1, 0);
            open.Reopen();
            if (isExcess()) {
                return cut(i);
            }
            ++i;
            continue;
        }
        elements.EndWord();
        std::size_t end = 0;
        if (html.substr(i, 4) == "<!--") {
            const std::size_t close = html.find("-->", i + 4);
            end = close == html.npos ? html.size() : close + 3;
            ++unseen;
        } else if (html[nameAt] == '!' || html[nameAt] == '?') {
            end = TagEnd(html, i);
            ++unseen;
        } else {
            end = TagEnd(html, i);
            const std::string_view tag = html.substr(nameAt, end - nameAt);
            const std::string name = ToLower(tag.substr(0, tag.find_first_of(" \t\r\n\f/>")));
            if (isClosing) {
                open.Close(name);
            } else if (IsOneOf(name, RAW_TEXT)) {
                end = RawTextEnd(html, end, name);
                styleBytes += name == "style" ? end - i : 0;
                ++unseen;
            } else if (IsOneOf(name, UNSEEN)) {
                ++unseen;
            } else {
                elements.Add(U'<');
                open.Open(name, html.substr(i, end - i));
            }
        }
        if (isExcess()) {
            return cut(i);
        }
        i = end;
    }
    return cut(html.size());
}

}  // namespace Ovlo::PageBudget
