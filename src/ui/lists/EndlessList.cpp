#include "ui/lists/EndlessList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Stage.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"

namespace Ovlo {

namespace {

const RegisterComponents<EndlessList, SquareEndlessList> registered;

/// The spring leaves this much of an over-scroll alone.
constexpr float REST_OUT_DIS = 11;
constexpr float WHEEL_NOTCH_DIS = 90;

}  // namespace

void EndlessList::Init(EndlessListItem::OnClickDel onRowClick) {
    onClick = std::move(onRowClick);
    itemHeight = itemTemplate->Size().y;
    viewportHeight = Owner().Size().y;
    if (itemHeight * float(onePageCount) < viewportHeight) {
        Log::Error("Showtage PageCount!");
    }
    itemTemplate->SetActive(false);
    ResetScrollbarWhenDataCountChange(0);
}

void EndlessList::AddLongTapEvent(EndlessListItem::OnLongTapDel onRowLongTap) {
    onLongTap = std::move(onRowLongTap);
}

void EndlessList::AddData(ItemData data) {
    AddDataWithoutResetUI(std::move(data));
    if (DataCount() >= Band().CellCount()) {
        ResetAllItemPosAndData();
    }
}

void EndlessList::AddDataWithoutResetUI(ItemData data) {
    datas.push_back(data);
    if (DataCount() <= Band().CellCount()) {
        CreateItem(std::move(data));
    }
    nowInertia = 0;
}

void EndlessList::RemoveData(int dataIndex) {
    if (EndlessListItem::IsIndexOut(dataIndex, DataCount()) || items.empty()) {
        return;
    }
    datas.erase(datas.begin() + dataIndex);
    if (datas.size() >= items.size()) {
        return ResetAllItemPosAndData();
    }
    items.back()->Owner().Destroy();
    items.pop_back();
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->SetData(datas.at(i), i);
    }
    // A grid's last row may still be out of sight.
    ResetScrollbarWhenDataCountChange(DataCount());
    UpdateBarPos(0);
}

void EndlessList::RefreshAllItem() {
    for (const Ref<EndlessListItem>& item : std::vector(items)) {
        item->SetData(item->Data(), item->DataIndex());
    }
}

void EndlessList::ResetAllItemPosAndData() {
    nowInertia = 0;
    nowDis = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->Owner().anchoredPosition = RestPosition(i);
        items[i]->SetData(datas.at(i), i);
    }
    ResetScrollbarWhenDataCountChange(DataCount());
}

void EndlessList::ClearAllItem() {
    for (const Ref<EndlessListItem>& item : std::exchange(items, {})) {
        item->Owner().Destroy();
    }
    datas.clear();
    ResetAllItemPosAndData();
}

std::vector<Ref<EndlessListItem>> EndlessList::GetItemsSortByY() const {
    std::vector<Ref<EndlessListItem>> sorted = items;
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const auto& item) { return item->Owner().anchoredPosition.y; });
    return sorted;
}

Ref<EndlessListItem> EndlessList::CreateItem(ItemData data) {
    const Ref<EndlessListItem> item =
        Helper::GetCopy(itemTemplate)->GetComponent<EndlessListItem>();
    item->Owner().anchoredPosition = RestPosition(int(items.size())) + Vec2(0, nowDis);
    item->OnClick = onClick;
    item->OnLongTap = onLongTap;
    item->OnLastItemDataSet = OnLastItemDataSet;
    item->Init();
    OnItemCreate(item);
    item->SetData(std::move(data), DataCount() - 1);
    items.push_back(item);
    return item;
}

Vec2 EndlessList::RestPosition(int cell) const {
    return {itemTemplate->anchoredPosition.x, -itemHeight * float(cell)};
}

double EndlessList::ScrollRange() const {
    return std::max(0.0, double(itemHeight) * Band().RowsFor(DataCount()) - viewportHeight);
}

void EndlessList::OnBeginDrag(const PointerEvent& event) {
    lastPos = event.position - event.delta;
    isInDrag = true;
}

void EndlessList::OnDrag(const PointerEvent& event) {
    const Vec2 pixels = event.position - std::exchange(lastPos, event.position);
    const float moved = LocalToScreen(Owner()).Inverse().Direction(pixels).y;
    nowInertia = Clamp(moved * ScrollSensitivity, -MaxInertia, MaxInertia);
    hasFingerMoved = true;
}

