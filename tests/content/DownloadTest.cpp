/*
 * Drives the bundle manager through whole updates against a stocked server: manifest, size offer,
 * confirmation, transfers, cached copies and stored version. Tests change `files`, `manifest` or
 * `intercept`, then run Prepare or Download and compare the manager's state, the requests sent and
 * what lies on the disk. The cache and the stored version outlive Launch, so a second Launch plays
 * the next start of the game. Settings and simulated faults go between Launch and Prepare. The
 * helpers at the top build bundles that are well formed as zips but break one limit each.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>

#include "content/ContentTest.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"

namespace Ovlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
constexpr auto HEAD = HttpRequest::Method::Head;
// Serves as an asset name and, in PaddedTable, as the name of the zip entry that holds the asset.
constexpr const char* GOODS = "GoodsMasterDataObject.asset";

class DownloadTest : public ContentTest {
protected:
    // Each bundle holds one asset, "text", whose value is the bundle's own name, so a load that
    // hands back the wrong bundle shows in the value.
    DownloadTest() {
        for (const char* name : {"a", "icon/b", "c", "d"}) {
            Publish(name, MakeBundle({{"text", name}}));
        }
    }

    /// The bundle with a long text of zeros added to the record of one entry. It deflates to nearly
    /// nothing, and is one value.
    static std::string Padded(const std::string& bundle, const std::string& entry) {
        std::map<std::string, std::string> entries = EntriesOf(bundle);
        // The entry must exist and hold a record: the decoded value is used without a check.
        Value record = *Value::FromCbor(entries[entry]);
        record.Set("zeros", std::string(200'000, '0'));
        entries[entry] = record.ToCbor();
        return Zip::Create(entries);
    }

    // The index is read first because it names the other entries. What comes back is the index and
    // the entries it lists; anything else in the zip is left behind.
    static std::map<std::string, std::string> EntriesOf(const std::string& bundle) {
        const auto zip = Zip::FromBytes(bundle);
        std::map<std::string, std::string> entries{
            {PackageIndex::ENTRY, *zip->Read(PackageIndex::ENTRY)}};
        const auto index = FromValue<PackageIndex>(*Value::FromCbor(entries.begin()->second));
        for (const auto& asset : index.assets) {
            entries[asset.entry] = *zip->Read(asset.entry);
        }
        return entries;
    }

    /// The master data, with one entry more than a package may have: empty ones that nothing reads.
    static std::string CrowdedTable() {
        std::map<std::string, std::string> entries =
            EntriesOf(MakeBundle({{GOODS, Value::Map{{"data", Value::Array{}}}}}));
        // Counting starts at the entries already there and includes the limit, so the total is the
        // limit plus one. With two entries and a limit of 5, numbers 2 to 5 add four and make six.
        for (std::size_t number = entries.size(); number <= Zip::MOST_ENTRIES; ++number) {
            entries["empty" + std::to_string(number)] = "";
        }
        return Zip::Create(entries);
    }

    /// The master data, with a table too large to be real.
    static std::string PaddedTable() {
        return Padded(MakeBundle({{GOODS, Value::Map{{"data", Value::Array{}}}}}), GOODS);
    }

    /// The master data, with tables that each hold as many values as one may, and together more
    /// than a bundle may.
    static std::string OverfullTables() {
        std::map<std::string, Value> tables;
        // Two fewer zeros leave room for the values around them, so a table is at the limit for
        // one value and not past it. Only the sum over the tables is too large.
        const Value full = Value::Map{{"data", Value::Array(Value::MOST_VALUES - 2, Value(0))}};
        // One table more than the quotient: if a package could hold four full tables, numbers 0 to
        // 4 would make five.
        for (std::size_t number = 0; number <= Package::MOST_VALUES / Value::MOST_VALUES;
             ++number) {
            tables["Table" + std::to_string(number) + ".asset"] = full;
        }
        return MakeBundle(tables);
    }

    // Callers add ".bundle" to the bundle's name. Inside that folder a copy is a file named by its
    // hash. With no argument this is the root of all the copies.
    static std::string CacheFolder(const std::string& bundle = "") {
        return Application::Info().cacheFolder + "/bundles/" + bundle;
    }

    // Expects the version that a cleared cache has, so a test that has already completed a
    // download must call CacheClear before it can use this, and must set timesReady back to zero.
    void ExpectFailure() {
        EXPECT_EQ(manager->NowState(), State::Fail);
        EXPECT_EQ(timesReady, 0);
        EXPECT_EQ(AssetBundleManager::AssetBundleVersion(), "0.0.1");
        EXPECT_EQ(manager->RequestLoadAssetBundle({"a"}), nullptr);
    }
};

TEST_F(DownloadTest, WaitsForTheConfirmationAndFetchesTwoAtATime) {
    Prepare("1.0.1");
    EXPECT_EQ(http->sent.at(0).url, "http://content/asset/1.0.1/Android/Android");
    // The offer is the sum of the bundles alone, in millions of bytes. The manifest is not in
    // `files` here and is not counted.
    std::size_t bytes = 0;
    for (const auto& [name, file] : files) {
        bytes += file.size();
    }
    EXPECT_EQ(offeredMegabytes, float(bytes) / 1e6f);
    Step(5);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(manager->RequestLoadAssetBundle({"a"}), nullptr);

    // Lets "a" through and holds the rest half done, so exactly one of the two places becomes
    // free.
    intercept = [](const std::string& name, HttpTransfer& transfer) {
        transfer.progress = 0.5f;
        return name != "a";
    };
    confirm();
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "icon/b"));
    Step(5);
    // "a" has arrived and "c" took its place. "d" has to wait, since "icon/b" and "c" are both
    // held.
    EXPECT_THAT(TakeRequests(), ElementsAre("c"));
    EXPECT_EQ(manager->LoadedAssetBundleValue(), 1);
    EXPECT_EQ(manager->Progress(), 0.5f);

    // A held transfer is shown to the server again on later steps, so clearing the hook lets the
    // waiting ones finish.
    intercept = nullptr;
    Step(5);
    EXPECT_EQ(manager->NowState(), State::Success);
    EXPECT_EQ(timesReady, 1);
    EXPECT_EQ(AssetBundleManager::AssetBundleVersion(), "1.0.1");
    // Read from the disk and not from the running game. The inner quotes belong to the stored
    // text.
    EXPECT_EQ(PreferenceOnDisk("asset_version"), R"("1.0.1")") << "lost to a kill";
}

TEST_F(DownloadTest, OnlyAnotherVersionIsOfferedAgain) {
    Download("1.0");
    // Versions are compared by their numbers, so "01.00" is "1.0", while a further part makes
    // "1.0.0" another version. Nothing in the loop confirms, so the stored version stays "1.0" for
    // every row.
    for (const auto& [version, isOffered] :
         {std::pair{"1.0", false}, {"01.00", false}, {"1.0.0", true}, {"beta", true}}) {
        Launch();
        Prepare(version);
        // An offer of zero megabytes is still an offer: the version is new but every copy is in
        // the cache. No value means that nothing was offered.
        EXPECT_EQ(offeredMegabytes, isOffered ? std::optional(0.f) : std::nullopt) << version;
        EXPECT_EQ(http->sent.size(), 1u) << "nothing but the manifest";
    }
}

TEST_F(DownloadTest, TheOtherResourceTypesAskAtEveryStartOrNever) {
    using enum AssetBundleSetting::ResourceType;
    Download("1.0.1");
    // The order matters: the checks after the loop run on the manager of the last type,
    // LocalResource.
    for (const auto type : {ServerAssetBundle, LocalAssetBundle, LocalResource}) {
        SCOPED_TRACE(EnumName(type));
        Launch();
        manager->m_Setting.m_ResourceType = type;
        Prepare("1.0.1");
        EXPECT_EQ(offeredMegabytes.has_value(), type != LocalResource);
        EXPECT_EQ(http->sent.empty(), type != ServerAssetBundle);
    }
    EXPECT_EQ(manager->NowState(), State::Success);
    // With LocalResource a request still yields a loader, which has nothing to wait for, and no
    // bundle is open to find the asset in.
    EXPECT_FALSE(manager->RequestLoadAssetBundle({"a"})->IsBusy());
    EXPECT_EQ(AssetBundleLoader().GetObject<DataAsset>("a", "text"), nullptr);
}

TEST_F(DownloadTest, FetchesOnlyWhatHasChangedOrIsDamaged) {
    Download("1.0.1");
    Publish("c", MakeBundle({{"text", "new"}}));
    // The damaged copy keeps its rightful name, so finding a file named by the hash is not enough
    // to pass it.
    Files::Write(CacheFolder("a.bundle/") + manifest.Find("a")->hash, "rot");
    Launch();
    Download("1.0.2");
    // Sizes are asked for only where a fetch is due; the sound copies of "icon/b" and "d" cause no
    // traffic.
    EXPECT_THAT(TakeRequests(HEAD), ElementsAre("a", "c"));
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "c"));
    EXPECT_EQ(manager->AllAssetBundleValue(), 2);
    // The copy of the earlier "c" is gone: the folder holds the new hash alone.
    EXPECT_THAT(Files::List(CacheFolder("c.bundle")), ElementsAre(manifest.Find("c")->hash));
    EXPECT_EQ(*Load({"c"})->GetObject<DataAsset>("c", "text"), Value("new"));
}

TEST_F(DownloadTest, ADamagedCopyIsFetchedAgainWhenItIsLoaded) {
    Download("1.0.1");
    // These bytes are a sound bundle, only not this one, so opening the zip would succeed. The
    // value "a" below proves that it was fetched anew.
    Files::Write(CacheFolder("a.bundle/") + manifest.Find("a")->hash, files["c"]);
    EXPECT_EQ(*Load({"a"})->GetObject<DataAsset>("a", "text"), Value("a"));
}

// An open bundle reads its assets from its copy on the disk, as they are asked for.
TEST_F(DownloadTest, AnOpenBundleReadsItsCopyEvenOnceTheCopyIsRemovedOrReplaced) {
    Download("1.0.1");
    const auto loader = Load({"a", "c"});
    Files::Remove(CacheFolder("a.bundle"));
    // If the loader went back to the path, it would find no file for "a", and in "c" a text that
    // says "a".
    Files::Write(CacheFolder("c.bundle/") + manifest.Find("c")->hash, files["a"]);
    EXPECT_EQ(*loader->GetObject<DataAsset>("a", "text"), Value("a"));
    EXPECT_EQ(*loader->GetObject<DataAsset>("c", "text"), Value("c"));
}

// A game killed while a bundle arrived leaves part of it beside the copies, under a name that no
// later start trusts; that start fetches the bundle again, and clears what was left.
TEST_F(DownloadTest, WhatAKilledDownloadLeftIsNeverTrustedAndIsCleared) {
    Download("1.0.1");
    const std::string hash = manifest.Find("a")->hash;
    const std::string copy = CacheFolder("a.bundle/") + hash;
    const std::string bytes = *Files::Read(copy);
    Files::Remove(copy);
    // Half of the bytes, under the hash with a suffix, next to where the whole copy belongs.
    Files::Write(copy + ".Xy12Ab", bytes.substr(0, bytes.size() / 2));
    Launch();
    // The version is the stored one, so nothing is offered, and the missing copy comes to light
    // only when the bundle is loaded.
    Prepare("1.0.1");
    TakeRequests();
    EXPECT_EQ(*Load({"a"})->GetObject<DataAsset>("a", "text"), Value("a"));
    EXPECT_THAT(TakeRequests(), ElementsAre("a"));
    EXPECT_THAT(Files::List(CacheFolder("a.bundle")), ElementsAre(hash));
}

TEST_F(DownloadTest, AClearedCacheIsFilledAgain) {
    Download("1.0.1");
    EXPECT_TRUE(manager->CacheClear());
    // Else a game killed now would take the empty cache for the whole content.
    EXPECT_EQ(PreferenceOnDisk("asset_version"), R"("0.0.1")");
    // No new start is needed: clearing also put the stored version back, so the same version is
    // offered again with all four bundles.
    Prepare("1.0.1");
    EXPECT_EQ(manager->AllAssetBundleValue(), 4);
}

TEST_F(DownloadTest, ACutOffDownloadEndsWhatRunsAndTheNextStartFinishesIt) {
    Prepare("1.0.1");
    // "a" breaks off while "icon/b", started beside it, is held.
    intercept = [](const std::string& name, HttpTransfer& transfer) {
        if (name == "a") {
            transfer.Fail("cut off");
        }
        return true;
    };
    confirm();
    Step(5);
    // The failure is not declared while a transfer still runs; "icon/b" is allowed to end first.
    EXPECT_EQ(manager->NowState(), State::Downloading);
    intercept = nullptr;
    Step(5);
    ExpectFailure();
    // "c" and "d" were never begun, because no transfer starts after the failure.
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "icon/b"));

    Launch();
    Download("1.0.1");
    // "icon/b" is absent: it arrived whole after the failure and its copy was kept.
    EXPECT_THAT(TakeRequests(), ElementsAre("a", "c", "d"));
    EXPECT_EQ(timesReady, 1);
}

TEST_F(DownloadTest, BadContentFailsAndNeverEntersTheCache) {
    // Copied before the loop empties `files`; the faults below build on it.
    const std::string sound = files["a"];
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"a manifest that is no zip", [&] { files["Android"] = "<html>"; }},
        {"a zip that is no manifest", [&] { files["Android"] = sound; }},
        {"a manifest of another shape",
         [&] {
             // The asset has the right name, but holds a plain number where the manifest's record
             // belongs.
             files["Android"] = MakeBundle({{BundleManifest::ASSET_NAME, 7}});
         }},
        {"a missing bundle",
         [&] {
             // Listed with a hash of the usual length but never served, so it is the transfer that
             // fails.
             manifest.bundles.push_back({"a", std::string(64, '0')});
         }},
        {"a bundle that is no zip", [&] { Publish("a", sound.substr(0, sound.size() / 2)); }},
        {"another bundle than promised", [&] { Publish("a", "x"), files["a"] = sound; }},
        {"a name that climbs", [&] { Publish("x/../../../a", sound); }},
        {"a name from the root", [&] { Publish("/tmp/a", sound); }},
        {"a hash that climbs", [&] { Publish("a", sound), manifest.bundles[0].hash = "../../a"; }},
        // A disk that ignores case would give these one folder in the cache.
        {"two names equal but for case",
         [&] { Publish("icon/b", sound), Publish("Icon/B", sound); }},
        {"a name in capitals", [&] { Publish("Icon/B", sound); }},
        {"a manifest whose index inflates out of all proportion",
         [&] {
             Publish("a", sound);
             // Built by hand, because the index to be padded is that of the manifest's own
             // package. An entry "Android" in `files` is served in place of the generated
             // manifest.
             const std::string listing =
                 MakeBundle({{BundleManifest::ASSET_NAME, ToValue(manifest)}});
             files["Android"] = Padded(listing, PackageIndex::ENTRY);
         }},
        {"a bundle whose index inflates out of all proportion",
         [&] { Publish("a", Padded(sound, PackageIndex::ENTRY)); }},
        {"a bundle whose table inflates out of all proportion",
         [&] { Publish("masterdata", PaddedTable()); }},
        {"a bundle whose tables hold more than a bundle may",
         [&] { Publish("masterdata", OverfullTables()); }},
    };
    for (const auto& [what, spoil] : faults) {
        SCOPED_TRACE(what);
        // Each fault starts from an empty server, so no fault can hide behind the one before it.
        files.clear();
        manifest = {};
        spoil();
        Launch();
        Download("1.0.1");
        ExpectFailure();
        // Looks at the root of the cache, so not even an empty folder for a bundle may remain.
        EXPECT_THAT(Files::List(CacheFolder()), IsEmpty());
    }
}

TEST_F(DownloadTest, ContentThatTheDiskRefusesFailsLeavesNothingAndIsFetchedOnceThereIsRoom) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(error);
        Launch();
        // Set after Launch, so the start itself has a working disk and the error meets the
        // download.
        Files::SimulateDiskError(error, 100);
        Download("1.0.1");
        ExpectFailure();
        // Lifted before the next pass, which launches again and must be able to write.
        Files::SimulateDiskError(0);
        EXPECT_THAT(Files::List(CacheFolder("a.bundle")), IsEmpty());
    }
    Launch();
    Download("1.0.1");
    EXPECT_EQ(manager->NowState(), State::Success);
    EXPECT_EQ(timesReady, 1);
}

// The player agreed to the size that was shown, so a bundle may not grow past it.
TEST_F(DownloadTest, ABundleLongerThanItsSizeRequestSaidFailsAndNeverEntersTheCache) {
    // A stated size is an upper bound, exact to the byte: one byte fewer than the body fails, the
    // same number passes. Without a length there is no such bound and the bundle is accepted.
    const struct {
        const char* said;
        std::function<std::string(std::size_t)> length;
        bool isAccepted;
    } heads[] = {
        {"nothing", [](std::size_t) { return "0"; }, false},
        {"a byte too few", [](std::size_t size) { return std::to_string(size - 1); }, false},
        {"the size", [](std::size_t size) { return std::to_string(size); }, true},
        {"no length", [](std::size_t) { return ""; }, true}};
    for (const auto& head : heads) {
        SCOPED_TRACE(head.said);
        Launch();
        // An accepted row leaves copies and a stored version behind; with those the next row would
        // fetch nothing.
        manager->CacheClear();
        intercept = [&](const std::string& name, HttpTransfer& transfer) {
            // Only the size requests are answered here. The bundles themselves come whole from the
            // stocked server.
            if (transfer.request.method != HEAD) {
                return false;
            }
            const std::string length = head.length(files[name].size());
            std::vector<HttpHeader> headers;
            if (!length.empty()) {
                headers.push_back({"Content-Length", length});
            }
            transfer.Answer(200, "", headers);
            return true;
        };
        Download("1.0.1");
        if (head.isAccepted) {
            EXPECT_EQ(manager->NowState(), State::Success);
        } else {
            ExpectFailure();
            EXPECT_THAT(Files::List(CacheFolder()), IsEmpty());
        }
    }
}

// A length past the largest bundle is no size: the confirmation leaves it out, and the bundle is
// fetched as one whose length is not a number.
TEST_F(DownloadTest, ALengthPastTheLargestBundleIsNeverShownOrSummed) {
    // The second is the largest signed 64-bit number: adding any other size to it would overflow a
    // signed sum.
    for (const char* absurd : {"67108865", "9223372036854775807"}) {
        SCOPED_TRACE(absurd);
        Launch();
        manager->CacheClear();
        intercept = [&](const std::string& name, HttpTransfer& transfer) {
            if (transfer.request.method != HEAD) {
                return false;
            }
            const std::string length = name == "c" ? absurd : std::to_string(files[name].size());
            transfer.Answer(200, "", {{"Content-Length", length}});
            return true;
        };
        Download("1.0.1");
        EXPECT_EQ(manager->NowState(), State::Success);
        // "c" is left out of the offer, yet all four bundles are still fetched.
        const std::size_t others = files["a"].size() + files["icon/b"].size() + files["d"].size();
        EXPECT_FLOAT_EQ(offeredMegabytes.value_or(-1), float(others) / 1e6f);
        EXPECT_EQ(manager->AllAssetBundleValue(), 4);
    }
}

// A phone network may take minutes over the content: only a host that goes still is given up on,
// whatever it sends.
TEST_F(DownloadTest, AHostThatIsSlowButNeverStillIsWaitedFor) {
    LaunchOverTheWire();
    // Longer than the one second after which a still host is given up, but the pieces come a tenth
    // of a second apart. A limit on the total time would fail here.
    spreadSeconds = 1.5;
    Download("1.0.1");
    EXPECT_EQ(manager->NowState(), State::Success);
    // Spoils the copy so that the load below also has to go over the slow network.
    Files::Write(CacheFolder("a.bundle/") + manifest.Find("a")->hash, "rot");
    EXPECT_TRUE(manager->IsBundleLoaded("a") || Load({"a"}));
    EXPECT_TRUE(manager->IsBundleLoaded("a"));
    EXPECT_THAT(networkErrors, IsEmpty());
}

// Over the real network a host that holds the socket, drips, or sends the manifest off to plain
// http, ends each transfer the way its failure goes: a load leaves its bundle closed and the game
// goes on, and a download or the manifest ends in the dialog.
TEST_F(DownloadTest, AHostThatHoldsTheSocketFailsOnlyWhatItHolds) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    LaunchOverTheWire();
    Download("1.0.1");
    ASSERT_EQ(manager->NowState(), State::Success);
    // Without this "a" would open from its copy and never meet the host that holds it.
    Files::Write(CacheFolder("a.bundle/") + manifest.Find("a")->hash, "rot");
    intercept = [](const std::string& name, HttpTransfer&) { return name == "a"; };
    // The host would hold the socket for 8 seconds; the game lets go after one.
    const auto isPrompt = [start = Clock::now()] { return Clock::now() - start < 4s; };
    // One loader for both: "a" is held while "c" has a sound copy, and the failure of one must not
    // take the other along.
    const auto loader = Load({"a", "c"});
    EXPECT_TRUE(isPrompt());
    EXPECT_FALSE(loader && loader->IsBusy());
    EXPECT_FALSE(manager->IsBundleLoaded("a"));
    EXPECT_TRUE(manager->IsBundleLoaded("c"));
    EXPECT_EQ(manager->NowState(), State::Success);
    EXPECT_FALSE(Load({"d"})->IsBusy()) << "the next loader is served";

    const struct {
        const char* what;
        std::function<bool(const std::string&, HttpTransfer&)> hold;
        const char* error;
        double spread = 0;
    } hosts[] = {{"holds a download",
                  [](const std::string& name, HttpTransfer& transfer) {
                      // The size request is let through, so that the offer appears and the
                      // download itself is what stalls.
                      return name == "a" && transfer.request.method == HttpRequest::Method::Get;
                  },
                  "received nothing for 1 seconds"},
                 {"holds the manifest",
                  [](const std::string& name, HttpTransfer&) { return name == "Android"; },
                  "received nothing for 1 seconds"},
                 {"sends the manifest off to plain http",
                  [](const std::string& name, HttpTransfer& transfer) {
                      if (name == "Android") {
                          // The target lies in a range reserved for documentation, and the
                          // expected error shows that the redirect is refused, not followed.
                          transfer.Answer(
                              302, "",
                              {{"Location", "http://192.0.2.2/asset/1.0.1/Android/Android"}});
                      }
                      return name == "Android";
                  },
                  "refused a redirect to http://192.0.2.2/"},
                 // A byte every tenth of a second, from the manifest on.
                 {"drips every body", [](const std::string&, HttpTransfer&) { return false; },
                  "slower than 32 a second", 60}};
    for (const auto& [what, hold, error, spread] : hosts) {
        SCOPED_TRACE(what);
        // Nonzero only for the host that drips. About ten bytes a second never go still for a
        // whole second, so the limit on the rate, 32 a second, has to end it.
        spreadSeconds = spread;
        LaunchOverTheWire();
        manager->CacheClear();
        // The successful download at the top has already been counted, and ExpectFailure wants
        // zero.
        timesReady = 0;
        intercept = hold;
        networkErrors.clear();
        const auto isPrompt = [start = Clock::now()] { return Clock::now() - start < 4s; };
        Prepare("1.0.1");
        // Empty when the manifest itself failed, as no size was offered then. Only the host that
        // holds a download gets as far as confirming.
        if (confirm) {
            confirm();
            StepWhile([&] { return manager->NowState() == State::Downloading; });
        }
        EXPECT_TRUE(isPrompt());
        ExpectFailure();
        // Exactly one error: the failed transfer is not tried again, and the ones beside it do not
        // fail with it.
        EXPECT_THAT(networkErrors, ElementsAre(HasSubstr(error)));
    }
}

// A copy that an earlier game let into the cache, and that this one refuses to open.
TEST_F(DownloadTest, ACopyThatThisGameRefusesCountsAsMissing) {
    const std::pair<const char*, std::string> copies[] = {
        {"a table that inflates out of all proportion", PaddedTable()},
        {"tables that hold more than a bundle may", OverfullTables()},
        {"more entries than a bundle may have", CrowdedTable()},
    };
    for (const auto& [what, copy] : copies) {
        SCOPED_TRACE(what);
        Launch();
        manager->CacheClear();
        // Takes out the bundle of the pass before, so that the first download of this one
        // completes with the four sound bundles.
        files.erase("masterdata");
        std::erase_if(manifest.bundles,
                      [](const BundleInfo& each) { return each.name == "masterdata"; });
        Download("1.0.1");
        Publish("masterdata", copy);
        // Written under its true hash, so the bytes match the manifest and only the contents can
        // be refused.
        Files::Write(CacheFolder("masterdata.bundle/") + manifest.Find("masterdata")->hash,
                     files["masterdata"]);
        Launch();
        Prepare("1.0.1");
        TakeRequests();
        // The refused copy leads to one fetch, which brings the same bytes; they are refused again
        // and the bundle stays closed.
        EXPECT_FALSE(Load({"masterdata"})->IsBundleLoaded("masterdata"));
        EXPECT_THAT(TakeRequests(), ElementsAre("masterdata"));

        Launch();
        // Another version makes the manager go through the copies. The one it cannot open is
        // fetched like a missing one, which fails the download.
        Download("1.0.2");
        EXPECT_THAT(TakeRequests(HEAD), ElementsAre("masterdata"));
        EXPECT_THAT(TakeRequests(), ElementsAre("masterdata"));
        EXPECT_EQ(manager->NowState(), State::Fail);
        // The copy put there by hand is gone too, not just the newly fetched one.
        EXPECT_THAT(Files::List(CacheFolder("masterdata.bundle")), IsEmpty());
    }
}

// The version becomes part of the address, so it is refused before even the manifest is requested.
TEST_F(DownloadTest, AVersionThatClimbsIsNeverAskedFor) {
    Download("../../1.0");
    ExpectFailure();
    EXPECT_THAT(http->sent, IsEmpty());
}

TEST_F(DownloadTest, StoreReviewHasItsOwnHostAndTheTutorialNeedsNone) {
    manager->m_Setting.SetJudge(true);
    // Takes the place of Prepare: it reaches Success with no version and no confirmation, and the
    // master data opens without a request.
    manager->InitOnTutorial();
    StepWhile([&] { return manager->NowState() != State::Success; });
    EXPECT_TRUE(Load({"MasterData"})->IsBundleLoaded("MasterData"));
    EXPECT_THAT(http->sent, IsEmpty());

    Prepare("1.0.1");
    EXPECT_EQ(http->sent.at(0).url, "http://review/asset/1.0.1/Android/Android");
    // The master data opened for the tutorial no longer counts as loaded once a real preparation
    // has run.
    EXPECT_FALSE(manager->IsBundleLoaded("masterdata"));
}

}  // namespace
}  // namespace Ovlo
