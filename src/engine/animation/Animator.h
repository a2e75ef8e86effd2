#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovlo {

class TemplateReader;
class Value;

/// Plays named states, one on each layer, later layers over earlier ones. Hiding its object takes
/// it back to its default states; switching the component off only holds it still.
class Animator : public Component {
public:
    struct StateInfo {
        /// Empty while the layer plays nothing.
        std::string_view name;
        /// 1 at the end of the clip, and rising on from there.
        float normalizedTime = 0;
        float length = 0;
    };

    Animator();
    ~Animator() override;

    /// Both start the state anew, and do nothing when the layer has no such state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    bool HasState(std::string_view state, int layer = 0) const;
    /// During a cross-fade the current state is the one that fades out, and the next the other.
    StateInfo CurrentState(int layer = 0) const;
    StateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    void ReadTemplate(const Value& fields, TemplateReader& reader);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnAnimate() override;

private:
    struct Layer;
    struct Rig;

    void ReadLayer(const Value& fields, TemplateReader& reader);
    const Layer* FindLayer(int index) const;
    void Advance(Layer& layer, float seconds);
    void Pose();

    std::unique_ptr<Rig> rig;

    OVLO_DESCRIBE(Animator, (Component))
};

}  // namespace Ovlo
