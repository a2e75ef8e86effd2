/*
 * Builds views and field objects from templates that lack some of their parts, and checks that
 * they do the rest of their work without a fault. Each case is a template, a use of the object and
 * a check of what is left. The loop at the end builds the object, runs the use under Log::Guard,
 * lets a frame pass, demands that no fault was recorded, and then runs the check.
 */
#include "app/download/LoadingWindow.h"
#include "app/menu/HelpWindow.h"
#include "app/push/LocalPushWindow.h"
#include "app/web/WebViewWindow.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "field/spaces/TapSpaces.h"
#include "field/visitors/GetInteractiveAnime.h"
#include "field/visitors/SerifControl.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

using MissingParts = WindowTest;

// The object and its Label must both exist, so ask just for names that the case's template
// contains.
std::string TextOf(GameObject& root, std::string_view name) {
    return root.FindDescendant(name)->GetComponent<Label>()->text;
}

/// Parts that a template may leave out: what is there still does its work, and what is not is
/// skipped, without a fault.
TEST_F(MissingParts, AreSkippedAndTheRestStillWorks) {
    // Put into use what must be tested before the next frame. The check runs after it, and is left
    // out if the object is gone by then.
    struct Case {
        std::string yaml;
        std::function<void(GameObject&)> use;
        std::function<void(GameObject&)> check;
    };
    // Written by callbacks of several cases, which hold it by reference. A case that adds to it
    // must empty it again, or the next one sees its words.
    std::string called;
    const Case cases[] = {
        {"{components: [LoadingWindowView], children: [{name: m_TxtProgress, Label: {}}]}",
         [](GameObject& o) {
             // This template has the progress text and nothing else. The total comes from the
             // first call and the count from the second, which together give "7/1,234".
             const Ref<LoadingWindowView> view = o.GetComponent<LoadingWindowView>();
             WindowParameter p;
             view->OnOpenBeforAni(p);
             view->OnAssetBundleLoadStart(1234);
             view->OnAssetBundleLoading(50, 7);
         },
         [](GameObject& o) { EXPECT_EQ(TextOf(o, "m_TxtProgress"), "7/1,234"); }},
        {"{use: ui/parts/Window, components: [LocalPushWindow, LocalPushWindowView]}",
         [](GameObject& o) { o.GetComponent<WindowBase>()->OpenWindow(nullptr); },
         [](GameObject& o) { EXPECT_TRUE(o.GetComponent<WindowBase>()->IsOpen()); }},
        {"{use: ui/parts/Window, components: [HelpWindow, HelpWindowView],"
         " children: [{name: buttonMail, use: ui/parts/Button, active: false}]}",
         [](GameObject& o) {
             // The mail button starts out inactive, so finding it active shows that opening the
             // window reached it.
             o.GetComponent<WindowBase>()->OpenWindow(std::make_shared<HelpWindowPara>("ヘルプ"));
         },
         [](GameObject& o) { EXPECT_TRUE(o.FindDescendant("buttonMail")->ActiveSelf()); }},
        {"{use: ui/parts/Window, components: [WebViewWindow, WebViewWindowView],"
         " children: [{name: m_TxtTitle, Label: {}}]}",
         [](GameObject& o) {
             // The template has a title but no part for the page itself, so the reload and back
             // buttons have nothing to act on. The results are tested here and not in the check
             // because the window closes at the end.
             const Ref<WebViewWindow> window = o.GetComponent<WebViewWindow>();
             window->OpenWindow(std::make_shared<WebViewWindowPara>("ヘルプ", "https://a.test/"));
             o.GetComponent<WebViewWindowView>()->OnClick_Reload();
             o.GetComponent<WebViewWindowView>()->OnClick_BackWebView();
             EXPECT_EQ(TextOf(o, "m_TxtTitle"), "ヘルプ");
             window->OnDeviceBackButton();
             EXPECT_FALSE(window->IsOpen());
         },
         [](GameObject&) {}},
        // A goods object without its animator does nothing, not even to its collider.
        {"{TapGoodsEvent: {colliderTap: .}, components: [BoxCollider2D]}",
         [](GameObject& o) {
             // The dot in colliderTap points at the object itself, so there is a collider that
             // could be switched off by mistake.
             const Ref<TapGoodsEvent> goods = o.GetComponent<TapGoodsEvent>();
             goods->Init(true);
             goods->PlayIdel(false);
             goods->OnTapEvent();
         },
         [](GameObject& o) { EXPECT_TRUE(o.GetComponent<Collider2D>()->IsEnabled()); }},
        {"{components: [TapGoodsEvent]}",
         [](GameObject& o) {
             // Here the collider is missing as well, and switching the tap on must simply do
             // nothing.
             const Ref<TapGoodsEvent> goods = o.GetComponent<TapGoodsEvent>();
             goods->Init(false);
             goods->PlayIdel(true);
             goods->SetActiveTapEvent(true);
         },
         [](GameObject&) {}},
        // A balloon needs its picture to show; without a collider it shows all the same.
        {"{SerifControl: {m_PicMessage: art/kit/panel},"
         " components: [Animator, CircleCollider2D]}",
         [](GameObject& o) {
             // No skin is given to draw the picture, so PlayIn must leave the balloon hidden. The
             // null callback is accepted too.
             o.GetComponent<SerifControl>()->Init(nullptr);
             o.GetComponent<SerifControl>()->PlayIn(CharaState::Message);
         },
         [](GameObject& o) { EXPECT_FALSE(o.ActiveSelf()); }},
        {"{SerifControl: {m_PicMessage: art/kit/panel, m_Skin: skin},"
         " components: [Animator], children: [{name: skin, SpriteRenderer: {}}]}",
         [&called](GameObject& o) {
             o.GetComponent<SerifControl>()->Init([&called] { called += "tap "; });
             o.GetComponent<SerifControl>()->PlayIn(CharaState::Message);
             // The tap is reported directly, as there is no collider that could receive one.
             o.GetComponent<SerifControl>()->OnTapEvent();
         },
         [&called](GameObject& o) {
             EXPECT_TRUE(o.ActiveSelf());
             // Takes the word and empties the string in one go, so that the last case starts
             // clean.
             EXPECT_EQ(std::exchange(called, ""), "tap ");
         }},
        // Without an animator the bonus shows, but never ends.
        {"{components: [GetInteractiveAnime], children: [{name: m_ValueText, Label: {}},"
         " {name: m_Value_Item_tem, Label: {}}, {name: m_ItemIcon, SpriteRenderer: {}}]}",
         [&called](GameObject& o) {
             // Hidden first, so that finding it active later proves that Init showed it.
             o.SetActive(false);
             o.GetComponent<GetInteractiveAnime>()->Init(Item(ObjKind::HANAMARU, 0, 30),
                                                         [&called] { called += "end "; });
         },
         [&called](GameObject& o) {
             EXPECT_TRUE(o.ActiveSelf());
             EXPECT_TRUE(TextOf(o, "m_ValueText").ends_with("+30"));
             // The end callback must not have run: nothing is there to play to its end.
             EXPECT_EQ(called, "");
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.yaml);
        const Ref<GameObject> object = Build(one.yaml, windows->CanvasDic(UICanvas::Middle));
        // What goes wrong inside the use is looked for in TakeFaults below, so one broken case
        // does not hide the cases after it.
        Log::Guard([&] { one.use(*object); });
        Step();
        EXPECT_EQ(TakeFaults(), std::vector<std::string>());
        if (object) {
            one.check(*object);
            object->Destroy();
        }
        // Lets the destruction take effect before the next object is built on the same canvas.
        Step();
    }
}

}  // namespace
}  // namespace Ovlo
