#include "engine/web/WebView.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <regex>
#include <set>

#include "engine/core/Files.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/Strings.h"
#include "engine/web/HtmlPage.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"
#include "support/SourceFolder.h"

namespace Ovlo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class WebViewTest : public EngineTest {
protected:
    WebViewTest() { Start(); }

    /// On the virtual clock, or on the machine's.
    void Start(bool isOnRealClock = false) {
        Restart([&](Ports& ports) {
            ports.http = std::make_unique<FakeHttp>();
            http = static_cast<FakeHttp*>(ports.http.get());
            if (isOnRealClock) {
                // The clock that is made last is the one that the engine serves.
                ports.clock.reset();
                ports.clock = std::make_unique<SystemClock>();
            }
        });
        http->serve = [this](HttpTransfer& transfer) { Serve(transfer); };
        view = Build(R"(
components: [Canvas]
children:
  - components: [WebView]
    children:
      - name: scrollView
        anchor: fill
        components: [RectMask, Graphic]
        ScrollRect: {}
        children: [{name: content, anchor: fill-top}]
)")
                   ->GetComponentInChildren<WebView>();
        view->Init([this](const std::string& message) { messages.push_back(message); },
                   [this](const std::string& url) { loaded.push_back(url); });
        view->SetMargins(100, 200, 250, 300);
        view->AddCustomHeader("http://home/", "App-Id", "secret");
    }

    void Open(const std::string& html) {
        site["http://home/first"] = html;
        view->LoadURL("http://home/first");
        Step(SETTLE);
    }

    void Follow(const std::string& text) {
        for (const Ref<Label>& label : view->Owner().GetComponentsInChildren<Label>()) {
            if (label->text == text) {
                Tap(label->Owner());
                return Step(SETTLE);
            }
        }
        ADD_FAILURE() << "no link " << text;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Ref<Label>& label : view->Owner().GetComponentsInChildren<Label>()) {
            lines.push_back(label->text);
        }
        return lines;
    }

    static constexpr int SETTLE = 15;

    FakeHttp* http = nullptr;
    Ref<WebView> view;
    /// A body that starts with ">" redirects there.
    std::map<std::string, std::string> site;
    std::vector<std::string> messages;
    std::vector<std::string> loaded;

private:
    void Serve(HttpTransfer& transfer) {
        const auto page = site.find(transfer.request.url);
        if (page == site.end()) {
            transfer.Fail("no such host");
        } else if (page->second.starts_with('>')) {
            transfer.Answer(302, "", {{"Location", page->second.substr(1)}});
        } else {
            transfer.Answer(200, page->second);
        }
    }
};

TEST_F(WebViewTest, WrapsJapaneseWithinItsMarginsAndFetchesPictures) {
    site["http://home/dot.png"] = Bitmap(40, 20, {}).ToPng();
    Open(
        "<p>あいうえおかきくけこさし。すせ そたちつてとなに</p><p>あいうえおかきくけこさしゃ</p>"
        "<script>x()</script><img src='dot.png'>");
    // The game's own strict rules: neither a stop nor a small kana begins a line.
    EXPECT_THAT(Lines(), ElementsAre("あいうえおかきくけこさ", "し。すせ", "そたちつてとなに",
                                     "あいうえおかきくけこさ", "しゃ"));
    EXPECT_EQ(view->Owner().FindDescendant("Picture")->Size(), Vec2(40, 20));
    EXPECT_EQ(CenterOf(view->Owner()), Vec2(300, 717));
}

TEST_F(WebViewTest, NoLineOfTheGamesOwnPagesBeginsWithAStopOrASmallKana) {
    const std::u32string neverFirst = U"。、」）！？ぁぃぅぇぉっゃゅょァィゥェォッャュョー・…";
    const std::string folder = SourceFolder() + "/assets/pages/";
    const std::string frame = Files::Read(folder + "frame.html").value();
    for (const char* page : {"news", "help", "terms", "privacy", "settlement", "tokushoho",
                             "credit", "copyright", "contact"}) {
        std::string html = frame;
        html.replace(html.find("<!-- page -->"), 13, Files::Read(folder + page + ".html").value());
        Open(html);
        const std::vector<std::string> lines = Lines();
        EXPECT_GT(lines.size(), 3u) << page;
        for (const std::string& line : lines) {
            EXPECT_TRUE(line.empty() ||
                        neverFirst.find(DecodeUtf8(line).front()) == std::u32string::npos)
                << page << ": " << line;
        }
    }
}

