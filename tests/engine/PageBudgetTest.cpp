#include "engine/web/PageBudget.h"

#include <gmock/gmock.h>

namespace Ovlo {
namespace {

// Each rule of a style sheet is tried on every element, so the style and the elements after it
// are bounded together: the more style, the fewer elements a page may have before it is cut.
TEST(PageBudgetTest, AStylesCostGrowsWithTheElementsThatFollowIt) {
    const struct {
        std::size_t styleBytes;
        int elements;
        bool isWhole;
    } pages[] = {
        // Without style, far more than any of these.
        {0, 150'000, true},
        // 128 KB of style: some 80,000 elements.
        {128 << 10, 79'000, true},
        {128 << 10, 81'000, false},
        // 1 MB: some 10,000.
        {1 << 20, 9'500, true},
        {1 << 20, 10'500, false},
    };
    for (const auto& [styleBytes, elements, isWhole] : pages) {
        SCOPED_TRACE(testing::Message() << styleBytes << " bytes, " << elements << " elements");
        // The style is long, but its rules are few, as that of a page that explains itself.
        std::string style = "<style>p { color: red } /* ";
        style.resize(styleBytes, '.');
        std::string html = style.empty() ? "" : style + " */</style>";
        html += "<p>はじめ</p><p>";
        // Each character of Japanese is an element, since a line may break beside it.
        for (int i = 0; i < elements; ++i) {
            html += "あ";
        }
        html += "</p><p>おわり</p>";
        int shown = 0;
        const std::string within = PageBudget::WithinBudget(html, shown);
        EXPECT_EQ(within == html, isWhole);
        // A page that asks for more is cut as if it ended there, and keeps its style.
        EXPECT_TRUE(html.starts_with(within));
        EXPECT_THAT(within, testing::HasSubstr("はじめ"));
        if (!isWhole) {
            EXPECT_THAT(within, testing::StartsWith(style));
            EXPECT_THAT(within, testing::Not(testing::HasSubstr("おわり")));
        }
    }
}

}  // namespace
}  // namespace Ovlo
