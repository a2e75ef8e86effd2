// The driver's lines about the server, the network and the device's life.

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "content/AssetBundleManager.h"
#include "drive/Driver.h"
#include "drive/Failure.h"
#include "engine/bundles/BundleCache.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"

namespace Ovlo::Drive {

namespace {

// A partial match: `wanted` names the keys that count, and others in the record are ignored. With
// wanted {"a":1}, the record {"a":1,"b":2} holds, and an empty `wanted` holds for any record.
bool Holds(const Value& record, const Value& wanted) {
    return std::ranges::all_of(
        wanted.Entries(), [&](const auto& entry) { return record[entry.first] == entry.second; });
}

}  // namespace

// Throws before a null server could be dereferenced, so callers use the result without a check of
// their own.
HostedServer& Driver::Hosted() const {
    Expect(server != nullptr, "this needs the hosted server, which --deployment replaces");
    return *server;
}

void Driver::Player(const Line& line) {
    Expect(Time::FrameCount() == 0, "the player is chosen before the game runs");
    // "new" leaves everything as it is and so works without the hosted server. Any other word goes
    // to Settle, which turns down the ones it does not know.
    if (line.Word(0) != "new") {
        Hosted().Settle(line.Word(0));
    }
}

void Driver::Arrange(const Line& line) {
    Hosted().Arrange(line.Rest(0));
}

void Driver::SetService(const Line& line) {
    Hosted().SetSwitch(line.Word(0), line.Rest(1));
}

void Driver::Skip(const Line& line) {
    Expect(line.Number(0) >= 0, "time only goes forward");
    // The script counts in minutes and the phone in seconds, so 5 becomes 300. Zero is allowed and
    // still runs one frame.
    phone.Skip(line.Number(0) * 60);
}

void Driver::Restart(const Line&) {
    phone.Restart();
}

void Driver::SwapDevice(const Line& line) {
    const int number = int(line.Number(0));
    // Device 1 lives in the home itself and the others in folders below it: 2 gives home/device2.
    // The restart has to follow, so that a game is built anew after the change of home.
    phone.SetHome(number == 1 ? home : Format("{0}/device{1}", home, number));
    phone.Restart();
}

void Driver::Unstored(const Line& line) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        const std::string path = entry.path();
        // Folders and files that cannot be read count as empty text, so they do not stop the
        // search.
        const std::string bytes = entry.is_regular_file() ? Files::Read(path).value_or("") : "";
        Expect(bytes.find(line.Unquoted(0)) == std::string::npos, "it is in " + path);
    }
}

void Driver::Tolerate(const Line& line) {
    Expect(line.Word(0) == "faults", "only faults can be tolerated");
    phone.TolerateFaults();
}

void Driver::Evict(const Line& line) {
    if (line.Word(0) == "all") {
        AssetBundleManager::Instance()->CacheClear();
    } else {
        BundleCache::Get().ClearAllVersions({ToLower(line.Word(0)), ""});
    }
}

void Driver::Disk(const Line& line) {
    const std::string& state = line.Word(0);
    if (state == "full") {
        // The room is optional; without it the disk has none left.
        const double room = line.words.size() > 1 ? line.Number(1) : 0;
        // This has to come before the cast, as turning a negative double into an unsigned size is
        // undefined.
        Expect(room >= 0, "a disk has no less room than none");
        Files::SimulateDiskError(ENOSPC, std::size_t(room));
    } else if (state == "read-only") {
        Files::SimulateDiskError(EROFS);
    } else if (state == "unrenamed") {
        const std::string& as = line.Word(1);
        Expect(as == "full" || as == "read-only",
               "a rename fails as on a full or a read-only disk");
        // The check above has left two words, so whatever is not "full" is "read-only" here.
        Files::SimulateRenameError(as == "full" ? ENOSPC : EROFS);
    } else {
        Expect(state == "sound", "a disk is full, read-only, unrenamed or sound");
        Files::SimulateDiskError(0);
    }
}

void Driver::Outdate(const Line& line) {
    const std::string bytes = line.Unquoted(1);
    // The hash is taken from these very bytes, so the entry matches its own content while
    // differing from the version that the game would expect for other bytes.
    const BundleInfo earlier{ToLower(line.Word(0)), Sha256Hex(bytes)};
    // Clearing comes first; after the store it would take the new entry away as well.
    BundleCache::Get().ClearAllVersions(earlier);
    Expect(BundleCache::Get().Store(earlier, bytes), "it cannot be cached");
}

void Driver::Spoil(const Line& line) {
    const std::optional<Fault> fault = Fault::Parse(line.Word(0), line.Rest(1));
    Expect(fault.has_value(), "there is no such fault");
    // The fault waits in the queue until an exchange fits it. "http:500" followed by an endpoint
    // spoils the next exchange with that endpoint, while with no path the fault takes the next one
    // that it can spoil.
    phone.Net().faults.push_back(*fault);
}

void Driver::Sent(const Line& line) {
    // Without a record in the script, "{}" stands in, and Holds accepts it for any request to the
    // endpoint.
    const std::optional<Value> wanted =
        Value::FromJson(line.words.size() > 1 ? line.Rest(1) : "{}");
    Expect(wanted && wanted->IsMap(), "the record is not a JSON object");
    std::vector<SentRequest>& sent = phone.Net().sent;
    // The search is done afresh at each call, because the frames run in between can add to `sent`
    // and leave older iterators invalid.
    const auto findMatch = [&] {
        return std::ranges::find_if(sent, [&](const SentRequest& request) {
            return request.IsFor(line.Word(0)) && Holds(request.record, *wanted);
        });
    };
    const bool isSent = phone.RunUntil([&] { return findMatch() != sent.end(); });
    Expect(isSent, "it was never sent" + phone.Net().DescribeSent());
    // Everything up to and including the match is ticked off, so a script must name requests in
    // the order they were sent. After A, B and C, asking for B leaves C, and A can no longer be
    // found.
    sent.erase(sent.begin(), findMatch() + 1);
}

void Driver::Unsent(const Line& line) {
    const auto isMatch = [&](const SentRequest& request) { return request.IsFor(line.Word(0)); };
    // This runs no frame: it judges what is in the list now, without the requests that Sent has
    // already ticked off.
    Expect(std::ranges::none_of(phone.Net().sent, isMatch),
           "it was sent" + phone.Net().DescribeSent());
}

void Driver::Opened(const Line& line) {
    std::vector<std::string>& opened = HeadlessDeviceServices::Get().openedUrls;
    const auto isMatch = [&](const std::string& url) {
        return url.find(line.Unquoted(0)) != std::string::npos;
    };
    // The erasing is also the test: a count above zero ends the wait. One line ticks off all the
    // matching addresses noted by then, and needs no frame if one is already there.
    Expect(phone.RunUntil([&] { return std::erase_if(opened, isMatch) > 0; }), "it never opened");
}

void Driver::Scheduled(const Line& line) {
    const std::size_t count = DeviceServices::Get().PendingNotifications().size();
    Expect(count == std::size_t(line.Number(0)), Format("{0} are pending", count));
}

void Driver::Notified(const Line& line) {
    std::vector<Notification>& shown = HeadlessDeviceServices::Get().shownNotifications;
    // The whole message must be equal, whereas Opened is content with a part of the address.
    const auto isMatch = [&](const Notification& each) { return each.message == line.Unquoted(0); };
    Expect(phone.RunUntil([&] { return std::erase_if(shown, isMatch) > 0; }), "it never showed");
}

}  // namespace Ovlo::Drive
