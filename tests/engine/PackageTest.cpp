#include "engine/bundles/Package.h"

#include <gtest/gtest.h>

#include "engine/bundles/Zip.h"

namespace Ovlo {
namespace {

// Tables and templates stay in memory for as long as they are used, so what a package's documents
// build is bounded together as well as one by one: each of these tables holds as many values as
// one may, and eight of them as many as a package may.
TEST(Package, ItsDocumentsTogetherBuildNoMoreThanAPackageMay) {
    constexpr std::size_t FULL = Package::MOST_VALUES / Value::MOST_VALUES;
    const std::string table = Value(Value::Array(Value::MOST_VALUES - 1, Value(0))).ToCbor();
    PackageIndex index;
    std::map<std::string, std::string> entries;
    for (std::size_t number = 0; number <= FULL; ++number) {
        const std::string name = std::to_string(number);
        index.assets.push_back({name, PackageIndex::Kind::Data, name, "test"});
        entries[name] = table;
    }
    entries[PackageIndex::ENTRY] = ToValue(index).ToCbor();
    const std::shared_ptr<Package> package = Package::FromBytes(Zip::Create(entries));
    ASSERT_TRUE(package);

    std::vector<DataAsset> held;
    for (std::size_t number = 0; number < FULL; ++number) {
        held.push_back(package->Load<DataAsset>(std::to_string(number)));
        ASSERT_TRUE(held.back()) << number;
    }
    const std::string last = std::to_string(FULL);
    EXPECT_FALSE(package->Load<DataAsset>(last)) << "one table past the package's values";
    // What is let go makes room again.
    held.pop_back();
    package->UnloadUnused();
    EXPECT_TRUE(package->Load<DataAsset>(last));
}

}  // namespace
}  // namespace Ovlo
