#include "app/account/TransferDoWindow.h"
#include "app/account/TransferRegisterWindow.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/ApiTest.h"
#include "server/endpoints/UserEndpoints.h"

namespace Ovlo {
namespace {

class TransferWindows : public ApiTest {
protected:
    template <class T>
    Ref<T> Widget(std::string_view name) const {
        return windows->Owner().FindDescendant(name)->GetComponent<T>();
    }

    void Type(std::string_view name, std::string_view text) {
        const Ref<InputField> field = Widget<InputField>(name);
        field->Activate();
        field->SetText(text);
        field->Deactivate();
        Step();
    }
};

TEST_F(TransferWindows, APasswordIsEightToSixteenLettersAndDigitsTypedTwice) {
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
    ItemManager::Instance()->UpdateUserInfo(std::make_shared<UserInfo>());
    const auto window = windows->Open<TransferRegisterWindow>();
    Type("inputFieldPass", "abcdefg8");
    Type("inputFieldRePass", "abcdefg8");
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
    Type("inputFieldCryptUserId", "A");
    AnswerWith(Envelope(R"({"system_check_app_public": true, "transfer_run": false})"));
    Press("buttonRegister");
    Step(4);
    EXPECT_EQ(Widget<Label>("textBody")->text, "引き継ぎに失敗しました");
    Press("buttonNegative");
    EXPECT_TRUE(window);
    EXPECT_FALSE(UserPrefs::Instance()->UserCreated());
}

TEST_F(TransferWindows, NothingOfTheFormerPlayerOutlastsATransfer) {
    ItemManager::Instance()->UpdateItemData(ObjKind::TREASURE, 1, 1);
    Call<ApiTransferDo>(R"({"transfer_run": true})", "A", "abcdefg8");
    EXPECT_EQ(ItemManager::Instance()->HeldAmount(ObjKind::TREASURE, 1), 0);
}

}  // namespace
}  // namespace Ovlo
