#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// Base of what a row of an `EndlessList` shows.
struct EndlessListItemData {
    virtual ~EndlessListItemData() = default;
    virtual int GetID() const { return -1; }
};

/// The band of rows that a list keeps: those of one page, and one more.
struct EndlessListBand {
    float viewportHeight = 0;
    int onePageCount = 0;
    int columns = 1;

    int CellCount() const { return (onePageCount + 1) * columns; }
    int RowsFor(int dataCount) const { return (dataCount + columns - 1) / columns; }
};

/// Base of the rows of an `EndlessList`. A row hangs from the top of the list, and its y is its top
/// edge. Subclasses bind their widgets in `Init` and show their data in `SetData`.
class EndlessListItem : public Component {
public:
    using Datas = std::vector<std::shared_ptr<EndlessListItemData>>;
    using OnClickDel = ParameterDel<Ref<EndlessListItem>>;
    using OnLongTapDel = IntParameterDel;
    using OnItemDataSwitchDel = IntParameterDel;

    /// Up: there is a gap below the last row. Down: there is one above the first.
    enum class OutStatus { None, UpOut, DownOut };

    OnClickDel OnClick;
    /// For a row that detects long presses.
    OnLongTapDel OnLongTap;
    /// The row has gone round to later data, whose index is the argument.
    OnItemDataSwitchDel OnLastItemDataSet;

    virtual void Init() {}
    virtual void SetData(std::shared_ptr<EndlessListItemData> rowData, int index);
    /// An index just beyond either end wraps round to the other.
    void UpdateData(const Datas& allDatas, int newDataIndex);
    const std::shared_ptr<EndlessListItemData>& Data() const { return data; }
    int DataIndex() const { return dataIndex; }

    /// For the row's button.
    void OnClickItem() { OnClick(this); }

    /// Moves the row up by any distance. One that leaves the band comes round at its other end, if
    /// there is data for it there.
    virtual void PBLIUpdate(double moveDis, const EndlessListBand& band, const Datas& allDatas);
    /// Whether the row's place shows that the list is more than `outLimitDis` past an end.
    virtual OutStatus IsOut(float outLimitDis, const EndlessListBand& band,
                            int allDatasCount) const;
    /// The same in a list too short to fill the band.
    virtual OutStatus IsOut_ItemLessThenOnePage(float outLimitDis, const EndlessListBand& band,
                                                int allDatasCount) const;
    /// Goes nearly all the way to `targetY`.
    void Back(float targetY);

    static bool IsIndexOut(int index, int allDatasCount) {
        return index < 0 || index >= allDatasCount;
    }

private:
    float Top() const { return Owner().anchoredPosition.y; }
    float Height() const { return Owner().Size().y; }

    std::shared_ptr<EndlessListItemData> data;
    int dataIndex = 0;

    OVLO_DESCRIBE(EndlessListItem, (Component), OnClickItem)
};

/// Base of the cells of a `SquareEndlessList`. Each hangs from the list's top left corner.
class SquareEndlessListItem : public EndlessListItem {
    OVLO_DESCRIBE(SquareEndlessListItem, (EndlessListItem))
};

}  // namespace Ovlo
