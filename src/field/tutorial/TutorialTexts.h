#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

/// The tutorial's words, and the ways of showing them. Each routine ends after its balloon's tap.
namespace Ovlo::TutorialTexts {

/// The `dataIndex` of the rows of the text table.
enum class TextID {
    AskName,
    AskBirthday,
    ComeHome,
    ThisIsHome,
    TapTable,
    TapRiceBall,
    DishIsOut,
    TapInventory,
    TapGoodsTab,
    TapChair,
    ChairIsOut,
    SmellsGood,
    FetchingFriends,
};

/// `body`, unless empty, replaces the row's message. Without `isAutoClose` the balloon stays until
/// the next one opens.
Routine OnTutoText(TextID index, std::string body, bool isAutoClose);
/// The same, acted out by the guide in its close-up.
Routine OnTutoTextLumbix(TextID index, std::string openAniName, std::string tapAniName,
                         std::string body, bool isAutoClose);

/// What the guide says to a birthday such as "02-14", or to none. Empty when it is no date.
std::optional<std::string> BirthdayReply(std::string_view birthday);

}  // namespace Ovlo::TutorialTexts
