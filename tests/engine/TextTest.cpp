/*
 * Lays out labels and checks their line breaks, widths and shrinking, then how rich text is parsed
 * and how glyphs reach their pages. Labels come from YAML through the fixture, and Step draws the
 * frames that cause glyphs to be rasterised. One test swaps in a display that gathers the patches
 * of each page, and compares what it gathered with the page drawn afresh. The last test covers
 * Format alone and needs no engine.
 */
#include <cmath>
#include <map>
#include <vector>

#include <glm/common.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/text/Font.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

class Text : public EngineTest {
protected:
    /// The label's lines, with "|" between them.
    static std::string Lines(Label& label) {
        std::u32string lines;
        const auto& placed = label.Layout().characters;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // A line ends where the pen's height changes from one character to the next; the first
            // character has none before it to compare with.
            lines += i > 0 && placed[i].pen.y != placed[i - 1].pen.y ? U"|" : U"";
            lines += placed[i].character.code;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(Text, NoLineBeginsWithASmallKanaALongVowelOrAStop) {
    const Ref<Label> label = Build("{size: [120, 0], Label: {size: 30}}")->GetComponent<Label>();
    // At size 30 a width of 120 holds four kana. Where the fifth may not begin a line, the fourth
    // goes down with it; a word breaks inside only when it is too long for a line.
    const std::pair<std::string, std::string> cases[] = {
        {"あいうえおか", "あいうえ|おか"}, {"あいうきょう", "あいう|きょう"},
        {"あいカレーだ", "あいカ|レーだ"}, {"あいうえ。お", "あいう|え。お"},
        {"abc defghi", "abc |defghi"},     {"abcdefghijk", "abcdef|ghijk"},
    };
    for (const auto& [text, lines] : cases) {
        label->text = text;
        EXPECT_EQ(Lines(*label), lines);
    }
}

TEST_F(Text, LatinLettersAndDigitsAreProportionalAndKanaKeepTheirWidth) {
    Font& font = Font::Get();
    // Digits of one fixed width would make these two equal.
    EXPECT_LT(font.Advance(U'1'), font.Advance(U'0') * 0.8f);
    EXPECT_LT(font.Advance(U','), font.Advance(U'0') / 2);
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'm') / 2);
    EXPECT_FLOAT_EQ(font.Advance(U'あ'), 1);
    // Japanese texts set a half-width space between phrases.
    EXPECT_FLOAT_EQ(font.Advance(U' '), 0.5f);
}

// However many glyphs a text holds, only those on the screen are rasterised; and however many
// screens of new glyphs follow, the pages that hold them keep within their budget, while the glyphs
// of the frame that is drawn all show.
TEST_F(Text, GlyphsAreRasterisedWhereTheyShowAndTheirPagesKeepWithinABudget) {
    // The least size equals the size, so the label cannot shrink to bring all its characters onto
    // the screen.
    const Ref<Label> label =
        Build("{anchor: fill, Label: {size: 200, minSize: 200}}", Build("components: [Canvas]"))
            ->GetComponent<Label>();
    const auto kanji = [](int first, int count) {
        std::u32string text;
        for (int i = 0; i < count; ++i) {
            text += char32_t(0x4E00 + first + i);
        }
        return EncodeUtf8(text);
    };
    Font& font = Font::Get();
    label->text = kanji(0, 1000);
    // Only the difference counts, since the font may have rasterised glyphs already.
    const std::size_t before = font.Rasterized();
    Step(2);
    EXPECT_LT(font.Rasterized() - before, 100u) << "those off the screen too";

    label->size = label->minSize = 300;
    for (int screen = 0; screen < 40; ++screen) {
        // Each screen takes the next eight characters, 1000 to 1007 and then 1008 to 1015, so no
        // glyph repeats from an earlier one.
        label->text = kanji(1000 + screen * 8, 8);
        Step();
        EXPECT_LE(font.PageBytes(), Font::PAGE_BUDGET) << screen;
        // A glyph is a quad of four vertices, so eight glyphs make 32, and one left out would
        // lower the count.
        EXPECT_EQ(Stage::Get().Draw().Vertices().size(), 8u * 4) << screen;
    }
}

