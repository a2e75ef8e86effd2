#pragma once

#include <set>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace Ovlo {

// Small components for templates, driven by the events of their clips.

/// Lets a clip make a sound.
class EffectTool : public Component {
public:
    void PlaySE(int se);
    void PlayJingle(int jingle);

    OVLO_DESCRIBE(EffectTool, (Component), PlaySE, PlayJingle)
};

/// Puts everything that is drawn below it, except `FixLayerList`, at one place in the order.
class SortingLayer : public Component {
public:
    void GetAllRenderer();
    virtual void ApplyToAllChildren();

    SortLayer SortingLayerName = SortLayer::Default;
    int SortingLayerOrder = 0;
    std::vector<Ref<Renderer>> FixLayerList;

private:
    std::vector<Ref<Renderer>> allRenderer;

    OVLO_DESCRIBE(SortingLayer, (Component), SortingLayerName, SortingLayerOrder, FixLayerList,
                  GetAllRenderer, ApplyToAllChildren)
};

/// Reports the colliders that enter the trigger on its object, every time or only once.
class TriggerEventSender : public Component {
public:
    using TriggerEnterDel = ParametersDel<Ref<Collider>, Ref<TriggerEventSender>>;

    /// Switches the trigger off. The objects with those instance ids are never reported.
    void Init(const std::vector<int>& excludeInstanceID);
    void SetTrigger(bool isOn, TriggerEnterDel handler) { Arm(isOn, onEnterEvent, handler); }
    void SetTriggerOnce(bool isOn, TriggerEnterDel handler) {
        Arm(isOn, onEnterEventOnce, handler);
    }

protected:
    void OnCreated() override;

private:
    void Arm(bool isOn, TriggerEnterDel& slot, const TriggerEnterDel& handler);
    void OnTriggerEnter(Ref<Collider> other);

    Ref<Collider> triggerCollider;
    std::set<int> ExcludeInstanceID;
    TriggerEnterDel onEnterEvent;
    TriggerEnterDel onEnterEventOnce;

    OVLO_DESCRIBE(TriggerEventSender, (Component))
};

/// A flip book. `Default` is shown at rest, and in place of the first picture.
class SpriteAnime : public Component {
public:
    bool IsPlaying() const { return isPlaying; }
    void Play();
    void Stop();

protected:
    void OnStarted() override { PlayOnAwake ? Play() : Stop(); }
    void OnUpdate() override;

private:
    std::vector<Sprite> sprites;
    Sprite Default;
    float FrameTime = 0.1f;
    bool IsLoop = true;
    bool PlayOnAwake = true;
    Ref<SpriteRenderer> spriteRenderer;
    bool isPlaying = false;
    std::size_t nowFrame = 0;
    float nowFrameTime = 0;

    OVLO_DESCRIBE(SpriteAnime, (Component), sprites, Default, FrameTime, IsLoop, PlayOnAwake,
                  spriteRenderer, Play, Stop)
};

/// Shakes its object, less and less, and leaves it where it was.
class ShakeEffect : public Component {
public:
    /// Without a positive time, it lasts `ShakeTime`.
    void StartShake(float time);

protected:
    void OnUpdate() override;

private:
    /// In world units.
    float ShakeDis = 1;
    float ShakeTime = 1;
    float nowTime = 0;
    float maxTime = 0;
    Vec2 defaultPos{0, 0};

    OVLO_DESCRIBE(ShakeEffect, (Component), ShakeDis, ShakeTime, StartShake)
};

}  // namespace Ovlo
