#include "ui/lists/PagedList.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "foundation/ExUtility.h"

namespace Ovlo {

const RegisterComponents<PageCount, Pager> registered;

void PageCount::OnCreated() {
    m_PageCount.Subscribe(this, [this](int count) {
        ExUtility::UISetText(m_MaxPage, std::to_string(std::max(count, 1)));
    });
    m_PageIndex.Subscribe(
        this, [this](int index) { ExUtility::UISetText(m_NowPage, std::to_string(index + 1)); });
}

void PageCount::Init(int pageCount, int pageIndex) {
    m_PageCount.Set(pageCount);
    m_PageIndex.Set(pageIndex);
}

void Pager::Drive(Paginater& list) {
    left->OnClick.Subscribe(&list, [&list] { list.PreviousPage(1); });
    right->OnClick.Subscribe(&list, [&list] { list.NextPage(1); });
    dragSender->OnDragListener = [this](NoGraphicDragSender::Arrow arrow) {
        (arrow == NoGraphicDragSender::Arrow::Right ? right : left)->OnClick.Invoke();
    };
    list.ChangePaginaterListener = [this, &list](bool isBackEnd, bool isFrontEnd) {
        ShowPage(list, isBackEnd, isFrontEnd);
    };
    ShowPage(list, true, true);
}

void Pager::ShowPage(const Paginater& list, bool isBackEnd, bool isFrontEnd) {
    left->SetActive(!isBackEnd);
    right->SetActive(!isFrontEnd);
    dragSender->OnEventBarrier(!(isBackEnd && isFrontEnd));
    if (pageCount) {
        pageCount->Init(list.MaxPageCount(), list.PageIndex());
    }
}

}  // namespace Ovlo
