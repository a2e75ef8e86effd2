#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ovlo::PageBudget {

/// What a page may cost to lay out and hold, told from its markup before the parser reads it. Only
/// what may show counts toward its elements; style, scripts, comments and the head each have a
/// bound of their own, and so do how deep its elements nest and what its faults make the parser
/// copy.

/// Each tag, word, space and sign of a page becomes an element to lay out and hold, of some 400
/// bytes. The game's longest page makes 1,900, and a rights notice that holds the licences of the
/// libraries that the game links makes 110,000.
inline constexpr int MOST_ELEMENTS = 160'000;

/// How many characters of the text make no more elements than are `left`, which it takes.
std::size_t WithinElements(std::u32string_view text, int& left);

/// The page, cut where it asks for more, as if it ended there; `shownElements` is what it makes of
/// elements that may show.
std::string WithinBudget(std::string_view html, int& shownElements);

}  // namespace Ovlo::PageBudget
