#pragma once

#include <string>

namespace Ovlo {

/// One header of the API's requests. Its value is worked out for each new request, and a retry
/// sends it again.
class IRequestHeaderParam {
public:
    explicit IRequestHeaderParam(std::string valueName) : valueName(std::move(valueName)) {}
    virtual ~IRequestHeaderParam() = default;

    virtual std::string HeaderValue() const = 0;
    /// Before a new request.
    virtual void Init() { cacheHeaderValue = HeaderValue(); }
    /// Before a retry.
    virtual void Reset() {}

    std::string valueName;
    std::string cacheHeaderValue;
};

/// A header that a retry works out afresh.
class IRequestNoCacheHeaderParam : public IRequestHeaderParam {
public:
    using IRequestHeaderParam::IRequestHeaderParam;

    void Reset() override { cacheHeaderValue = HeaderValue(); }
};

/// Who is asking, and with which build.
class AppIdHeaderParam final : public IRequestHeaderParam {
public:
    AppIdHeaderParam() : IRequestHeaderParam("App-Id") {}
    std::string HeaderValue() const override;
};

/// The moment of this attempt, in microseconds of the server clock.
class AppTokenHeaderParam final : public IRequestNoCacheHeaderParam {
public:
    AppTokenHeaderParam() : IRequestNoCacheHeaderParam("App-Token") {}
    std::string HeaderValue() const override;
};

/// When the game last heard from the server, which thereby notices a change of day.
class AppDayToDayHeaderParam final : public IRequestNoCacheHeaderParam {
public:
    AppDayToDayHeaderParam() : IRequestNoCacheHeaderParam("App-Last-Date") {}
    std::string HeaderValue() const override;
};

/// HTTP Basic authorization, which never changes.
class IAuthorizationHeaderParam : public IRequestHeaderParam {
public:
    IAuthorizationHeaderParam(std::string user, std::string pass);

    std::string HeaderValue() const final;
    void Init() override {}

private:
    std::string user;
    std::string pass;
};

/// For a server behind a password: the deployment's "basic_user" and "basic_password". The game's
/// own servers ask for none.
class AuthorizationHeaderParam final : public IAuthorizationHeaderParam {
public:
    AuthorizationHeaderParam();
};

}  // namespace Ovlo
