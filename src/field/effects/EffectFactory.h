#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Ovlo {

/// The template of one effect, and its spare copies.
class EffectBox {
public:
    explicit EffectBox(const std::string& effectName) : name(effectName + ".prefab") {}

    std::string EffectName() const { return EffectTemplate.Name(); }
    /// The oldest spare or else a new copy, hidden. Empty while there is no template.
    Ref<GameObject> GetEffect();
    /// Keeps a copy as a spare, placed as its template is.
    void AddInstace(Ref<GameObject> instance);

private:
    std::string name;
    Template EffectTemplate;
    std::deque<Ref<GameObject>> Instances;
};

/// The field's pool of balloons, popups and other effects. An effect is handed out hidden; its user
/// places it, shows it, and hands it back or destroys it. It is filed by its object's name.
class EffectFactory : public Component {
public:
    static Ref<EffectFactory> Instance() { return instance; }

    /// Empties the pool and starts loading the effects.
    void Init();
    bool IsInited() const { return isInited; }

    /// Empty when there is no such effect.
    Ref<GameObject> GetEffects(const std::string& effectName);
    /// Names without an effect are skipped.
    std::vector<Ref<GameObject>> GetEffects(const std::vector<std::string>& effectNames);
    /// What is not from the pool stays as it is.
    void DestoryEffect(const std::vector<Ref<GameObject>>& effects);
    void AllClear();

    // The same for one effect, whether or not the scene has a pool.
    static Ref<GameObject> Take(const std::string& effectName);
    static void GiveBack(Ref<GameObject> effect);
    /// Takes an effect and shows it at `parent`, on that object's layer.
    static Ref<GameObject> Show(const std::string& effectName, Ref<GameObject> parent);

protected:
    void OnDestroyed() override { AllClear(); }

private:
    Routine LoadBundle();

    static inline Ref<EffectFactory> instance;
    bool isInited = false;
    std::map<std::string, EffectBox> m_DicEffect;

    OVLO_DESCRIBE(EffectFactory, (Component))
};

}  // namespace Ovlo
