/*
 * Shows a picture guide page by page. The window builds the model and lets the view follow its
 * properties; once the opening animation is over it loads the bundle, and only then does the model
 * read its rows and publish the first page. The button turns the page or, on the last one,
 * completes the guide.
 */
#include "field/guides/ImageGuideWindow.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathHandler.h"
#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "model/master/MasterData.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/UserEndpoints.h"

namespace Ovlo {

using AssetBundlePathHandler::GUIDE_BUNDLE_PATH;

const RegisterComponents<ImageGuideWindow, ImageGuideWindowView> registered;

namespace {

constexpr const char* TEXT_NEXT = "つぎへ";
constexpr const char* TEXT_DONE = "わかった";

}  // namespace

// The tutorial state is read here once, so Complete goes by the state at the time the parameter
// was made.
ImageGuideWindowPara::ImageGuideWindowPara(int guideId)
    : guideId(guideId), isTutorial(UserPrefs::IsTutorial()) {}

bool ImageGuideWindowModel::SetIndex() {
    guideMasterDatas = MasterRows<GuideMasterDataList>(id);
    Refresh();
    return !guideMasterDatas.empty();
}

void ImageGuideWindowModel::Next() {
    ++index;
    Refresh();
}

void ImageGuideWindowModel::Refresh() {
    // With three pages, index 2 gives 3 >= 3, the last page. An empty guide also counts as last,
    // and its caption and path stay as they were.
    lastData.Set(index + 1 >= guideMasterDatas.size());
    if (index < guideMasterDatas.size()) {
        caption.Set(guideMasterDatas[index].caption);
        path.Set(guideMasterDatas[index].image);
    }
}

void ImageGuideWindowView::OnOpenBeforAni(WindowParameter&) {
    ButtonNextEnableChanged(false);
    buttonNext->OnClick.AddListener([this] { OnButtonNextListener(); });
}

void ImageGuideWindowView::Follow(const ImageGuideWindowModel& model) {
    // A new model's path is empty, so only later changes start a load.
    model.Path().SubscribeToChanges(this,
                                    [this](std::string path) { StartRoutine(LoadImage(path)); });
    model.Caption().Subscribe(this, [this](std::string text) { textCaption->text = text; });
    model.LastData().Subscribe(
        this, [this](bool isLast) { textNext->text = isLast ? TEXT_DONE : TEXT_NEXT; });
}

Routine ImageGuideWindowView::LoadImage(std::string path) {
    // The button stays off while a picture loads, so pages can't be turned faster than they
    // appear.
    ButtonNextEnableChanged(false);
    Routine load = IconLoadUtility::SetIconImage(imageGuide, GUIDE_BUNDLE_PATH, path);
    co_await load;
    ButtonNextEnableChanged(true);
}

void ImageGuideWindow::SettingModel() {
    View().Follow(model.emplace(Para().guideId));
    View().OnButtonNextListener = [this] { model->LastData().Get() ? Complete() : model->Next(); };
}

void ImageGuideWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    StartRoutine(PrepareBundle());
}

Routine ImageGuideWindow::PrepareBundle() {
    const auto loader = AssetBundleManager::Instance()->RequestLoadAssetBundle({GUIDE_BUNDLE_PATH});
    // Without a loader there is nothing to wait for.
    co_await WaitWhile([&] { return loader && loader->IsBusy(); });
    if (!model->SetIndex()) {
        // The extra frame keeps a guide without rows from closing the window within its own
        // OnOpenAniEnd.
        co_await NextFrame();
        CloseWindow();
    }
}

void ImageGuideWindow::Complete() {
    // In the tutorial the window closes without telling the server.
    if (Para().isTutorial) {
        return CloseWindow();
    }
    const auto close = [self = Ref(this)] {
        if (self) {
            self->CloseWindow();
        }
    };
    SendRequest(
        std::make_shared<ApiGuideUpdate>(Para().guideId), [close](const auto&) { close(); }, close);
}

}  // namespace Ovlo
