#include <cmath>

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
            lines += i > 0 && placed[i].pen.y != placed[i - 1].pen.y ? U"|" : U"";
            lines += placed[i].character.code;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(Text, NoLineBeginsWithASmallKanaALongVowelOrAStop) {
    const Ref<Label> label = Build("{size: [120, 0], Label: {size: 30}}")->GetComponent<Label>();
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
    EXPECT_LT(font.Advance(U'1'), font.Advance(U'0') * 0.8f);
    EXPECT_LT(font.Advance(U','), font.Advance(U'0') / 2);
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'm') / 2);
    EXPECT_FLOAT_EQ(font.Advance(U'あ'), 1);
    // Japanese texts set a half-width space between phrases.
    EXPECT_FLOAT_EQ(font.Advance(U' '), 0.5f);
}

TEST_F(Text, ShrinksUntilItFits) {
    const Ref<Label> label = Build("{size: [200, 40], Label: {size: 40, text: あいうえおかきく}}")
                                 ->GetComponent<Label>();
    EXPECT_EQ(Lines(*label), "あいうえおかきく");
    EXPECT_LE(label->Layout().size.x, 200);
}

TEST_F(Text, AnAbsurdSizeGivesUpShrinking) {
    const Ref<Label> label =
        Build("{size: [200, 40], Label: {text: あいうえ}}")->GetComponent<Label>();
    // A size that is no size shows nothing; a huge one still shrinks into the room.
    const std::pair<float, float> cases[] = {{INFINITY, 0}, {NAN, 0}, {-5, 0}, {1e38f, 200}};
    for (const auto& [size, widest] : cases) {
        label->size = size;
        const Vec2 shown = label->Layout().size;
        EXPECT_TRUE(shown.x >= 0 && shown.x <= widest) << size << ": " << shown.x;
        EXPECT_TRUE(std::isfinite(shown.y)) << size;
        Step();
    }
}

TEST_F(Text, TagsStyleTheirCharacters) {
    const auto text = RichText::Parse(
        R"(a<color=red>b<size=50%>c</size></color><sprite name="HanamaruRed">d)", 30);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(text[2].size, 15);
    EXPECT_TRUE(text[3].sprite);
    EXPECT_TRUE(!text[4].color && text[4].size == 30);
}

TEST_F(Text, MalformedTagsAndBytesShowAsTheyAre) {
    for (const std::string text : {"a<b", "<>", "</color>", "<color=nonsense>", "<size=1e9>",
                                   "<size=-3>", R"(<sprite name="none">)", "<<<"}) {
        EXPECT_EQ(RichText::Strip(text), text);
    }
    EXPECT_EQ(RichText::Strip("a\xFF\xE3\x81"), "a\uFFFD\uFFFD");
    EXPECT_EQ(RichText::Strip(RichText::Escape("<size=99><lt>")), "<size=99><lt>");
    Build("{Canvas: {}, Label: {text: \"😀\\0\\t\"}}");
    Step();
}

TEST(Format, FillsHolesButNeverThoseOfItsArguments) {
    EXPECT_EQ(Format("Chara{0:D4} {1:D3}", 12, 12345), "Chara0012 12345");
    EXPECT_EQ(Format("{0:0.00}MB {1:#,0} {2:N0}", 1.005e0 * 2, 1234567, -1000),
              "2.01MB 1,234,567 -1,000");
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
    EXPECT_EQ(Format("{{0}} {5} {", 1), "{0} {5} {");
}

}  // namespace
}  // namespace Ovlo
