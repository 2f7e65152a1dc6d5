#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/injection/injectable.h"

namespace glitzway::monetization {
class IOvraShare;
}

namespace glitzway::social {

/// Shares the game's store link.
class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Init() = 0;
    /// The texts are for a share service that can take them; the bridge's shares the app's link alone.
    virtual void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                                const std::string& appStoreUrl, const std::string& shareHeadLine) = 0;
};

class ShareService : public engine::Injectable, public IShareService {
public:
    void PostConstruct() override { Init(); }
    void Init() override;
    void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                        const std::string& appStoreUrl, const std::string& shareHeadLine) override;

private:
    engine::Ref<monetization::IOvraShare> _share;
};

class NullShareServiceProvider : public engine::Object, public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) override;
};

}  // namespace glitzway::social
