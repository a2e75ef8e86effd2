#pragma once

#include "engine/widgets/Slider.h"
#include "ui/lists/EndlessListItem.h"

namespace Ovlo {

/// A vertical list of any length, shown with the rows of one page and one more, which go round as
/// it scrolls. A drag gives it speed, friction stops it, and a spring pulls it back to its ends.
/// Call `Init`, then add the data; `parts/EndlessList` is its template.
class EndlessList : public Component,
                    public IDragHandler,
                    public IPointerDownHandler,
                    public IWheelHandler {
public:
    using ItemData = std::shared_ptr<EndlessListItemData>;
    using OutStatus = EndlessListItem::OutStatus;
    using OnItemCreateDel = ParameterDel<Ref<EndlessListItem>>;

    /// So many rows must be at least as high as the list.
    int onePageCount = 6;
    /// Speeds are in units a second. This much is lost in each frame.
    float Resistance = 10;
    /// The speed for each unit that the finger moves in a frame.
    float ScrollSensitivity = 80;
    float MaxInertia = 1400;
    /// How far it can be pulled past an end, and how far the spring brings it back in a frame.
    float MaxOutDis = 80;
    float Rebound = 5;
    float BarMinSize = 0.1f;
    float BarMaxSize = 0.9f;
    int minSizeBarToItemCount = 30;

    OnItemCreateDel OnItemCreate;
    /// Like the click and the long tap, it is handed to the rows that are made from now on.
    EndlessListItem::OnItemDataSwitchDel OnLastItemDataSet;

    virtual void Init(EndlessListItem::OnClickDel onRowClick);
    void AddLongTapEvent(EndlessListItem::OnLongTapDel onRowLongTap);

    /// Once there is more than a page, each addition or removal goes back to the top.
    void AddData(ItemData data);
    void RemoveData(int dataIndex);
    void AddDataWithoutResetUI(ItemData data);
    /// Has every row show its data afresh.
    void RefreshAllItem();
    void ResetAllItemPosAndData();
    void ClearAllItem();

    const EndlessListItem::Datas& Datas() const { return datas; }
    /// In the order made, which after scrolling is not the order shown.
    const std::vector<Ref<EndlessListItem>>& Items() const { return items; }
    std::vector<Ref<EndlessListItem>> GetItemsSortByY() const;
    Ref<GameObject> Content() const { return content; }

    void OnPointerDown(const PointerEvent&) override { nowInertia = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isInDrag = false; }
    void OnWheel(const PointerEvent& event) override;
    void OnPointerDownScrollbar() { nowInertia = 0; }
    /// From 0 at the first row to 1 at the last. Ignored while the list glides.
    void OnMoveScrolbar(float barMoveDis);

protected:
    virtual EndlessListBand Band() const { return {viewportHeight, onePageCount, 1}; }
    /// Where the row object of that number lies while the list is at its top.
    virtual Vec2 RestPosition(int cell) const;

    void OnUpdate() override;
    void OnDisabled() override { isInDrag = false; }

    Ref<GameObject> itemTemplate;
    float itemHeight = 0;
    float viewportHeight = 0;

private:
    static float GetSign(float f) { return f > 0 ? 1.f : (f < 0 ? -1.f : 0.f); }

    int DataCount() const { return int(datas.size()); }
    /// How much higher the content is than the viewport.
    double ScrollRange() const;
    Ref<EndlessListItem> CreateItem(ItemData data);
    bool IsHeld() const;
    OutStatus CheckOut(float outLimitDis) const;
    void ReboundUpdate(OutStatus os);
    void ResetScrollbarWhenDataCountChange(int dataCount);
    void UpdateBarPos(double moveDis);
    void Scroll(double moveDis);

    OptionalRef<Scrollbar> scrollbar;
    Ref<GameObject> content;
    EndlessListItem::Datas datas;
    std::vector<Ref<EndlessListItem>> items;
    EndlessListItem::OnClickDel onClick;
    EndlessListItem::OnLongTapDel onLongTap;

    /// Upwards is positive in both.
    float nowInertia = 0;
    double nowDis = 0;
    Vec2 lastPos{0, 0};
    bool isInDrag = false;
    bool hasFingerMoved = false;
    bool isMove = false;

    OVLO_DESCRIBE(EndlessList, (Component), itemTemplate, scrollbar, content, onePageCount,
                  Resistance, ScrollSensitivity, MaxInertia, MaxOutDis, Rebound, BarMinSize,
                  BarMaxSize, minSizeBarToItemCount, OnMoveScrolbar, OnPointerDownScrollbar)
};

/// The same with several cells to a row.
class SquareEndlessList : public EndlessList {
public:
    int onePageHorizontalCount = 3;

    void Init(EndlessListItem::OnClickDel onRowClick) override;

protected:
    EndlessListBand Band() const override;
    Vec2 RestPosition(int cell) const override;

private:
    int onePageVerticalCount = 0;
    float itemWidth = 0;

    OVLO_DESCRIBE(SquareEndlessList, (EndlessList), onePageHorizontalCount)
};

}  // namespace Ovlo