TEST_F(Text, ShrinksUntilItFits) {
    const Ref<Label> label = Build("{size: [200, 40], Label: {size: 40, text: あいうえおかきく}}")
                                 ->GetComponent<Label>();
    // Eight kana at size 40 would be 320 wide; to stand on one line within 200 they must shrink to
    // 25 or less.
    EXPECT_EQ(Lines(*label), "あいうえおかきく");
    EXPECT_LE(label->Layout().size.x, 200);
}

TEST_F(Text, AnAbsurdSizeGivesUpShrinking) {
    const Ref<Label> label =
        Build("{size: [200, 40], Label: {text: あいうえ}}")->GetComponent<Label>();
    // A size that is no size shows nothing; a huge one still shrinks into the room.
    const std::pair<float, float> cases[] = {{INFINITY, 0}, {NAN, 0}, {-5, 0}, {1e38f, 200}};
    // Four kana at 1e38 would come to 4e38, more than a float can hold, so the shrinking has to
    // cope with an overflowing width.
    for (const auto& [size, widest] : cases) {
        label->size = size;
        const Vec2 shown = label->Layout().size;
        // Comparisons with NaN are false, so a width that is not a number fails here too.
        EXPECT_TRUE(shown.x >= 0 && shown.x <= widest) << size << ": " << shown.x;
        EXPECT_TRUE(std::isfinite(shown.y)) << size;
        Step();
    }
}

TEST_F(Text, TagsStyleTheirCharacters) {
    const auto text = RichText::Parse(
        R"(a<color=red>b<size=50%>c</size></color><sprite name="HanamaruRed">d)", 30);
    // The sprite counts as one character, which makes five with the four letters.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(text[2].size, 15);
    EXPECT_TRUE(text[3].sprite);
    // Both closing tags have taken effect: no colour is set, and the size is back at the 30 that
    // was passed in.
    EXPECT_TRUE(!text[4].color && text[4].size == 30);
}

TEST_F(Text, MalformedTagsAndBytesShowAsTheyAre) {
    for (const std::string text : {"a<b", "<>", "</color>", "<color=nonsense>", "<size=1e9>",
                                   "<size=-3>", R"(<sprite name="none">)", "<<<"}) {
        // Strip drops the tags it understands, so text that comes back unchanged held none.
        EXPECT_EQ(RichText::Strip(text), text);
    }
    // The lone byte gives one replacement character, and the two bytes of a cut-off sequence give
    // one together.
    EXPECT_EQ(RichText::Strip("a\xFF\xE3\x81"), "a\uFFFD\uFFFD");
    EXPECT_EQ(RichText::Strip(RichText::Escape("<size=99><lt>")), "<size=99><lt>");
    Build("{Canvas: {}, Label: {text: \"😀\\0\\t\"}}");
    Step();
}

/// Keeps the pages of glyphs it is given, as a display with textures of its own does: a new texture
/// holds whatever its memory held before.
class KeepingDisplay final : public HeadlessDisplay {
public:
    // What the display has received of one page, both members row by row from the same corner.
    struct Page {
        Bitmap pixels;
        /// Each texel that a glyph drawn from it samples, or its smoothed edge does.
        std::vector<bool> isSampled;
    };

    using HeadlessDisplay::HeadlessDisplay;

    bool KeepsTextures() const override { return true; }
    void Present(const DrawList& list) override {
        for (const DrawList::Batch& batch : list.Batches()) {
            // Batches without a texture and packaged textures are passed over; what remains is
            // taken for pages of glyphs.
            if (batch.texture && !batch.texture->IsPackaged()) {
                Keep(list, batch);
            }
        }
    }

