#include "engine/bundles/Package.h"

#include <gtest/gtest.h>

#include "engine/bundles/Zip.h"

namespace Ovlo {
namespace {

/// A package of `count` tables, each holding as many values as one may.
std::shared_ptr<Package> FullTables(std::size_t count) {
    const std::string table = Value(Value::Array(Value::MOST_VALUES - 1, Value(0))).ToCbor();
    PackageIndex index;
    std::map<std::string, std::string> entries;
    for (std::size_t number = 0; number < count; ++number) {
        const std::string name = std::to_string(number);
        index.assets.push_back({name, PackageIndex::Kind::Data, name, "test"});
        entries[name] = table;
    }
    entries[PackageIndex::ENTRY] = ToValue(index).ToCbor();
    return Package::FromBytes(Zip::Create(entries));
}

// Tables and templates stay in memory for as long as they are used, so what the documents of all
// open packages build is bounded together as well as one by one; what is let go makes room again.
TEST(Package, ItsDocumentsTogetherBuildNoMoreThanPackagesMay) {
    const std::size_t fit = Package::ValuesLeft() / Value::MOST_VALUES;
    ASSERT_GE(fit, 2U);
    const std::shared_ptr<Package> first = FullTables(fit - 1);
    const std::shared_ptr<Package> second = FullTables(2);
    ASSERT_TRUE(first && second);
    std::vector<DataAsset> held;
    for (std::size_t number = 0; number + 1 < fit; ++number) {
        held.push_back(first->Load<DataAsset>(std::to_string(number)));
        ASSERT_TRUE(held.back()) << number;
    }
    held.push_back(second->Load<DataAsset>("0"));
    ASSERT_TRUE(held.back());
    EXPECT_FALSE(second->Load<DataAsset>("1")) << "one table past what packages may hold";

    held.pop_back();
    second->UnloadUnused();
    EXPECT_TRUE(second->Load<DataAsset>("1")) << "a table that was let go";
    const std::size_t left = Package::ValuesLeft();
    held.clear();
    first->UnloadUnused();
    EXPECT_EQ(Package::ValuesLeft(), left + (fit - 1) * Value::MOST_VALUES);
}

TEST(Package, AClosedPackageGivesBackWhatItsDocumentsHeld) {
    const std::size_t left = Package::ValuesLeft();
    {
        const std::shared_ptr<Package> package = FullTables(1);
        ASSERT_TRUE(package && package->Load<DataAsset>("0"));
        EXPECT_EQ(Package::ValuesLeft(), left - Value::MOST_VALUES);
    }
    EXPECT_EQ(Package::ValuesLeft(), left);
}

}  // namespace
}  // namespace Ovlo
