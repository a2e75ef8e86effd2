#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// Base of the cells of a paged list. Subclasses show their data, and let go of it in `Detach`.
template <class ICellData, class IContext>
class IBaseCellView : public Component {
public:
    virtual void SetContext(std::shared_ptr<IContext> shared) { context = std::move(shared); }
    virtual void UpdateCellData(const ICellData& /*cellData*/) {}
    virtual void SetVisible(bool visible) { SetActive(visible); }
    virtual void Detach() {}

protected:
    /// What all the cells of one list get from its owner; null when it has set none.
    std::shared_ptr<IContext> context;
};

/// The usual context: whom a cell tells that it was tapped.
template <class TBaseCellView>
struct BasicContext {
    ParameterDel<Ref<TBaseCellView>> OnClickListener;
};

/// For cells that need nothing from their list's owner.
struct IEmptyContext {};

/// The part of a paged list that does not depend on what it shows: its pages, counted from 0.
class Paginater : public Component {
public:
    using ChangePaginaterDel = Callback<void(bool isBackEnd, bool isFrontEnd)>;

    /// Cells to a page. They are made once, when the first data comes.
    int showNum = 4;
    /// After every selection of a page: whether it is the first, and whether it is the last.
    ChangePaginaterDel ChangePaginaterListener;

    int CacheDataCount() const { return cacheDataCount; }
    int PageIndex() const { return pageIndex; }
    /// 0 without data.
    int MaxPageCount() const { return maxPageCount; }

    /// An index beyond either end selects that end.
    void SelectPage(int selectPageIndex);
    /// These two do nothing at their end.
    void NextPage(int nextPageCount);
    void PreviousPage(int previousPageCount);

protected:
    /// Shows the data from `first` up to `end` in the first cells, and hides the others.
    virtual void FillCells(int first, int end) = 0;

    void SetDataCount(int count);
    /// The object of a new cell, hidden.
    Ref<GameObject> Create();

private:
    int LastPage() const;
    int ClampPageIndex(int index) const;

    Ref<GameObject> cellTemplate;
    Ref<GameObject> cellContent;
    int cacheDataCount = 0;
    int pageIndex = 0;
    int maxPageCount = 0;

    OVLO_DESCRIBE(Paginater, (Component), cellTemplate, cellContent, showNum)
};

/// A list that shows its data a page at a time, in copies of `cellTemplate`.
template <class ICellData, class IContext>
class IPaginaterView : public Paginater {
public:
    using CellView = IBaseCellView<ICellData, IContext>;

    /// To refresh the page that is shown, pass `PageIndex()`.
    void UpdateData(std::vector<ICellData> datas, int startPageIndex) {
        cellDatas = std::move(datas);
        SetDataCount(int(cellDatas.size()));
        for (int missing = baseCellViews.empty() ? showNum : 0; missing > 0; --missing) {
            baseCellViews.push_back(Create()->template GetComponent<CellView>());
        }
        SelectPage(startPageIndex);
    }

    /// The cells get it when they are next filled.
    void SetContext(std::shared_ptr<IContext> shared) { context = std::move(shared); }

protected:
    void FillCells(int first, int end) override {
        for (const Ref<CellView>& cell : baseCellViews) {
            cell->Detach();
            cell->SetVisible(false);
        }
        for (int k = 0; first + k < end && k < std::ssize(baseCellViews); ++k) {
            baseCellViews[k]->SetVisible(true);
            baseCellViews[k]->SetContext(context);
            baseCellViews[k]->UpdateCellData(cellDatas.at(first + k));
        }
    }

    void OnDestroyed() override { context.reset(); }

    std::vector<Ref<CellView>> baseCellViews;
    std::vector<ICellData> cellDatas;
    std::shared_ptr<IContext> context;
};

template <class TCellData>
using PaginaterView = IPaginaterView<TCellData, IEmptyContext>;
template <class ICellData>
using BaseCellView = IBaseCellView<ICellData, IEmptyContext>;

}  // namespace Ovlo
