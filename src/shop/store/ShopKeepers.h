#pragma once

#include <optional>

#include "engine/widgets/Label.h"

namespace Ovlo {

/// One of the shop keeper's speech balloons.
class ShopBalloonChanger : public Component {
public:
    void BallownChanged(std::string str) { textBallown->text = std::move(str); }
    void EnableChanged(bool enable) { root->SetActive(enable); }

private:
    Ref<GameObject> root;
    Ref<Label> textBallown;

    OVLO_DESCRIBE(ShopBalloonChanger, (Component), root, textBallown)
};

/// The secret shop's keeper counts down: `line` with the minutes left, or in the last minute the
/// seconds, as {0} and their unit as {1}. Nothing while that shop is shut.
std::optional<std::string> SecretShopCountdown(std::string_view line);

}  // namespace Ovlo
