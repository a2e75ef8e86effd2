#include "ui/lists/EndlessListItem.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<EndlessListItem, SquareEndlessListItem> registered;

void EndlessListItem::SetData(std::shared_ptr<EndlessListItemData> rowData, int index) {
    data = std::move(rowData);
    dataIndex = index;
}

void EndlessListItem::UpdateData(const Datas& allDatas, int newDataIndex) {
    const int count = int(allDatas.size());
    if (IsIndexOut(newDataIndex, count)) {
        newDataIndex += newDataIndex < 0 ? count : -count;
    }
    SetData(allDatas.at(newDataIndex), newDataIndex);
}

// However far it goes, the row is filled once: a jump of the scrollbar costs no more than a step.
void EndlessListItem::PBLIUpdate(double moveDis, const EndlessListBand& band,
                                 const Datas& allDatas) {
    const float height = Height();
    const float slack = (height * float(band.onePageCount) - band.viewportHeight) / 2;
    const float bandHeight = height * float(band.onePageCount + 1);
    const int count = int(allDatas.size());
    double top = Top() + moveDis;
    int index = dataIndex;
    while (top > slack + height && !IsIndexOut(index + band.CellCount(), count)) {
        top -= bandHeight;
        index += band.CellCount();
    }
    while (top < -band.viewportHeight - slack && !IsIndexOut(index - band.CellCount(), count)) {
        top += bandHeight;
        index -= band.CellCount();
    }
    Owner().anchoredPosition.y = float(top);
    const bool isLater = index > dataIndex;
    if (index != dataIndex) {
        UpdateData(allDatas, index);
    }
    if (isLater) {
        OnLastItemDataSet(index);
    }
}

EndlessListItem::OutStatus EndlessListItem::IsOut(float outLimitDis, const EndlessListBand& band,
                                                  int allDatasCount) const {
    // By the row's first cell, since the last row of a grid need not be full.
    const int first = dataIndex - dataIndex % band.columns;
    const float pageHeight = Height() * float(band.onePageCount);
    if (Top() - outLimitDis > pageHeight + Height() - band.viewportHeight &&
        IsIndexOut(first + band.CellCount(), allDatasCount)) {
        return OutStatus::UpOut;
    }
    if (Top() + outLimitDis < -pageHeight && IsIndexOut(first - band.CellCount(), allDatasCount)) {
        return OutStatus::DownOut;
    }
    return OutStatus::None;
}

EndlessListItem::OutStatus EndlessListItem::IsOut_ItemLessThenOnePage(float outLimitDis,
                                                                      const EndlessListBand& band,
                                                                      int allDatasCount) const {
    // Even a short list may be a little higher than the viewport, and all of it must be reachable.
    const float contentHeight = Height() * float(band.RowsFor(allDatasCount));
    if (Top() - outLimitDis > std::max(0.f, contentHeight - band.viewportHeight)) {
        return OutStatus::UpOut;
    }
    return Top() + outLimitDis < Height() - contentHeight ? OutStatus::DownOut : OutStatus::None;
}

void EndlessListItem::Back(float targetY) {
    Owner().anchoredPosition.y = Lerp(Top(), targetY, 0.99f);
}

}  // namespace Ovlo
