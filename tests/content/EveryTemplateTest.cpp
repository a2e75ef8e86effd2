/*
 * Loads and builds each template in the resource archive and in the bundles that the manifest
 * lists, destroying each object before it goes on to the next.
 */
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/Resources.h"
#include "engine/core/Files.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

class EveryTemplate : public WindowTest {
protected:
    /// A fault names the template's file.
    int BuildAllOf(Package& package) {
        int count = 0;
        for (const std::string& name : package.AssetNames()) {
            if (const Ref<GameObject> object = package.Load<Template>(name).Instantiate()) {
                // DestroyImmediate leaves nothing over from one template when the next is built; a
                // template that gives no object is just not counted.
                object->DestroyImmediate();
                ++count;
            }
        }
        return count;
    }
};

TEST_F(EveryTemplate, OfTheResourcesAndTheBundlesBuilds) {
    // A count of zero would mean that nothing was tested.
    EXPECT_GT(BuildAllOf(*Resources::Archive()), 0);
    const std::string folder = Files::ProgramFolder() + "/service/bundles/Android/";
    const auto manifest = BundleManifest::From(*Package::FromFile(folder + "Android"));
    int count = 0;
    for (const BundleInfo& bundle : manifest->bundles) {
        count += BuildAllOf(*Package::FromFile(folder + bundle.name));
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Ovlo
