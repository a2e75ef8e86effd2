#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/Error.h"

namespace Ovlo::Pack {

/// Remembers slow results on disk by all that went into them, which makes packing incremental.
class Cache {
public:
    explicit Cache(std::string folder) : folder(std::move(folder)) {}

    std::string FindOrMake(const std::string& recipe,
                           const std::function<std::string()>& make) const;

private:
    std::string folder;
};

/// A temporary folder in which outside programs are run on one source.
class Workshop {
public:
    explicit Workshop(Origin source);
    Workshop(const Workshop&) = delete;
    ~Workshop();

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;
    /// Gives what the program printed; throws when it fails.
    std::string Run(const std::vector<std::string>& command) const;

private:
    Origin source;
    std::string folder;
};

/// Runs the jobs on every core, and rethrows the first failure.
void RunInParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace Ovlo::Pack
