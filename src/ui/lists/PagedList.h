#pragma once

#include "engine/widgets/Label.h"
#include "ui/lists/Paginater.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/NoGraphic.h"

namespace Ovlo {

/// Shows "2 / 5". Its owner writes the two values; even an empty list has a page 1 of 1.
class PageCount : public Component {
public:
    ReactiveProperty<int> m_PageCount;
    ReactiveProperty<int> m_PageIndex;

    void Init(int pageCount, int pageIndex);

protected:
    void OnCreated() override;

private:
    Ref<Label> m_MaxPage;
    Ref<Label> m_NowPage;

    OVLO_DESCRIBE(PageCount, (Component), m_MaxPage, m_NowPage)
};

/// The controls of a paged list: an arrow for each way that there is to go, a swipe area while
/// there is more than one page, and the page count. `parts/Pager` is its template.
class Pager : public Component {
public:
    /// Takes over the list's `ChangePaginaterListener`. The list is on this object or above it.
    void Drive(Paginater& list);

private:
    void ShowPage(const Paginater& list, bool isBackEnd, bool isFrontEnd);

    Ref<ButtonExtension> left;
    Ref<ButtonExtension> right;
    Ref<NoGraphicDragSender> dragSender;
    OptionalRef<PageCount> pageCount;

    OVLO_DESCRIBE(Pager, (Component), left, right, dragSender, pageCount)
};

/// Base of the lists of the shop, the inventory and the album. It goes on an object that uses
/// `parts/Pager`, with a child named `cellTemplate` that carries the `Cell`:
///
///     class MaterialCellView : public PagedCell<Item, MaterialCellView> {...};
///     class MaterialPaginaterView : public PagedList<Item, MaterialCellView> {
///         OVLO_DESCRIBE(MaterialPaginaterView, (Paginater))
///     };
template <class CellData, class Cell>
class PagedList : public IPaginaterView<CellData, BasicContext<Cell>> {
public:
    /// For the cells that are filled from now on.
    void SetOnClickListener(ParameterDel<Ref<Cell>> listener) {
        this->SetContext(std::make_shared<BasicContext<Cell>>(std::move(listener)));
    }

protected:
    void OnCreated() override { this->template GetComponent<Pager>()->Drive(*this); }
};

/// Base of their cells. `Cell` is the class that the list's listener gets.
template <class CellData, class Cell>
class PagedCell : public IBaseCellView<CellData, BasicContext<Cell>> {
public:
    /// For the cell's button.
    void OnClickCell() {
        if (const std::shared_ptr<BasicContext<Cell>> shared = this->context) {
            shared->OnClickListener(static_cast<Cell*>(this));
        }
    }

    OVLO_DESCRIBE(PagedCell, (Component), OnClickCell)
};

}  // namespace Ovlo
