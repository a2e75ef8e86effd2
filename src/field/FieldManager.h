#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "field/tutorial/ITutorialNextCommand.h"
#include "field/tutorial/TutorialCommandPractitioner.h"
#include "foundation/Delegates.h"
#include "model/field/FieldData.h"

namespace Ovlo {

class AssetBundleLoader;
class FieldObjManager;
class FieldSlideHint;
struct ApiTutorialInfoResponse;
struct FieldLoginResponseData;

/// The controller of the scene in which the game is played. It logs in, loads the content, has the
/// field built and opens it; from then on it is the other screens' way to the field.
class FieldManager : public Component, public ITutorialNextCommand {
public:
    /// Empty outside the field.
    static Ref<FieldManager> Instance() { return instance; }

    /// While it is off, coming back from the background refreshes nothing.
    bool IsRefresh = true;
    /// The login bonuses and the news are over.
    bool IsInited() const { return isInited; }

    /// Shows or hides the field; with both flags it also applies the stored state.
    void SetActiveField(bool isActive, bool isUpdate);
    /// Shows the field, reloads it and calls back.
    void UpdateDataAndFirldObj(NoParameterDel callback);
    /// The game has come back from the background.
    void OnBecomeActiveInField();
    void MoveCamera(FieldType type);
    /// The screenshot mode.
    void SetHideButton(bool isHide);

    /// Enters placement mode, and clears the black cover.
    void SetChangeGoodsEvent(int goodsID);
    /// Asks the player first.
    void AllResetGoods();
    void ChangeDish(FieldType type, int dishID);
    /// Whether a new dish there would replace one.
    bool IsDishOverwrite(FieldType type) const;
    void UnlockDishSpace(FieldType type);

    /// Calls back with the answer, whether or not the goods were placed.
    void Connect_SetGoods(FieldType type, int areaID, int goodsID, NoParameterDel callback);
    /// When the server refuses, it calls back all the same, and the field stays as it was.
    void Connect_UpdateField(NoParameterDel callback);

    void TutorialNextCommand() override;

protected:
    void OnStarted() override;

private:
    void ArmGuides();
    void Connect_FieldLogin(NoParameterDel callback);
    Routine InitField();
    std::shared_ptr<AssetBundleLoader> RequestLoaderInField() const;
    Routine OnOpenField();
    Routine OnLoginEvent();
    Routine OnOpenNewsWabView();
    bool CanRefresh() const;

    // The tutorial's side of the start, and its steps: tutorial/FieldTutorial.cpp.
    void Tutorial();
    void AddStep(const char* label, int phase, Routine (FieldManager::*routine)());
    void OnTutorialInfo(const ApiTutorialInfoResponse& e);
    Routine OnOpenFieldOnTutorial();
    Routine NameRegister();
    Routine BirthdayRegister();
    Routine BirthdayMessage();
    Routine ShopTransition();
    Routine RecipeWait();
    Routine GoodsPutAfter();
    Routine LastDishPutApiRequest();

    static inline Ref<FieldManager> instance;
    Ref<FieldObjManager> objManager;
    /// A scene may do without it.
    OptionalRef<FieldSlideHint> slideHint;
    TutorialCommandPractitioner commandPractitioner;
    bool isTutorialEnd = true;
    bool isInited = false;

    OVLO_DESCRIBE(FieldManager, (Component), objManager, slideHint)
};

}  // namespace Ovlo