    // Keyed by address without owning the textures, which must therefore outlive any use of the
    // keys.
    std::map<Texture*, Page> pages;

private:
    // Pastes the patches waiting for the batch's page onto what came in earlier frames, then marks
    // the texels that the batch's glyphs read.
    void Keep(const DrawList& list, const DrawList::Batch& batch) {
        const auto [width, height] = batch.texture->Size();
        auto [entry, isNew] = pages.try_emplace(batch.texture);
        Page& page = entry->second;
        if (isNew) {
            // The loud filling shows up any texel that a glyph samples but that no patch ever
            // brought.
            page = {Bitmap(width, height, {255, 0, 255, 255}),
                    std::vector<bool>(std::size_t(width) * height)};
        }
        for (const Texture::Patch& patch : batch.texture->TakePatches()) {
            page.pixels.Paste(patch.pixels, patch.left, patch.top);
        }
        // A glyph is a quad of two triangles, whose corners span its rectangle.
        for (int i = batch.firstIndex; i + 5 < batch.firstIndex + batch.indexCount; i += 6) {
            // Starting at the opposite ends of the texture's range lets the first corner replace
            // both.
            Vec2 low(1), high(0);
            for (int corner = 0; corner < 6; ++corner) {
                const Vec2 uv = list.Vertices()[list.Indices()[i + corner]].uv;
                low = glm::min(low, uv);
                high = glm::max(high, uv);
            }
            const Vec2 size(width, height);
            // Smoothing reads one texel beyond the glyph on each side: a glyph on texels 10 to 19
            // has its corners at 10 and 20, and marks 9 to 20.
            low = glm::round(low * size) - 1.f;
            high = glm::round(high * size);
            for (int y = int(low.y); y <= int(high.y); ++y) {
                for (int x = int(low.x); x <= int(high.x); ++x) {
                    // A row outside the page makes this throw, so glyphs must keep clear of the
                    // page's top and bottom edges.
                    page.isSampled.at(std::size_t(y) * width + x) = true;
                }
            }
        }
    }
};

TEST_F(Text, PagesOfGlyphsThatTheDisplayKeepsHaveNoCopyButCanBeDrawnAgainWhole) {
    KeepingDisplay* display = nullptr;
    Restart([&](Ports& ports) {
        // The old display's size is read before the new one replaces it. The ports own the new
        // display; the test only borrows a pointer.
        ports.display = std::make_unique<KeepingDisplay>(ports.display->Size());
        display = static_cast<KeepingDisplay*>(ports.display.get());
    });
    const Ref<Label> label =
        Build("{Canvas: {}, Label: {size: 40, text: あいう}}")->GetComponent<Label>();
    Step();
    ASSERT_EQ(display->pages.size(), 1u);
    // A copy, because the display goes on pasting into its own bitmap.
    const Bitmap first = display->pages.begin()->second.pixels;
    // Glyphs drawn later reach the display too, once; many large ones fill further pages.
    label->text = "あいうえおabc";
    Step(2);
    EXPECT_NE(display->pages.begin()->second.pixels.pixels, first.pixels);
    label->text = "春夏秋冬朝昼夜空海山川森林花草木月星雲雨雪風光音色形心手足目耳口鼻頭顔";
    label->size = 120;
    Step(2);
    EXPECT_GE(display->pages.size(), 3u);
    for (auto& [page, shown] : display->pages) {
        EXPECT_TRUE(page->TakePatches().empty());
        // Asked before the call to Pixels below, which must draw the page again because no copy is
        // held.
        EXPECT_FALSE(page->HoldsPixels());
        const Bitmap& whole = page->Pixels();
        int sampled = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            // Texels that no glyph reads may still have the filling colour, so they are not
            // compared.
            if (shown.isSampled[i]) {
                ASSERT_EQ(shown.pixels.pixels[i], whole.pixels[i]) << "texel " << i;
                ++sampled;
            }
        }
        // Without this a page on which nothing was marked would pass unexamined.
        EXPECT_GT(sampled, 8 * 30 * 30);
    }
}

TEST(Format, FillsHolesButNeverThoseOfItsArguments) {
    // The number after D is a least width: 12 is padded to 0012, while 12345 keeps its five
    // digits.
    EXPECT_EQ(Format("Chara{0:D4} {1:D3}", 12, 12345), "Chara0012 12345");
    EXPECT_EQ(Format("{0:0.00}MB {1:#,0} {2:N0}", 1.005e0 * 2, 1234567, -1000),
              "2.01MB 1,234,567 -1,000");
    // An argument that looks like a hole is written as it is, not filled in turn.
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
    // Doubled braces give single ones; a hole without an argument and a brace left open stay as
    // written.
    EXPECT_EQ(Format("{{0}} {5} {", 1), "{0} {5} {");
}

}  // namespace
}  // namespace Ovlo