void EndlessList::OnWheel(const PointerEvent& event) {
    nowInertia = 0;
    Scroll(std::clamp(nowDis - event.delta.y * WHEEL_NOTCH_DIS, 0.0, ScrollRange()) - nowDis);
}

void EndlessList::OnMoveScrolbar(float barMoveDis) {
    if (nowInertia == 0 && !isMove) {
        Scroll(ScrollRange() * barMoveDis - nowDis);
    }
}

void EndlessList::OnUpdate() {
    if (datas.empty()) {
        return;
    }
    if (!std::exchange(hasFingerMoved, false) && IsHeld()) {
        nowInertia = 0;
    }
    nowInertia = GetSign(nowInertia) * std::max(0.f, std::abs(nowInertia) - Resistance);
    if (CheckOut(MaxOutDis) == (nowInertia > 0 ? OutStatus::UpOut : OutStatus::DownOut)) {
        nowInertia = 0;
    }
    const double target = nowDis + nowInertia * Time::DeltaTime();
    // However long the frame took, the list goes only just past its limit.
    const double limit = MaxOutDis + 1;
    const double move = std::clamp(target, -limit, ScrollRange() + limit) - nowDis;
    if (const OutStatus out = CheckOut(REST_OUT_DIS); out != OutStatus::None && !isInDrag) {
        return ReboundUpdate(out);
    }
    Scroll(move);
}

// A press on a row's button goes to that button alone, but it stops a glide all the same.
bool EndlessList::IsHeld() const {
    if (isInDrag || !Input::PointerPressed()) {
        return isInDrag;
    }
    const Ref<GameObject> hit = EventSystem::Raycast(Input::PointerPosition());
    return hit && hit->IsWithin(Owner());
}

EndlessList::OutStatus EndlessList::CheckOut(float outLimitDis) const {
    const EndlessListBand band = Band();
    for (const Ref<EndlessListItem>& item : items) {
        const OutStatus status =
            DataCount() < band.CellCount()
                ? item->IsOut_ItemLessThenOnePage(outLimitDis, band, DataCount())
                : item->IsOut(outLimitDis, band, DataCount());
        if (status != OutStatus::None) {
            return status;
        }
    }
    return OutStatus::None;
}

void EndlessList::ReboundUpdate(OutStatus os) {
    nowInertia = 0;
    Scroll(os == OutStatus::UpOut ? -Rebound : Rebound);
}

void EndlessList::Scroll(double moveDis) {
    if (moveDis == 0) {
        return;
    }
    isMove = true;
    UpdateBarPos(moveDis);
    // By index: a row that goes round calls back, and the owner may add or remove data then.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->PBLIUpdate(moveDis, Band(), datas);
    }
    isMove = false;
}

void EndlessList::UpdateBarPos(double moveDis) {
    nowDis += moveDis;
    if (scrollbar && ScrollRange() > 0) {
        scrollbar->SetValueWithoutNotify(float(nowDis / ScrollRange()));
    }
}

void EndlessList::ResetScrollbarWhenDataCountChange(int dataCount) {
    if (!scrollbar) {
        return;
    }
    const float share = 1 - float(dataCount) / float(std::max(1, minSizeBarToItemCount));
    scrollbar->size = Clamp(share, BarMinSize, BarMaxSize);
    scrollbar->SetValueWithoutNotify(0);
    scrollbar->SetActive(Band().RowsFor(dataCount) > onePageCount);
}

void SquareEndlessList::Init(EndlessListItem::OnClickDel onRowClick) {
    EndlessList::Init(std::move(onRowClick));
    onePageVerticalCount = onePageCount;
    itemWidth = itemTemplate->Size().x;
}

EndlessListBand SquareEndlessList::Band() const {
    return {viewportHeight, onePageVerticalCount, std::max(1, onePageHorizontalCount)};
}

Vec2 SquareEndlessList::RestPosition(int cell) const {
    const int columns = Band().columns;
    return {itemWidth * float(cell % columns), -itemHeight * float(cell / columns)};
}

}  // namespace Ovlo