TEST_F(WebViewTest, SpacedKanaBreaksOnlyBetweenItsPhrasesAndAfterItsStops) {
    const std::string text =
        "りょうりと ざっかを おいて、ともだちが あそびに くるのを のんびり まちましょう。"
        "モヤモヤを ふきとばして、おそとの おにわを ひろげてみてね。";
    Open("<p>" + text + "</p>");
    // Where a phrase may end: before a space, or after a stop.
    std::set<std::size_t> ends;
    std::u32string joined;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code == U' ') {
            ends.insert(joined.size());
            continue;
        }
        joined += code;
        if (code == U'、' || code == U'。') {
            ends.insert(joined.size());
        }
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 2u);
    std::u32string shown;
    for (const std::string& line : lines) {
        for (const char32_t code : DecodeUtf8(line)) {
            if (code != U' ') {
                shown += code;
            }
        }
        EXPECT_TRUE(ends.contains(shown.size())) << line;
    }
    EXPECT_EQ(shown, joined);
}

TEST_F(WebViewTest, ColouredWordsBreakOnlyWhereTheirPhrasesDo) {
    // Each coloured part is a text of its own, yet the lines break as those of the plain text do:
    // between phrases and after stops, wherever the line happens to end.
    const std::string texts[] = {
        "たくさんの ライブラリの さくしゃの みなさんと、あそんでくれた あなた。",
        "はなまるが なくなっても だいじょうぶ。<em>おにぎり</em>は いつでも つくれます。",
        "ふきだしの でている ともだちを タップすると <em>はなまる</em>が もらえます。",
        "きょうの ごはんは お<em>に</em><a href='rice'>ぎり</a>と おみそしる。",
        // Wider than the narrower lines, it overflows.
        "きょうは おおきな<em>お</em>に<a href='rice'>ぎり</a>やまもり です。",
    };
    // Its lines, each of pieces that touch.
    const auto linesOf = [](const std::string& html, float width) {
        const HtmlPage page =
            HtmlPage::LayOut("<style>em { color: red }</style>" + html, {width, 1000},
                             [](const std::string&) { return Vec2(0); });
        std::map<float, std::string> lines;
        std::map<float, float> ends;
        for (const HtmlPage::Piece& piece : page.pieces) {
            if (piece.kind != HtmlPage::Piece::Kind::Text) {
                continue;
            }
            const float top = piece.rect.min.y;
            EXPECT_GE(piece.rect.min.x, 0) << width << ": " << piece.content;
            if (ends.contains(top)) {
                EXPECT_NEAR(piece.rect.min.x, ends[top], 1) << width << ": " << piece.content;
            }
            ends[top] = piece.rect.max.x;
            lines[top] += piece.content;
            if (piece.content == "ぎり") {
                const HtmlPage::Link* link = page.LinkAt(piece.rect.Center());
                EXPECT_TRUE(link && link->href == "rice") << width;
            }
        }
        std::vector<std::string> trimmed;
        for (const auto& [top, line] : lines) {
            trimmed.emplace_back(Trim(line));
        }
        return trimmed;
    };
    for (const std::string& text : texts) {
        const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
        // Where a line may end: before a space, or after a stop.
        std::set<std::size_t> ends;
        std::size_t length = 0;
        for (const char32_t code : DecodeUtf8(plain)) {
            if (code == U' ') {
                ends.insert(length);
            } else if (++length; code == U'、' || code == U'。') {
                ends.insert(length);
            }
        }
        for (float width = 200; width <= 700; width += 5) {
            const std::vector<std::string> lines = linesOf(text, width);
            EXPECT_EQ(lines, linesOf(plain, width)) << width;
            std::size_t shown = 0;
            for (const std::string& line : lines) {
                shown += DecodeUtf8(ReplaceAll(line, " ", "")).size();
                EXPECT_TRUE(ends.contains(shown)) << width << ": " << line;
            }
        }
    }
}

