#pragma once

#include <string>
#include <vector>

#include "engine/scene/TemplateReader.h"

namespace Ovlo {

class CanvasGroup;
class Renderer;

/// One animated property of one object. Sprites are told by their index in `sprites`.
class Channel {
public:
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, Sprite };
    OVLO_DESCRIBE_NESTED_ENUM(Property, X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, Sprite)

    Channel(Ref<GameObject> target, Property property);

    bool IsFor(const Ref<GameObject>& object, Property wanted) const {
        return target == object && property == wanted;
    }
    /// False when the object has nothing with that property.
    bool IsBound() const;
    /// Such a property jumps from key to key.
    bool IsStepped() const { return property == Property::Active || property == Property::Sprite; }
    float IndexOf(const Sprite& picture);

    /// Takes the object as it is now for the pose that keys are relative to.
    void CaptureRest();
    /// The key value that leaves the rest pose as it is.
    float Neutral() const;
    void Apply(float value);

private:
    float* Number() const;

    Ref<GameObject> target;
    Property property;
    Ref<Renderer> renderer;
    Ref<CanvasGroup> group;
    Sprite* shownSprite = nullptr;
    std::vector<Sprite> sprites;
    float rest = 0;
};

/// What one state of an animator plays: keyframes on channels, and events.
struct Clip {
    /// No state plays for longer, so that whatever waits on one's end is sure to see it soon: over
    /// twice the longest that the game ships, the fourteen seconds of a wander in the background.
    static constexpr float LONGEST = 30;

    struct Key {
        float time;
        float value;
        /// Change a second, for the curve through the key.
        float slope = 0;
    };

    struct Track {
        enum class Curve { Step, Linear, Smooth };

        std::size_t channel;
        Curve curve;
        std::vector<Key> keys;

        float Sample(float time) const;
    };

    struct Cue {
        float time;
        Binding call;
    };

    /// Adds the channels that it needs to `channels`.
    static Clip Read(std::string name, const Value& data, std::vector<Channel>& channels,
                     TemplateReader& reader);

    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

}  // namespace Ovlo
