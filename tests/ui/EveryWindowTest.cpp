#include "engine/bundles/Resources.h"
#include "engine/scene/ComponentType.h"
#include "support/WindowTest.h"

namespace Ovlo {

using EveryWindow = WindowTest;

TEST_F(EveryWindow, OpensAndCloses) {
    int count = 0;
    for (const std::string& path : Resources::Archive()->AssetNames()) {
        const std::string name =
            path.starts_with("ui/") ? Resources::Load<Template>(path).Name() : "";
        const ComponentType* type = ComponentType::Find(name);
        if (!type || !std::dynamic_pointer_cast<WindowBase>(type->create())) {
            continue;
        }
        ++count;
        SCOPED_TRACE(name);
        const Ref<WindowBase> window = windows->Open(name);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->WindowName(), name);
        EXPECT_EQ(window->GetComponent<WindowViewBase>()->Type()->name, window->ScriptView());
        Step(2);
        if (window) {
            window->CloseWindow();
        }
        RunFor(1);
        EXPECT_FALSE(window);
        EXPECT_EQ(TakeFaults(), std::vector<std::string>());
    }
    EXPECT_GT(count, 0);
}

}  // namespace Ovlo
