/*
 * Runs the debug tools inside the test windows: posting logs and screenshots, panels, the log
 * file, overlay messages and small samples. DebugTools loads the tools' scene next to what the
 * base fixture has set up, and ChatPosts adds an HTTP server on a thread of its own that records
 * the forms posted to it. A test there places a panel, presses its buttons, steps some frames and
 * then looks at the recorded forms. The deployment is global state, so the fixture sets it afresh
 * for each test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "debug/FieldDebugData.h"
#include "debug/MemoryLogHandler.h"
#include "debug/chat/SlackSender.h"
#include "debug/overlays/ShowMessage.h"
#include "debug/panels/DebugMenus.h"
#include "debug/panels/DebugTimeSkip.h"
#include "debug/samples/ConnectionSample.h"
#include "debug/samples/IDBuilder.h"
#include "debug/samples/OutputAll.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "foundation/DataStore.h"
#include "model/Deployment.h"
#include "server/ApiManager.h"
#include "support/TestDeployment.h"
#include "support/WindowTest.h"

// Last, since its macros would upset the headers above.
#include <httplib.h>

namespace Ovlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class DebugTools : public WindowTest {
protected:
    DebugTools() {
        Deployment::Current() = Deployment::Parse(TestDeployment().ToJson());
        World::Get().LoadScene("DebugTool", World::LoadMode::Additive);
        Step();
    }

    Ref<MemoryLogHandler> log = MemoryLogHandler::Instance();
};

/// The debug tools, with a stand-in for the chat service on loopback.
class ChatPosts : public DebugTools {
protected:
    ChatPosts() {
        chat.Post("/api/files.upload",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      const std::lock_guard lock(mutex);
                      forms.push_back(request.files);
                      response.set_content(accepts ? R"({"ok": true})" : R"({"ok": false})",
                                           "application/json");
                  });
        // One request for each connection, so no worker is left waiting on an idle one when the
        // server stops.
        chat.set_keep_alive_max_count(1);
        // Bound before the thread starts, so the port, which the system picks, is known from here
        // on.
        port = chat.bind_to_any_port("127.0.0.1");
        listening = std::jthread([this] { chat.listen_after_bind(); });
        // A stop that comes before the server runs has no effect, and the join at the end would
        // then wait for ever.
        while (!chat.is_running()) {
            std::this_thread::yield();
        }
    }
    // Ends the listening call; the thread does not look at its stop token, so joining it would
    // otherwise never return.
    ~ChatPosts() override { chat.stop(); }

    // Until this is called the deployment names no chat service, and a post must fail without
    // sending anything.
    void NameTheService() {
        Value settings = TestDeployment();
        settings.Set("chat_service", Format("http://127.0.0.1:{0}", port));
        settings.Set("chat_channel", "garden");
        Deployment::Current() = Deployment::Parse(settings.ToJson());
    }

    Ref<GameObject> Place(std::string_view panel) {
        const Ref<GameObject> window =
            PlaceDebugPanel(panel, *windows->CanvasDic(UICanvas::Middle));
        Step();
        return window;
    }

    /// Gives what the dialog says.
    std::string Post() {
        Press("buttonSend");
        // Three frames let the answer arrive and the dialog open; its text has to be read before
        // the next press closes it.
        Step(3);
        const std::string outcome =
            windows->Owner().FindDescendant("textBody")->GetComponent<Label>()->text;
        Press("buttonNegative");
        return outcome;
    }

    httplib::MultipartFormData Field(const std::string& name) {
        // Looks in the latest form, so one must have been posted. A field that was not sent comes
        // back with an empty name, which tells it apart from one sent without content.
        const std::lock_guard lock(mutex);
        const auto found = forms.back().find(name);
        return found == forms.back().end() ? httplib::MultipartFormData() : found->second;
    }

    httplib::Server chat;
    int port = 0;
    // Written by the test and read by the server's threads, hence atomic.
    std::atomic<bool> accepts = true;
    std::mutex mutex;
    std::vector<httplib::MultipartFormDataMap> forms;
    // Declared last, so it is destroyed and joined first, while the server, the lock and the forms
    // it uses still exist.
    std::jthread listening;
};

TEST_F(ChatPosts, ALogIsPostedOnlyToANamedServiceAndARefusalKeepsTheWindow) {
    Log::Warning("the kettle is on");
    const Ref<GameObject> window = Place("DebugSlackLogSend");
    EXPECT_EQ(Post(), "投稿失敗");
    EXPECT_TRUE(forms.empty());

    NameTheService();
    accepts = false;
    // The service answers with status 200 and ok set to false, so the body decides about success,
    // not the status.
    EXPECT_EQ(Post(), "投稿失敗");
    EXPECT_EQ(Field("initial_comment").name, "");

    accepts = true;
    Press("inputMessage");
    Send({.type = InputEvent::Type::Text, .text = "みてね"});
    EXPECT_EQ(Post(), "投稿成功");
    EXPECT_FALSE(window);
    EXPECT_EQ(Field("token").content, " ");
    EXPECT_EQ(Field("channels").content, "garden");
    EXPECT_EQ(Field("initial_comment").content, "みてね");
    EXPECT_THAT(Field("title").content, MatchesRegex("20260401 [0-9]{6}"));
    EXPECT_EQ(Field("file").filename, log->LogFileName());
    EXPECT_THAT(Field("file").content, HasSubstr(" : Warning : the kettle is on\n"));
}

TEST_F(ChatPosts, AChosenLogThatCannotBeReadIsPostedEmpty) {
    NameTheService();
    Files::Write(log->RootPath() + "/0_Log.txt", "old");
    const Ref<GameObject> window = Place("DebugSlackLogSend");
    Press("buttonFileSelect");
    Step();
    Tap(*window->FindDescendant("column")->Child(1));
    Files::Remove(log->RootPath() + "/0_Log.txt");
    EXPECT_EQ(Post(), "投稿成功");
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(Field("file").filename, "0_Log.txt");
    EXPECT_EQ(Field("file").content, "");
    EXPECT_EQ(Field("token").content, " ");
}

TEST_F(ChatPosts, AScreenshotIsPostedWithoutItsOwnWindow) {
    NameTheService();
    Place("DebugSlackScreenShot");
    EXPECT_EQ(Post(), "投稿成功");
    EXPECT_THAT(Field("file").filename, MatchesRegex("20260401_[0-9]{6}.png"));
    const Bitmap picture = Bitmap::FromPng(Field("file").content).value();
    EXPECT_EQ(picture.height, 1334);
    // Halfway down the picture the panel would show if it had not been hidden; what is there is
    // the plain black behind it.
    EXPECT_EQ(picture.At(375, 667), (Bitmap::Pixel{0, 0, 0, 255}));
}

TEST_F(DebugTools, APanelFromTheButtonsStandsCentredOnTheInterfacesLayerWhateverTheyLieOn) {
    const Ref<DebugSystem> system = World::Get().FindFirst<DebugSystem>();
    // Whatever the buttons lie on, what they place does not inherit it.
    system->Owner().layer = 0;
    system->ShowDebugButtons();
    Step();
    for (const Ref<GameObject>& button :
         system->Owner().FindDescendant("m_DebugButtons")->Children()) {
        if (button->GetComponentInChildren<Label>()->text == "TimeSkip") {
            Tap(*button);
        }
    }
    Step();
    GameObject& placed = *system->Owner().Child(system->Owner().ChildCount() - 1);
    ASSERT_TRUE(placed.GetComponent<DebugTimeSkip>());
    EXPECT_EQ(placed.LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(placed.scale, Vec2(1, 1));
    placed.ForEachInTree([](GameObject& each) { EXPECT_EQ(each.layer, GameObject::UI_LAYER); });
}

TEST_F(DebugTools, LinesFromSeveralThreadsStayWhole) {
    {
        // The threads are joined at the end of the block, so all 4 * 25 = 100 lines are written
        // before the capture stops.
        std::vector<std::jthread> threads;
        for (const char letter : {'a', 'b', 'c', 'd'}) {
            threads.emplace_back([letter] {
                for (int i = 0; i < 25; ++i) {
                    Log::Info(std::string(80, letter));
                }
            });
        }
    }
    log->StopCapture();
    Log::Info("unheard");
    std::vector<std::string> lines = Split(log->LoadLogData("").value(), '\n');
    lines.pop_back();
    EXPECT_EQ(lines.size(), 100u);
    EXPECT_THAT(lines, testing::Each(MatchesRegex(
                           R"(04/01 10:00:00\.[0-9]{3} : Log : (a{80}|b{80}|c{80}|d{80}))")));
}

TEST_F(DebugTools, OnlyLogsCanBeReadBackWhateverLiesBesideThem) {
    Files::Write(home + "/cache/secret.txt", "secret");
    Files::Write(ReplaceAll(log->Path(), ".txt", "_tmp.txt"), "left over");
    log->AddLog("noted");
    log->Flush();
    EXPECT_THAT(log->LoadLogData(log->LogFileName()).value(), HasSubstr(" : FileOnly : noted\nt:"));
    for (const char* name : {"../secret.txt", "..", "/etc/passwd", "none.txt"}) {
        EXPECT_FALSE(log->LoadLogData(name)) << name;
    }
}

TEST_F(DebugTools, MessagesLastUntilTheNextClearAndControlHurriesTime) {
    ShowMessage::Add("flag", false);
    ShowMessage::Add("flag", true);
    // A second message under the same name replaces the first. The frame rate stays blank until it
    // has been measured.
    EXPECT_THAT(ShowMessage::Lines(), ElementsAre("fps : ", "flag : True~~~~~~~"));
    RunFor(0.7);
    EXPECT_THAT(ShowMessage::Lines(), ElementsAre("fps : 30.00 FPS"));

    Send({.type = InputEvent::Type::KeyDown, .key = Key::LeftControl});
    EXPECT_EQ(Time::TimeScale(), 5);
    Send({.type = InputEvent::Type::KeyUp, .key = Key::LeftControl});
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(DebugTools, TheSamplesReachTheirCallbacks) {
    const auto pack = std::make_shared<ApiUserCreate>();
    std::string name;
    pack->SetResponseCallBack(
        [&](const UserCreate& answer) { name = answer.user_getUserInfo.name; });
    // The test gives up its pointer to the manager with this statement, and the answer must still
    // come within the next 0.3 seconds.
    std::make_shared<NoCommunicationApiBaseManager>()->Request(pack);
    RunFor(0.3);
    EXPECT_EQ(name, "test");

    ApiTitleInit sample;
    sample.requestParam.emplace();
    EXPECT_EQ(sample.RequestRecord().ToJson(), R"({"title_init":{}})");
    sample.SetResponseCallBack([&](const PetResponseData&) { name = "answered"; });
    sample.Parse("whatever", *ApiManagerCache::Instance());
    EXPECT_EQ(name, "answered");
}

struct Crumb : OutputAll<Crumb> {
    std::optional<int> weight;

    OVLO_DESCRIBE(Crumb, (), weight)
};

struct Loaf : OutputAll<Loaf> {
    std::string flour = "rye";
    Crumb crumb;

    OVLO_DESCRIBE(Loaf, (), flour, crumb)
};

TEST(DebugHelpers, DumpNumberAndConvert) {
    // A nested object is dumped with four more spaces in front of each line, and an optional
    // without a value leaves its place blank.
    EXPECT_EQ(Loaf().ToString(),
              "---------Loaf : -----------\n    flour =  rye\n    ---------Crumb : -----------"
              "\n    weight =  \n    ===========================\n    ===========================");
    // Spaces around the name are cut, so both calls count on one name and give 1 and then 2. The
    // count outlives the call, so another use of cup earlier in the same run would shift these
    // numbers.
    EXPECT_EQ(DTool::IDBuilder::GetID(" cup "), "cup_1");
    EXPECT_EQ(DTool::IDBuilder::GetID("cup"), "cup_2");

    FieldDebugData field;
    field.DebugFieldData.emplace_back().chara_id = 1001;
    EXPECT_EQ(field.FieldAreaData().at(0)->chara_id, 1001);
}

}  // namespace
}  // namespace Ovlo
