#pragma once

#include "engine/data/Record.h"
#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// The debug settings, with a few slots in which a developer can park values to look at. Whether
/// its object is shown is a switch too: the memory overlay sits on it.
class InspectorField : public PersistentSingleton<InspectorField> {
public:
    /// The instance that `Init` registered; it stays readable while its object is hidden.
    static inline Ref<InspectorField> Values;

    void Init();

    bool IsShowFPS = true;
    bool IsPlayBGM = true;
    bool IsPlaySound = true;
    bool IsShowCameraRect = false;
    bool IsRecordingAllAPI = false;
    std::vector<Value> ApiPackageRecords, ApiResponseRecords, HTTPPacketRecords, objs;
    Value obj, obj1, obj2, obj3;
    bool IsLogHTTPRequest = false;
    std::vector<Value> response_jsons;
    /// Off, no overlay is drawn.
    bool IsInTestMode = true;
    /// Off, no gizmo shape is collected.
    bool IsShowVisualTest = true;
    BoolParameterDel OnTestModeChange;

    OVLO_DESCRIBE(InspectorField, (), IsShowFPS, IsPlayBGM, IsPlaySound, IsShowCameraRect,
                  IsRecordingAllAPI, IsLogHTTPRequest, IsInTestMode, IsShowVisualTest)
};

/// Keeps the debug tools' canvas through every change of scene.
class DebugRoot : public Component {
protected:
    void OnCreated() override { World::Get().MakePersistent(Owner()); }

    OVLO_DESCRIBE(DebugRoot, (Component))
};

}  // namespace Ovlo
