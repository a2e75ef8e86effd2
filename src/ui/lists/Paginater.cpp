/*
 * Turns a page index into a range of data, has the subclass fill its cells from it, and then tells
 * the listener which ends the page touches. NextPage and PreviousPage go through SelectPage, so
 * clamping happens in one place. SetDataCount must run before a selection, because the clamp
 * depends on its page total.
 */
#include "ui/lists/Paginater.h"

#include <algorithm>

namespace Ovlo {

void Paginater::SelectPage(int selectPageIndex) {
    pageIndex = ClampPageIndex(selectPageIndex);
    const int first = pageIndex * showNum;
    FillCells(first, std::min(cacheDataCount, first + showNum));
    ChangePaginaterListener(pageIndex == 0, pageIndex == LastPage());
}

void Paginater::NextPage(int nextPageCount) {
    if (pageIndex < LastPage() && nextPageCount > 0) {
        // Capping the step at the page total keeps the sum from overflowing on a huge count;
        // SelectPage still clamps it.
        SelectPage(pageIndex + std::min(nextPageCount, maxPageCount));
    }
}

void Paginater::PreviousPage(int previousPageCount) {
    if (pageIndex > 0 && previousPageCount > 0) {
        SelectPage(pageIndex - previousPageCount);
    }
}

void Paginater::SetDataCount(int count) {
    showNum = std::max(1, showNum);
    cacheDataCount = count;
    // Rounds up: 9 items at 4 to a page give (9 + 3) / 4 = 3 pages, and 0 items give 0.
    maxPageCount = (count + showNum - 1) / showNum;
}

Ref<GameObject> Paginater::Create() {
    cellTemplate->SetActive(false);
    const Ref<GameObject> cell = cellTemplate->Clone(cellContent);
    cell->SetActive(false);
    return cell;
}

int Paginater::LastPage() const {
    // Without data this is 0 and not -1, since std::clamp needs an upper bound that is not below
    // the lower one.
    return std::max(maxPageCount - 1, 0);
}

int Paginater::ClampPageIndex(int index) const {
    return std::clamp(index, 0, LastPage());
}

}  // namespace Ovlo
