/*
 * Opens the close-up windows of a character and the login bonus, lets time run, taps, and checks
 * what they show and report. One fixture works without any content, one offers the shipped content
 * undownloaded bundles aside, and one serves it with a single animation field altered. The latter
 * two publish and download before they build the windows, since a character can be shown only from
 * a bundle that is at hand.
 */
#include "collection/closeup/CharaUpMessageWindow.h"
#include "collection/closeup/CharaUpQuestionWindow.h"
#include "collection/login/LoginBonusWindows.h"
#include "content/AssetBundlePathHandler.h"
#include "content/ContentTest.h"
#include "engine/animation/Clip.h"
#include "engine/bundles/Zip.h"
#include "engine/text/Strings.h"
#include "model/master/MasterData.h"
#include "support/WindowTest.h"

namespace Ovlo {

/// No content is loaded here, so every window has to do without its character.
class CloseUp : public WindowTest {
protected:
    static constexpr int QUESTION = 7;

    // Stores one group of choices and opens the question on it. Without choices the group gets id
    // 0 instead of 7, so the window finds no group for its question.
    Ref<CharaUpQuestionWindow> Ask(std::vector<CharacterQuestionChoiceMasterData> choices) {
        CharacterQuestionChoiceList group;
        group.id = choices.empty() ? 0 : QUESTION;
        group.list = std::move(choices);
        Store(std::make_shared<CharacterQuestionChoiceMasterDataList>(std::vector{group}));
        const auto window =
            windows->Open<CharaUpQuestionWindow>(std::make_shared<CharaUpQuestionWindowPara>(
                1001, QUESTION, Item(), [this](int num) { reported.push_back(num); }));
        // Long enough for the window to slide in before the test taps.
        RunFor(1);
        return window;
    }

    void TapOn() {
        Tap({100, 1200});
        RunFor(1);
    }

    Ref<GameObject> Find(std::string_view name) { return windows->Owner().FindDescendant(name); }
    bool IsShown(std::string_view name) { return Find(name)->ActiveInHierarchy(); }
    std::string TextOf(std::string_view name) { return Find(name)->GetComponent<Label>()->text; }

    // What the windows pass to their callbacks, in order: the number of a choice, a bool as 0 or
    // 1, or a 1 that marks a finished close.
    std::vector<int> reported;
};

TEST_F(CloseUp, AMessageCanBeClosedOnlyAfterTheSlide) {
    const auto window =
        windows->Open<CharaUpMessageWindow>(std::make_shared<CharaUpMessageWindowPara>(
            1001, Item(), [this](bool isWatched) { reported.push_back(isWatched); }, true));
    // Stops at the first frame after the slide, when the message is still hidden.
    while (window->IsInOpenAni()) {
        Step();
    }
    EXPECT_FALSE(IsShown("m_Message"));
    TapOn();
    // The first tap must leave the window open with its message in view; the second closes it.
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsShown("m_Message"));
    EXPECT_EQ(TextOf("m_Message"), "えら～い！");
    EXPECT_EQ(Find("m_CharaParent")->LocalPosition(), Vec2(0, -490));

    TapOn();
    EXPECT_FALSE(window);
    EXPECT_EQ(reported, std::vector{0});
}

TEST_F(CloseUp, AQuestionWithNothingToChooseCloses) {
    Ask({});
    TapOn();
    // A choice whose text is empty does not count, so this question has nothing to choose either.
    // Each of the two reports 0.
    Ask({{QUESTION, 1, "", "unreachable"}});
    TapOn();
    EXPECT_EQ(reported, (std::vector{0, 0}));
}

