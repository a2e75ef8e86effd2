#pragma once

#include <gtest/gtest.h>
#include <optional>

#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "support/SourceFolder.h"

namespace Ovlo {

/// The whole game under the driver, for a test that calls into it between the lines of a script.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override {
        Files::SimulateDiskError(0);
        driver.reset();
        Files::Remove(options.home);
    }

    /// The first call starts the game. A line that does not hold fails the test, and ends it.
    void Play(const std::string& script) {
        if (!driver) {
            driver.emplace(options);
        }
        const std::string file = options.home + "/script.play";
        Files::Write(file, script);
        if (!driver->Perform(Drive::ReadScript(file))) {
            throw std::runtime_error("the script did not hold");
        }
    }

    /// `opening` chooses the player, and arranges the rest.
    void EnterField(const std::string& opening) {
        Play(opening + "\ninclude " + SourceFolder() + "/tests/scenarios/lib/to_field.play");
    }

    GameOptions options{.deployment = "", .home = Files::CreateTemporaryFolder(), .seed = 1};

private:
    std::optional<Drive::Driver> driver;
};

}  // namespace Ovlo
