#pragma once

#include "model/shop/ShopInfos.h"

/// The "new" marks that the player has seen wait in `ShopNewUpdateData` until
/// `ShopCommonMethod::Connect_UpdateNewIcon` reports them.
namespace Ovlo::NewMarks {

/// Flagged by the server, and not seen since.
bool IsNew(const ShopGetObjectInfo& line);
bool IsNew(const ShopGetRecipeInfo& recipe);

/// Each notes its id once, and says whether this was the time.
bool See(const ShopGetObjectInfo& line);
bool See(const ShopGetRecipeInfo& recipe);
/// Notes a badge that is new, and clears it.
void See(ShopGetTabBadge& badge);

/// Whether a tab wears its badge. An open tab still does, for the last time.
bool RefreshTab(ShopGetTabBadge* badge, bool isOpen);

}  // namespace Ovlo::NewMarks