TEST_F(CloseUp, ChoicesKeepTheirNumbersAndOthersAreIgnored) {
    // The list is out of order on purpose. Number 1 still goes to the first place, number 2 is
    // hidden for want of text, and number 9 has no place to go to.
    const auto window = Ask({{QUESTION, 3, "three", "third"},
                             {QUESTION, 1, "one", "first"},
                             {QUESTION, 2, "", "second"},
                             {QUESTION, 9, "nine", "ninth"}});
    TapOn();
    EXPECT_EQ(TextOf("text1"), "one");
    EXPECT_FALSE(IsShown("choice2"));
    EXPECT_FALSE(IsShown("choice4"));

    // No choice on show has the number 0 or 4, so both calls must leave the question open, and the
    // third choice can still be pressed.
    window->SelectChoice(0);
    window->SelectChoice(4);
    ASSERT_TRUE(IsShown("choice3"));
    Press("choice3");
    EXPECT_EQ(TextOf("m_TxtQuestion"), "third");
    TapOn();
    // The choice's own number is reported, although it stood first in the list.
    EXPECT_EQ(reported, std::vector{3});
}

TEST_F(CloseUp, ALoginBonusWhoseFadeIsCutShortCanBeEndedByForce) {
    const auto para = std::make_shared<LoginBonusWindowPara>();
    para->OnCloseAniEnd = [this] { reported.push_back(1); };
    const auto window = windows->Open<LoginBonusWindow>(para);
    RunFor(1);
    Press("m_ImgTouch");
    RunFor(0.4);
    // Another fade starts 0.4 seconds after the tap, while the bonus is closing, and cuts its fade
    // short. A second later the window is still there, and its callback has not run.
    windows->FadeOut();
    RunFor(1);
    ASSERT_TRUE(window);

    window->ForceDestory();
    // The repeated call must change nothing: the callback is expected once.
    window->ForceDestory();
    Step();
    EXPECT_FALSE(window);
    EXPECT_TRUE(windows->NowOpenWindows().empty());
    EXPECT_EQ(reported, std::vector{1});
}

/// The game's content is on offer, but none of it is open yet.
class CloseUpWithContent : public ContentTest {
protected:
    // The bundles are downloaded here but not opened, which the test below relies on. The common
    // tools are loaded before the window root is built and initialized.
    CloseUpWithContent() {
        PublishShipped();
        Download("1.0.1");
        World::Get().LoadScene("CommonTools");
        windows = Build("use: ui/parts/UIRoot")->GetComponent<BaseUIManager>();
        windows->Init();
        Step();
    }

    /// Whether a close-up of that character's message showed it.
    bool ShowsCharacter(int charaId) {
        const auto window = windows->Open<CharaUpMessageWindow>(
            std::make_shared<CharaUpMessageWindowPara>(charaId, Item(), nullptr, false));
        RunFor(1);
        // The character is the one thing looked for under this parent, so a child there means it
        // was shown. The window is closed afterwards, so that the next call starts with a new one.
        const bool isShown = window->Owner().FindDescendant("m_CharaParent")->ChildCount() > 0;
        window->CloseWindow();
        RunFor(1);
        return isShown;
    }

    Ref<BaseUIManager> windows;
};

TEST_F(CloseUpWithContent, ACharacterWhoseContentIsNotOpenIsFetchedForTheNextCloseUp) {
    const std::string bundle = Format(AssetBundlePathHandler::CHARA_PREFAB_BUNDLE_NAME, 1001);
    ASSERT_FALSE(AssetBundleLoader().IsBundleLoaded(bundle));
    // The first close-up goes without its character but sets off the loading of the bundle, and
    // the seconds spent in the helper let that finish. The second close-up then has it.
    EXPECT_FALSE(ShowsCharacter(1001));
    EXPECT_TRUE(AssetBundleLoader().IsBundleLoaded(bundle));
    EXPECT_TRUE(ShowsCharacter(1001));
}

/// A login bonus presented by a character whose content says odd things of its login animation.
class LoginBonusWithOddCast : public ContentTest {
protected:
    static constexpr int CHARA = 1001;
    static constexpr int LOGIN_ACTION = 601;

