/*
 * Reads typed values out of a request's JSON record and refuses the request through Expect when a
 * value does not fit. It keeps only a pointer to the record, so the JSON must outlive the Params
 * and those made from it by Records.
 */
#include "service/api/Params.h"

#include <utility>

#include "service/rules/Refusal.h"

namespace Ovlo::Server {
namespace {

void Expect(bool isWellFormed) {
    Require(isWellFormed, ErrorCode::Request);
}

int ToInt(const Json& value) {
    Expect(value.is_number_integer());
    // The stored signedness picks the type for the range check. 3000000000 is held as unsigned and
    // does not fit an int, so it is refused instead of being cut down.
    Expect(value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : std::in_range<int>(value.get<std::int64_t>()));
    return value.get<int>();
}

}  // namespace

Params::Params(const Json& record) : m_Record(&record) {
    Expect(record.is_object());
}

bool Params::Has(const char* key) const {
    // An explicit null counts as a missing key.
    return m_Record->contains(key) && !m_Record->at(key).is_null();
}

int Params::Int(const char* key) const {
    return ToInt(At(key));
}

bool Params::Flag(const char* key) const {
    Expect(At(key).is_boolean());
    return At(key).get<bool>();
}

std::string Params::Text(const char* key) const {
    Expect(At(key).is_string());
    return At(key).get<std::string>();
}

std::vector<int> Params::Ints(const char* key) const {
    std::vector<int> values;
    for (const Json& value : List(key)) {
        values.push_back(ToInt(value));
    }
    return values;
}

std::vector<Params> Params::Records(const char* key) const {
    std::vector<Params> records;
    for (const Json& record : List(key)) {
        records.emplace_back(record);
    }
    return records;
}

const Json& Params::At(const char* key) const {
    Expect(Has(key));
    return m_Record->at(key);
}

const Json& Params::List(const char* key) const {
    // It is static because List returns a reference, which must stay valid after the call.
    static const Json EMPTY = Json::array();
    const Json& list = Has(key) ? At(key) : EMPTY;
    Expect(list.is_array());
    return list;
}

}  // namespace Ovlo::Server
