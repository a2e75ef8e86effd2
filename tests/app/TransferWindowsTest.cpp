/*
 * Fills in the windows that register a transfer password and carry out a transfer, against a fake
 * server whose answers each test sets. Most of the tests concern the order of saving and sending:
 * the device id has to be on the disk before the request goes, and the account has to be there
 * before success is shown. The tests break and mend the simulated disk at chosen moments, even
 * from within the server's handler, and then look at the dialogs, the sent requests and the stored
 * preferences.
 */
#include <cerrno>

#include "app/account/TransferDoWindow.h"
#include "app/account/TransferRegisterWindow.h"
#include "engine/core/Files.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/ApiTest.h"
#include "server/endpoints/UserEndpoints.h"

namespace Ovlo {
namespace {

class TransferWindows : public ApiTest {
protected:
    // Searches from the root that the windows share and not within one window. Where two open
    // windows have a part of the same name, go through GetWindow, as Shown does.
    template <class T>
    Ref<T> Widget(std::string_view name) const {
        return windows->Owner().FindDescendant(name)->GetComponent<T>();
    }

    /// Fills the transfer window in, and presses its button.
    void Transfer() {
        windows->Open<TransferDoWindow>();
        Type("inputFieldPass", "abcdefg8");
        Type("inputFieldCryptUserId", "A1B2C3");
        Press("buttonRegister");
        Step(4);
    }

    // Looks through all requests sent so far, so it tells whether a transfer was sent at all, not
    // how often.
    bool IsTransferSent() const {
        return std::ranges::any_of(http->sent, [](const HttpRequest& request) {
            return request.url.ends_with("/transfer");
        });
    }

    /// What a label of that window shows; empty while it is not open.
    std::string Shown(std::string_view window, std::string_view label) const {
        const Ref<WindowBase> open = windows->GetWindow(window);
        return open ? open->Owner().FindDescendant(label)->GetComponent<Label>()->text : "";
    }

    // Presses the window's negative button instead of closing it from code, so the button's action
    // runs. In the error dialog after a transfer that button is the one that tries again.
    void Close(std::string_view window) {
        Tap(*windows->GetWindow(window)->Owner().FindDescendant("buttonNegative"));
        Step(2);
    }