    /// Serves the game's content with one field of the character's login state replaced, and
    /// opens the bonus once that character is at hand.
    Ref<LoginBonusWindow> OpenWithLoginState(const std::string& field, const Value& value) {
        // Restarts the game, because the test calls this once for each odd value and nothing of
        // the round before may remain loaded.
        Launch();
        files.clear();
        manifest = {};
        PublishShipped();
        const std::string bundle =
            ToLower(Format(AssetBundlePathHandler::CHARA_PREFAB_BUNDLE_NAME, CHARA));
        // Publishing again under the same name replaces the shipped entry and takes a new hash, so
        // the altered bundle matches the manifest when it is downloaded.
        Publish(bundle, WithLoginState(files[bundle], field, value));
        Download("1.0.1");
        Load({bundle});
        Store(std::make_shared<CharacterActionMasterDataList>(
            std::vector{CharacterActionList({CHARA, LOGIN_ACTION, 6, 0, 0, ""})}));
        World::Get().LoadScene("CommonTools");
        windows = Build("use: ui/parts/UIRoot")->GetComponent<BaseUIManager>();
        windows->Init();
        LoginBonusInfo info;
        info.chara_id = CHARA;
        return windows->Open<LoginBonusWindow>(std::make_shared<LoginBonusWindowPara>(info));
    }

    // Takes the bundle apart and packs it again with one field changed. The index and the pages of
    // the pictures are copied as they are; each asset is decoded, altered if it has the login
    // state, and encoded again. An entry that the index does not list is not carried over.
    static std::string WithLoginState(const std::string& bytes, const std::string& field,
                                      const Value& value) {
        const auto zip = Zip::FromBytes(bytes);
        std::map<std::string, std::string> entries{
            {PackageIndex::ENTRY, zip->Read(PackageIndex::ENTRY).value()}};
        const auto index = FromValue<PackageIndex>(*Value::FromCbor(entries[PackageIndex::ENTRY]));
        for (const PackageIndex::Picture& picture : index.pictures) {
            entries[picture.page] = zip->Read(picture.page).value();
        }
        const std::string state = Format(CharacterActionMasterData::ANI_NAME, CHARA, LOGIN_ACTION);
        for (const PackageIndex::Asset& asset : index.assets) {
            Value document = Value::FromCbor(zip->Read(asset.entry).value()).value();
            if (Value* login = document.Find("Animator")->Find("states")->Find(state)) {
                login->Set(field, value);
            }
            entries[asset.entry] = document.ToCbor();
        }
        return Zip::Create(entries);
    }

    bool InvitesATap() {
        return windows->Owner().FindDescendant("m_ImgTouch")->ActiveInHierarchy();
    }

    Ref<BaseUIManager> windows;
};

TEST_F(LoginBonusWithOddCast, NothingItsAnimationSaysKeepsTheBonusFromItsTap) {
    const std::string state = Format(CharacterActionMasterData::ANI_NAME, CHARA, LOGIN_ACTION);
    // Three lengths that give no usable end, and a state that names itself as the next and so
    // would go round for ever.
    const std::pair<std::string, Value> odd[] = {
        {"length", std::numeric_limits<double>::quiet_NaN()},
        {"length", std::numeric_limits<double>::infinity()},
        {"length", 1e9},
        {"next", state},
    };
    for (const auto& [field, value] : odd) {
        SCOPED_TRACE(field + " " + value.ToText());
        const Ref<LoginBonusWindow> window = OpenWithLoginState(field, value);
        RunFor(3);
        // Makes sure the character is there. Without it the bonus would not depend on the
        // animation, and the test would prove nothing.
        ASSERT_GT(windows->Owner().FindDescendant("m_CharaParent")->ChildCount(), 0);
        // However odd the length, the tap has to be on offer once the longest time allowed to a
        // clip is over.
        RunFor(Clip::LONGEST);
        TakeFaults();
        ASSERT_TRUE(window);
        EXPECT_TRUE(InvitesATap());
    }
}

}  // namespace Ovlo