TEST_F(WebViewTest, APageThatAsksForTooMuchIsCutWhereItPassesItsBudget) {
    // However far past its budget, a page shows the same: its beginning. So does one whose
    // text hides as a bare "<", in an attribute that a style shows, or as bytes of no character.
    const struct {
        const char* before;
        const char* unit;
        int count;
        const char* after;
    } tooMuch[] = {
        {"<p>はじめ ", "あい ", 100'000, "おわり</p>"},
        {"<p>はじめ ", "<b>あい</b> ", 70'000, "おわり</p>"},
        {"<p>はじめ < ", "あい ", 100'000, "おわり></p>"},
        {"<style>p::after{content:attr(title)}</style><p title='", "あい ", 100'000,
         "おわり'>はじめ</p>"},
        {"<p>はじめ ", "\x80\x80 ", 100'000, "おわり</p>"},
        // Nesting that the parser keeps and a count of tags would not: end tags that match no
        // open element, a slash that closes nothing, formatting reopened after each block, lists
        // and tables left open.
        {"<p>はじめ</p>", "<div></x>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<div/>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<x><div></x>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<span><div></span>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<li><ul></li>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<div><b class=1><b class=2><b class=3></div>x", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<table><tr><td>", 30'000, "<p>おわり</p>"},
        {"<p>はじめ</p>", "<font>", 30'000, "<p>おわり</p>"},
        // The parser copies every element open at each end tag that matches none.
        {"<p>はじめ</p><div><div><div><div><div><div><div><div><div><div><div><div><div><div>"
         "<div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div>"
         "<div><div><div><div><div><div><div><div><div>",
         "</x>", 200'000, "<p>おわり</p>"},
        // And at each slash that closes no ordinary element.
        {"<p>はじめ</p><div><div><div><div><div><div><div><div><div><div><div><div><div><div>"
         "<div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div><div>"
         "<div><div><div><div><div><div><div><div><div>",
         "<div/></div>", 150'000, "<p>おわり</p>"},
    };
    for (const auto& [before, unit, count, after] : tooMuch) {
        std::vector<std::string> shown[2];
        for (const int times : {1, 10}) {
            std::string html = before;
            for (int i = 0; i < count * times; ++i) {
                html += unit;
            }
            const auto start = std::chrono::steady_clock::now();
            Open(html + after);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << unit;
            shown[times > 1] = Lines();
        }
        EXPECT_EQ(shown[0], shown[1]) << before << unit;
        EXPECT_THAT(shown[0], Contains(testing::StartsWith("はじめ"))) << before << unit;
        EXPECT_THAT(shown[0], testing::Not(Contains(testing::HasSubstr("おわり"))))
            << before << unit;
    }
}

// A page's pictures come a few at a time, each body let go as soon as it is in its picture, and
// those past the page's share of memory are left out.
TEST_F(WebViewTest, PicturesComeAFewAtATimeWithinThePagesShare) {
    const std::string picture = Bitmap(40, 20, {}).ToPng();
    // The host is slower for each picture asked for.
    std::map<std::string, int> waited;
    http->serve = [&, serve = http->serve](HttpTransfer& transfer) {
        const std::string& url = transfer.request.url;
        const int place = int(waited.try_emplace(url, -int(waited.size())).first->second++);
        if (!url.ends_with(".png") || place >= 0) {
            serve(transfer);
        }
    };
    const struct {
        std::size_t padding;
        int shown;
    } cases[] = {{0, 32}, {4'000'000, 8}};
    for (const auto& [padding, shown] : cases) {
        waited.clear();
        std::string html;
        for (int i = 0; i < 32; ++i) {
            const std::string name = Format("{0}-{1}.png", padding, i);
            site["http://home/" + name] = picture + std::string(padding, '\0');
            html += "<img src='" + name + "'>";
        }
        site["http://home/first"] = html;
        view->LoadURL("http://home/first");
        std::size_t mostWaiting = 0;
        std::size_t mostHeld = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            mostWaiting = std::max(mostWaiting, http->Waiting());
            mostHeld = std::max(mostHeld, http->HeldAnswers());
        }
        EXPECT_LE(mostWaiting, 4u) << padding;
        EXPECT_LE(mostHeld, 4u) << padding;
        const auto images = view->Owner().GetComponentsInChildren<Image>();
        EXPECT_EQ(std::ranges::count_if(images,
                                        [](const auto& image) { return image->sprite != nullptr; }),
                  shown)
            << padding;
    }
}

// Past the page's share of memory the later pictures of a page are left out, whichever arrive
// first, so that a page shows the same pictures at every visit.
TEST_F(WebViewTest, PastThePagesShareThePicturesThatComeFirstOnItAreKept) {
    // Twelve pictures, each as wide as its place on the page, and the first named last: nine of
    // nearly 4 MB, of which the share holds eight, and then three small ones that would still fit
    // but come after one that was left out.
    constexpr int COUNT = 12;
    constexpr int LARGE = 9;
    std::map<std::string, int> places;
    std::string html;
    for (int place = 0; place < COUNT; ++place) {
        const std::string name = Format("{0}.png", char('z' - place));
        places["http://home/" + name] = place;
        site["http://home/" + name] =
            Bitmap(place + 1, 1, {}).ToPng() + std::string(place < LARGE ? 4'000'000 : 0, '\0');
        html += "<img src='" + name + "'>";
    }
    site["http://home/first"] = html;
    // How many frames the host keeps each picture waiting, by its place.
    std::function<int(int place)> delay;
    std::map<std::string, int> waited;
    http->serve = [&, serve = http->serve](HttpTransfer& transfer) {
        const auto place = places.find(transfer.request.url);
        if (place == places.end() || waited[place->first]++ >= delay(place->second)) {
            serve(transfer);
        }
    };
    const struct {
        const char* what;
        std::function<int(int place)> delay;
    } visits[] = {
        {"the last first", [](int place) { return 3 * (COUNT - place); }},
        {"the first first", [](int place) { return 3 * place; }},
        {"the odd ones last", [](int place) { return place % 2 * 20; }},
    };
    for (const auto& visit : visits) {
        delay = visit.delay;
        waited.clear();
        view->LoadURL("http://home/first");
        Step(200);
        std::vector<float> widths;
        for (const Ref<Image>& image : view->Owner().GetComponentsInChildren<Image>()) {
            if (image->sprite) {
                widths.push_back(image->Owner().Size().x);
            }
        }
        std::ranges::sort(widths);
        EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << visit.what;
    }
}

TEST_F(WebViewTest, WhatNeverShowsTakesNothingFromAPagesBudget) {
    // A service's real pages are larger than the game's own: a style sheet or a script of tens of
    // KB, markup that wraps nothing, the licences of every library the game links.
    std::string style = "<style>";
    std::string script = "<script>";
    std::string wrappers;
    std::string licences;
    for (int i = 0; i < 2'500; ++i) {
        style += ".rule" + std::to_string(i) + " { margin: 1px }\n";
        script += "var a" + std::to_string(i) + " = 1;\n";
        wrappers += "<span></span>";
    }
    for (int i = 0; i < 1'400; ++i) {
        licences +=
            "<p>Permission is hereby granted, free of charge, to any person obtaining a "
            "copy of this software, to deal in the Software without restriction, "
            "subject to the following conditions (" +
            std::to_string(i) + ").</p>\n";
    }
    // A script costs only its bytes, and a comment what an element does: neither cuts a page.
    const std::string longScript = "<script>" + std::string(3'500'000, 'x') + "</script>";
    std::string comments;
    for (int i = 0; i < 100'000; ++i) {
        comments += "<!-- c -->";
    }
    const std::string pages[] = {
        "<html><head>" + style + "</style></head><body><p>はじめ</p><p>おわり</p></body></html>",
        "<p>はじめ</p>" + longScript + "<p>おわり</p>",
        "<p>はじめ</p>" + comments + "<p>おわり</p>",
        "<p>はじめ</p>" + script + "</script><!-- " + script + " --><p>おわり</p>",
        "<p>はじめ " + wrappers + "おわり</p>",
        "<p>はじめ</p>" + licences + "<p>おわり</p>",
    };
    ASSERT_GT(pages[5].size(), 250'000u);
    for (const std::string& html : pages) {
        Open(html);
        EXPECT_THAT(Lines(), Contains(testing::HasSubstr("おわり"))) << html.substr(0, 40);
    }
}

TEST_F(WebViewTest, AStyleSheetOfAnySizeLeavesTheLinesWhereTheyWere) {
    // A phrase that runs on past a link, under a style sheet as long as a service's.
    const std::string text =
        "<p><a href='x'>きんはなまる</a>を ポストに とどけました。 1にち 1かい はなまるを "
        "くれます。</p>";
    std::string style = "<style>";
    while (style.size() < 45'000) {
        style += ".rule" + std::to_string(style.size()) + " { margin: 1px; color: #453628 }\n";
    }
    const auto placed = [&] {
        std::vector<std::pair<std::string, Vec2>> lines;
        for (const Ref<Label>& label : view->Owner().GetComponentsInChildren<Label>()) {
            lines.emplace_back(label->text, label->Owner().LocalPosition());
        }
        return lines;
    };
    Open(text);
    const auto plain = placed();
    Open(style + "</style>" + text);
    EXPECT_EQ(placed(), plain);
}

TEST_F(WebViewTest, NestedTablesLayOutInBoundedTime) {
    // Each table lays its cells out several times over, and so does each float and inline box:
    // twenty levels of them would take minutes. Past what a page can afford they flow as blocks.
    const struct {
        const char* open;
        const char* close;
    } nests[] = {
        {"<div style='display:table'><div style='display:table-row'><div "
         "style='display:table-cell'>",
         "</div></div></div>"},
        {"<span style='display:inline-table'><span style='display:table-cell'>"
         "<span style='float:left'>",
         "</span></span></span>"},
    };
    for (const auto& [open, close] : nests) {
        std::string html;
        for (int level = 0; level < 20; ++level) {
            html += std::string(open) + "あ ";
        }
        html += "おわり";
        for (int level = 0; level < 20; ++level) {
            html += close;
        }
        const auto start = std::chrono::steady_clock::now();
        Open(html);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << open;
        EXPECT_THAT(Lines(), Contains(testing::HasSubstr("おわり"))) << open;
    }
}

TEST_F(WebViewTest, TablesThatRealPagesNestKeepTheirColumns) {
    // Four levels, as a page laid out by tables has them: the cells of the innermost still stand
    // side by side.
    std::string html =
        "<style>table { display: table } tr { display: table-row }"
        " td { display: table-cell; padding: 0 8px }</style>";
    for (int level = 0; level < 4; ++level) {
        html += "<table><tr><td>ひだり</td><td>";
    }
    html += "<table><tr><td>うち</td><td>そと</td></tr></table>";
    for (int level = 0; level < 4; ++level) {
        html += "</td></tr></table>";
    }
    const HtmlPage page =
        HtmlPage::LayOut(html, {700, 1000}, [](const std::string&) { return Vec2(0); });
    std::map<std::string, Rect> shown;
    for (const HtmlPage::Piece& piece : page.pieces) {
        shown[piece.content] = piece.rect;
    }
    ASSERT_TRUE(shown.contains("うち") && shown.contains("そと"));
    EXPECT_EQ(shown["うち"].min.y, shown["そと"].min.y);
    EXPECT_LT(shown["うち"].max.x, shown["そと"].min.x);
}

TEST_F(WebViewTest, ALongPageLaysOutBesideTheFrames) {
    // On the real clock no frame waits for a long page to be laid out: the frames go on, and so
    // do taps, until it shows.
    Start(true);
    std::string html = "<p>はじめ</p>";
    for (int i = 0; i < 2'000; ++i) {
        html +=
            "<p>Permission is hereby granted, free of charge, to any person obtaining a copy "
            "of this software, to deal in the Software without restriction.</p>";
    }
    site["http://home/first"] = html + "<p>おわり</p>";
    view->LoadURL("http://home/first");
    std::vector<std::chrono::steady_clock::duration> frames;
    const auto start = std::chrono::steady_clock::now();
    while (!std::ranges::count(Lines(), "おわり") &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        const auto before = std::chrono::steady_clock::now();
        Step();
        frames.push_back(std::chrono::steady_clock::now() - before);
    }
    ASSERT_THAT(Lines(), Contains("おわり"));
    // The last frame makes the page's widgets.
    frames.pop_back();
    EXPECT_GE(frames.size(), 3u);
    EXPECT_LT(std::ranges::max(frames), std::chrono::milliseconds(250));
}

TEST_F(WebViewTest, WhileTheNextPageLaysOutTheLinksOfTheShownOneLeadFromIt) {
    // A page whose layout takes longer than a frame: the one before stays, and so does its place
    // in the history, until it shows.
    Start(true);
    std::string html = "<p>far</p>";
    for (int i = 0; i < 2'000; ++i) {
        html += "<p>Permission is hereby granted, free of charge, to any person.</p>";
    }
    site["http://home/far/long"] = html;
    site["http://home/first"] = "<a href='next'>next</a>";
    site["http://home/next"] = "<p>arrived</p>";
    const auto until = [&](const std::string& line) {
        const auto start = std::chrono::steady_clock::now();
        while (!std::ranges::count(Lines(), line) &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            Step();
        }
        return std::ranges::count(Lines(), line) > 0;
    };
    view->LoadURL("http://home/first");
    ASSERT_TRUE(until("next"));
    view->LoadURL("http://home/far/long");
    while (http->Waiting() > 0 || http->sent.back().url != "http://home/far/long") {
        Step();
    }
    Step();
    // The long page has arrived, and is being laid out.
    ASSERT_THAT(Lines(), ElementsAre("next"));
    Follow("next");
    ASSERT_TRUE(until("arrived"));
    view->GoBack();
    ASSERT_TRUE(until("next"));
    EXPECT_FALSE(view->CanGoBack());
    EXPECT_THAT(loaded, ElementsAre("http://home/first", "http://home/next", "http://home/first"));
}

TEST_F(WebViewTest, CharactersThatOnlyEntitiesWriteMeasureAlikeOnEitherClock) {
    // Narrow letters that the page writes only as entities, which a wide guess would break onto
    // more lines.
    std::string html = "<p>";
    for (int i = 0; i < 80; ++i) {
        html += "&#x69;&#x6C;&#x74;&#x72; ";
    }
    html += "</p>";
    Open(html);
    const std::vector<std::string> onVirtualClock = Lines();
    ASSERT_GT(onVirtualClock.size(), 1u);
    Start(true);
    site["http://home/first"] = html;
    view->LoadURL("http://home/first");
    const auto start = std::chrono::steady_clock::now();
    while (Lines().empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Step();
    }
    EXPECT_EQ(Lines(), onVirtualClock);
}

TEST_F(WebViewTest, OnlyTheLinesNearTheViewTakePartInTheFrames) {
    std::string html = "<p>はじめ</p>";
    for (int i = 0; i < 300; ++i) {
        html += "<p>Permission is hereby granted, free of charge.</p>";
    }
    Open(html + "<p>おわり</p>");
    const auto active = [&](const std::string& text) {
        std::vector<std::string> lines;
        for (const Ref<Label>& label : view->Owner().GetComponentsInChildren<Label>()) {
            if (label->Owner().ActiveInHierarchy()) {
                lines.push_back(label->text);
            }
        }
        return std::ranges::count(lines, text) > 0 && lines.size() < Lines().size() / 4;
    };
    EXPECT_TRUE(active("はじめ"));
    view->Owner().GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(active("おわり"));
    EXPECT_FALSE(active("はじめ"));
    // A line far from the view holds no laid-out text, and lays it out again when it is back.
    const auto first = [&] {
        for (const Ref<Label>& label : view->Owner().GetComponentsInChildren<Label>()) {
            if (label->text == "はじめ") {
                return label;
            }
        }
        return Ref<Label>();
    };
    ASSERT_TRUE(first());
    EXPECT_TRUE(first()->LaidOut().characters.empty());
    view->Owner().GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_TRUE(active("はじめ"));
    EXPECT_FALSE(first()->LaidOut().characters.empty());
}

TEST_F(WebViewTest, FollowsLinksAndStepsBack) {
    site["http://home/second"] = "<a href='//gone/'>dead</a>";
    Open("one <a href='second'>two</a> <a href='/a b' target='_blank'>out</a>");
    Follow("out");
    EXPECT_THAT(messages, ElementsAre("http://home/a%20b"));
    Follow("two");
    Follow("dead");
    view->LoadURL(loaded.back());
    Step(SETTLE);
    view->GoBack();
    Step(SETTLE);
    EXPECT_FALSE(view->CanGoBack());
    EXPECT_THAT(loaded, ElementsAre("http://home/first", "http://home/second", "http://home/second",
                                    "http://home/first"));
}

TEST_F(WebViewTest, ThePrivateHeaderStaysWithItsHost) {
    site["http://home/away"] = ">https://other/page";
    site["https://other/page"] = "<img src='http://home:81/a.png'><a href='next'>next</a>";
    Open("<img src='//other/b.png'><img src='c.png'><a href='away'>away</a>");
    Follow("away");
    Follow("next");
    std::vector<std::string> told;
    for (const HttpRequest& request : http->sent) {
        EXPECT_FALSE(request.followsRedirects);
        if (FindHeader(request.headers, "App-Id") == "secret") {
            told.push_back(request.url);
        }
    }
    EXPECT_EQ(http->sent.size(), 7u);
    EXPECT_THAT(told, ElementsAre("http://home/first", "http://home/c.png", "http://home/away"));
}

// A large picture on a phone network takes longer than any time-out of the whole exchange would
// allow: a page and its pictures are given up on only once nothing moves, or next to nothing.
TEST_F(WebViewTest, APageAndItsPicturesTakeAsLongAsTheirBytesNeed) {
    site["http://home/dot.png"] = Bitmap(4, 4, {}).ToPng();
    Open("<img src='dot.png'>");
    ASSERT_EQ(http->sent.size(), 2u);
    for (const HttpRequest& request : http->sent) {
        EXPECT_EQ(request.timeoutSeconds, 0) << request.url;
        EXPECT_EQ(request.stallSeconds, HttpRequest::LONGEST_STALL_SECONDS) << request.url;
        EXPECT_EQ(request.slowestBytesPerSecond, HttpRequest::SLOWEST_BYTES_PER_SECOND)
            << request.url;
    }
}

// Wherever a page starts, a redirect may lead only where the game's own hosts may be.
TEST_F(WebViewTest, ARedirectLeadsOnlyToHttpsOrThisMachine) {
    const struct {
        std::string to;
        bool isFollowed;
    } redirects[] = {{"http://192.0.2.2/page", false},
                     {"https://other/page", true},
                     {"http://127.0.0.1:8700/page", true}};
    for (const auto& [to, isFollowed] : redirects) {
        site["http://home/away"] = ">" + to;
        site[to] = "<p>arrived</p>";
        http->sent.clear();
        Open("<a href='away'>away</a>");
        Follow("away");
        EXPECT_EQ(http->sent.back().url == to, isFollowed) << to;
        EXPECT_EQ(std::ranges::count(Lines(), "arrived"), int(isFollowed)) << to;
    }
}

TEST_F(WebViewTest, APageCannotReachLocalFiles) {
    site["http://home/trap"] = ">file:///etc/passwd";
    Open(
        "<link rel='stylesheet' href='file:///etc/passwd'><img src='file:///etc/passwd'>"
        "<a href='file:///etc/passwd'>file</a><br><a href='trap'>trap</a>");
    Follow("file");
    Follow("trap");
    EXPECT_EQ(http->sent.size(), 2u);
    EXPECT_THAT(loaded, ElementsAre("http://home/first"));
}

TEST_F(WebViewTest, SurvivesWhateverIsServed) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) {
        deep += "<div><span>";
    }
    for (const std::string& html : {std::string(), std::string("\xFF\xFE<\0>", 5), deep,
                                    std::string(">first"), std::string("<img src='first'>")}) {
        Open(html);
    }
    Open("fine");
    EXPECT_THAT(Lines(), Contains("fine"));
}

}  // namespace
}  // namespace Ovlo
