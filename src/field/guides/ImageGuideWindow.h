#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/master/MasterRows.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct ImageGuideWindowPara : WindowParameter {
    explicit ImageGuideWindowPara(int guideId = 0);

    int guideId;
    bool isTutorial;
};

/// The pages of one guide, and which of them is showing.
class ImageGuideWindowModel : public WindowModelBase {
public:
    explicit ImageGuideWindowModel(int id) : id(id) {}

    /// The picture of the current page.
    const ReactiveProperty<std::string>& Path() const { return path; }
    const ReactiveProperty<std::string>& Caption() const { return caption; }
    const ReactiveProperty<bool>& LastData() const { return lastData; }

    /// Reads the pages and turns to the first; false when there are none.
    bool SetIndex();
    void Next();

private:
    void Refresh();

    int id;
    std::vector<GuideMasterData> guideMasterDatas;
    std::size_t index = 0;
    ReactiveProperty<std::string> path;
    ReactiveProperty<std::string> caption;
    ReactiveProperty<bool> lastData = false;
};

class ImageGuideWindowView : public WindowViewBase {
public:
    NoParameterDel OnButtonNextListener;

    void OnOpenBeforAni(WindowParameter& p) override;
    void Follow(const ImageGuideWindowModel& model);
    void ButtonNextEnableChanged(bool on) { buttonNext->interactable = on; }

private:
    Routine LoadImage(std::string path);

    Ref<ButtonExtension> buttonNext;
    Ref<Label> textNext;
    Ref<Image> imageGuide;
    Ref<Label> textCaption;

    OVLO_DESCRIBE(ImageGuideWindowView, (WindowViewBase), buttonNext, textNext, imageGuide,
                  textCaption)
};

/// A picture guide, paged with one button. Leaving its last page tells the server that it was seen.
class ImageGuideWindow : public Window<ImageGuideWindowView, ImageGuideWindowPara> {
protected:
    void SettingModel() override;
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    Routine PrepareBundle();
    void Complete();

    std::optional<ImageGuideWindowModel> model;

    OVLO_DESCRIBE(ImageGuideWindow, (WindowBase))
};

}  // namespace Ovlo