    // Gives the field focus and takes it away again, as typing by hand does, and then steps a
    // frame, so that what the window does at the end of an edit is done before the test looks.
    void Type(std::string_view name, std::string_view text) {
        const Ref<InputField> field = Widget<InputField>(name);
        field->Activate();
        field->SetText(text);
        field->Deactivate();
        Step();
    }
};

TEST_F(TransferWindows, APasswordIsEightToSixteenLettersAndDigitsTypedTwice) {
    // In turn: seven characters, one too few; eight, the least allowed; a second entry that
    // differs in case; and forbidden characters, without which "abcdef7" with its seven would be
    // left. The last second entry has 17 characters and still matches the first one's 16, so the
    // surplus character must not count.
    const struct {
        const char* first;
        const char* second;
        bool isAccepted;
    } entries[] = {{"abcdef7", "abcdef7", false},
                   {"abcdefg8", "abcdefg8", true},
                   {"abcdefg8", "Abcdefg8", false},
                   {"abc defあ7!", "abc defあ7!", false},
                   {"abcdefghijklmn16", "abcdefghijklmn16x", true}};
    windows->Open<TransferRegisterWindow>();
    EXPECT_FALSE(Widget<Selectable>("buttonRegister")->interactable);
    for (const auto& [first, second, isAccepted] : entries) {
        Type("inputFieldPass", first);
        Type("inputFieldRePass", second);
        EXPECT_EQ(Widget<Selectable>("buttonRegister")->interactable, isAccepted) << second;
    }
}

TEST_F(TransferWindows, APasswordThatWasNotTakenIsNotShownAsRegistered) {
    // Puts a blank record in place, because the check at the end reads a flag from it.
    ItemManager::Instance()->UpdateUserInfo(std::make_shared<UserInfo>());
    const auto window = windows->Open<TransferRegisterWindow>();
    Type("inputFieldPass", "abcdefg8");
    Type("inputFieldRePass", "abcdefg8");
    // The request itself succeeds, and the refusal is in the body. The window has to read "result"
    // and show the server's own message.
    AnswerWith(Envelope(R"({"transfer_register_add": {"result": false, "message": "Not now"}})"));
    Press("buttonRegister");
    Step(2);
    EXPECT_EQ(Widget<Label>("textBody")->text, "Not now");
    EXPECT_FALSE(windows->GetWindow("TransferScreenShotPassWindow"));
    EXPECT_FALSE(StoredUserInfo()->is_transfer_set);
    EXPECT_TRUE(window);
}

TEST_F(TransferWindows, ATransferThatDidNotRunIsNoSuccess) {
    const auto window = windows->Open<TransferDoWindow>();
    Type("inputFieldPass", "abcdefg8");
    EXPECT_FALSE(Widget<Selectable>("buttonRegister")->interactable);
    // A single character is enough as an id to enable the button; the password alone was not.
    Type("inputFieldCryptUserId", "A");
    AnswerWith(Envelope(R"({"system_check_app_public": true, "transfer_run": false})"));
    Press("buttonRegister");
    Step(4);
    EXPECT_EQ(Widget<Label>("textBody")->text, "引き継ぎに失敗しました");
    Press("buttonNegative");
    EXPECT_TRUE(window);
    EXPECT_FALSE(UserPrefs::Instance()->UserCreated());
}

// A transfer moves the account off the old device, so one that this device could not keep would
// lose it on both.
TEST_F(TransferWindows, AreNeverSentFromAPhoneThatCouldNotKeepTheAccount) {
    // A full disk has a dialog title of its own. The read-only disk stands for the other errors,
    // which share a general title.
    for (const int error : {ENOSPC, EROFS}) {
        Files::SimulateDiskError(error);
        // This answer would let the transfer succeed, so a request that slipped out would also
        // show in UserCreated.
        AnswerWith(Envelope(R"({"system_check_app_public": true, "transfer_run": true})"));
        Transfer();
        EXPECT_EQ(Shown("ErrorTextWindow", "textTitle"),
                  error == ENOSPC ? "空き容量が足りません" : "保存エラー");
        EXPECT_FALSE(IsTransferSent());
        EXPECT_FALSE(UserPrefs::Instance()->UserCreated());
        Close("ErrorTextWindow");
        EXPECT_TRUE(windows->GetWindow("TransferDoWindow"));
        windows->GetWindow("TransferDoWindow")->CloseWindow();
        Step();
    }
}

// The server links the account to the device id that the request carries, so the disk must hold
// that id, and the note that the device asks for an account, before the request goes.
TEST_F(TransferWindows, AreSentOnlyOnceTheDeviceIdIsOnTheDisk) {
    UserPrefs::DeleteAll();
    // The id is created while the disk refuses to write, so it exists in memory alone. The
    // assertion below confirms that before the transfer starts.
    Files::SimulateDiskError(ENOSPC);
    const std::string uuid = UserPrefs::Instance()->GetOrCreateUUId();
    Files::SimulateDiskError(0);
    ASSERT_EQ(PreferenceOnDisk(UserPrefs::key).find(uuid), std::string::npos);
    std::string onDisk;
    http->serve = [&](HttpTransfer& transfer) {
        if (transfer.request.url.ends_with("/transfer")) {
            // Read at the moment the request arrives. A look after the transfer could not tell a
            // save made before the request from one made later.
            onDisk = PreferenceOnDisk(UserPrefs::key);
        }
        transfer.Answer(200, Envelope(R"({"transfer_run": false})"));
    };
    Transfer();
    ASSERT_TRUE(IsTransferSent());
    EXPECT_NE(onDisk.find(uuid), std::string::npos);
    EXPECT_NE(onDisk.find(R"(\"accountAsked\":true)"), std::string::npos);
}

TEST_F(TransferWindows, ThatTheDiskRefusesAfterwardsWaitUntilTheAccountIsKept) {
    const std::string answer = Envelope(R"({"system_check_app_public": true, "transfer_run": true,
                                            "user_get_info": {"step": 9}})");
    http->serve = [&](HttpTransfer& transfer) {
        if (transfer.request.url.ends_with("/transfer")) {
            // The disk fills up once the request is on its way: the check before sending has
            // passed, and the save of the answer fails.
            Files::SimulateDiskError(ENOSPC);
        }
        transfer.Answer(200, answer);
    };
    Transfer();
    ASSERT_TRUE(IsTransferSent());
    EXPECT_EQ(Shown("ErrorTextWindow", "textTitle"), "空き容量が足りません");
    EXPECT_EQ(Shown("ErrorTextWindow", "textNegative"), "もう一度");
    EXPECT_EQ(Shown("FlexibleHTextWindow", "textTitle"), "");
    // The account is known in memory but is not yet on the disk, and so the success window has to
    // wait.
    EXPECT_TRUE(UserPrefs::Instance()->UserCreated());
    EXPECT_EQ(PreferenceOnDisk(UserPrefs::key).find("A1B2C3"), std::string::npos);
    // Trying again on a disk that is still full brings the same dialog back. The next attempt,
    // after the disk is mended, leads to the success window.
    Close("ErrorTextWindow");
    EXPECT_EQ(Shown("ErrorTextWindow", "textTitle"), "空き容量が足りません");

    Files::SimulateDiskError(0);
    Close("ErrorTextWindow");
    EXPECT_EQ(Shown("ErrorTextWindow", "textTitle"), "");
    EXPECT_EQ(Shown("FlexibleHTextWindow", "textTitle"), "引き継ぎ成功");
    EXPECT_NE(PreferenceOnDisk(UserPrefs::key).find(R"(\"cryptId\":\"A1B2C3\")"),
              std::string::npos);
    EXPECT_NE(PreferenceOnDisk(UserPrefs::key).find(R"(\"tutorialFinish\":true)"),
              std::string::npos);
}

TEST_F(TransferWindows, NothingOfTheFormerPlayerOutlastsATransfer) {
    // Gives the former player one treasure, which has to be back at 0 after the transfer.
    ItemManager::Instance()->UpdateItemData(ObjKind::TREASURE, 1, 1);
    Call<ApiTransferDo>(R"({"transfer_run": true})", "A", "abcdefg8");
    EXPECT_EQ(ItemManager::Instance()->HeldAmount(ObjKind::TREASURE, 1), 0);
}

}  // namespace
}  // namespace Ovlo
