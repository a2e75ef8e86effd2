#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Ovlo::Server {

using Json = nlohmann::json;

/// A view of a request's record. A key that is missing or of the wrong type refuses the request;
/// only a list may be left out.
class Params {
public:
    explicit Params(const Json& record);

    bool Has(const char* key) const;
    int Int(const char* key) const;
    bool Flag(const char* key) const;
    std::string Text(const char* key) const;
    std::vector<int> Ints(const char* key) const;
    std::vector<Params> Records(const char* key) const;

private:
    const Json& At(const char* key) const;
    const Json& List(const char* key) const;

    const Json* m_Record;
};

}  // namespace Ovlo::Server
