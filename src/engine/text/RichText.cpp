/*
 * Turns tagged text into a flat list of styled characters. `Parse` cuts the text at each "<" and
 * offers what follows to the parser, which either changes its current style or adds a character.
 * Open sizes and colours lie on stacks and bold is a depth, so different kinds of tags may close
 * in any order. Whatever the parser refuses is added as plain text.
 */
#include "engine/text/RichText.h"

#include "engine/bundles/Resources.h"
#include "engine/text/Strings.h"

namespace Ovlo::RichText {

namespace {

constexpr char32_t PICTURE_MARK = U'\uFFFC';
// Counts the bytes after "<" up to and including ">", so a stray "<" costs only a short search.
constexpr std::size_t LONGEST_TAG = 64;
constexpr float LARGEST_SIZE = 200;

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

class Parser {
public:
    // The first size is the text's own. It stays at the bottom of the stack, and percentages refer
    // to it.
    explicit Parser(float size) : sizes{size} {}

    void Add(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            // Dropping the carriage return leaves one line feed for a Windows line end.
            if (code != U'\r') {
                characters.push_back({code, sizes.back(), colors.back(), boldDepth > 0});
            }
        }
    }

    /// False for what is no tag after all.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != tag.npos) {
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        if (tag == "br" || tag == "lt") {
            Add(tag == "br" ? "\n" : "<");
            return true;
        }
        // A "/b" with nothing open is refused, so it shows as text and the depth never goes below
        // zero.
        if (tag == "b" || (tag == "/b" && boldDepth > 0)) {
            boldDepth += tag == "b" ? 1 : -1;
            return true;
        }
        return (tag == "/color" && Close(colors)) || (tag == "/size" && Close(sizes));
    }

    std::vector<Character> characters;

private:
    bool Open(std::string_view name, std::string_view value) {
        if (const std::optional<Color> color = Color::Parse(value); color && name == "color") {
            colors.push_back(color);
            return true;
        }
        return (name == "size" && OpenSize(value)) || (name == "sprite name" && AddSprite(value));
    }

    bool OpenSize(std::string_view value) {
        const bool isShare = value.ends_with('%');
        // Shares are of the text's own size, not of the enclosing tag's, so they do not compound:
        // at 32, "80%" gives 25.6 even inside another size. What is no number becomes 0 and is
        // refused below.
        const double size = ParseReal(value.substr(0, value.size() - isShare)).value_or(0) *
                            (isShare ? sizes.front() / 100 : 1);
        if (size < 1 || size > LARGEST_SIZE) {
            return false;
        }
        sizes.push_back(float(size));
        return true;
    }

    bool AddSprite(std::string_view name) {
        const Sprite sprite = Resources::Load<Sprite>("Text/" + std::string(name));
        if (sprite) {
            characters.push_back({PICTURE_MARK, sizes.back(), {}, false, sprite});
        }
        // A name without a picture is refused, so its tag stays visible in the text.
        return sprite != nullptr;
    }

    static bool Close(auto& stack) {
        // The bottom entry is the default style and has to stay, since `Add` reads `back()`
        // without asking.
        if (stack.size() == 1) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    int boldDepth = 0;
};

}  // namespace

std::vector<Character> Parse(std::string_view text, float size) {
    Parser parser(size);
    for (std::size_t open; (open = text.find('<')) != text.npos;) {
        parser.Add(text.substr(0, open));
        text.remove_prefix(open + 1);
        const std::size_t close = text.substr(0, LONGEST_TAG).find('>');
        if (close != text.npos && parser.Apply(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the "<" is given up, and the search goes on right behind it. In "1 < 2<br>" the
            // first try is " 2<br", which fails; the real tag is then found.
            parser.Add("<");
        }
    }
    parser.Add(text);
    return std::move(parser.characters);
}

std::vector<Character> Plain(std::string_view text, float size) {
    Parser parser(size);
    parser.Add(text);
    return std::move(parser.characters);
}

std::string Strip(std::string_view text) {
    std::u32string codes;
    for (const Character& character : Parse(text, 1)) {
        if (!character.sprite) {
            codes += character.code;
        }
    }
    return EncodeUtf8(codes);
}

std::string Escape(std::string_view text) {
    // A ">" needs no change, as it means something only after a "<". Escape once only: a second
    // pass would make "<lt>" itself visible.
    return ReplaceAll(text, "<", "<lt>");
}

}  // namespace Ovlo::RichText
