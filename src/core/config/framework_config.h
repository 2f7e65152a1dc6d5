#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/service.h"
#include "engine/resources/resources.h"
#include "util/elements/data_element.h"

namespace glitzway::core {

/// Where framework resources are looked for, most specific first: "Android/LocalFramework", "LocalFramework",
/// "Android/Framework", "Framework".
std::array<std::string, 4> FrameworkFolders();

/// Offers the resource's path in each folder until one is taken, and warns when none is.
void SearchFrameworkFolders(std::string_view name, const std::function<bool(const std::string& path)>& tryLoad);

/// The first found, if any.
engine::Ref<engine::GameObject> LoadFrameworkTemplate(std::string_view name);

template <class T>
std::shared_ptr<T> LoadFrameworkResource(std::string_view name) {
    std::shared_ptr<T> found;
    SearchFrameworkFolders(
        name, [&](const std::string& path) { return (found = engine::Resources::Load<T>(path)) != nullptr; });
    return found;
}

/// Every one found, in the order of the search.
template <class T>
std::vector<std::shared_ptr<T>> LoadCascadingFrameworkResource(std::string_view name) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::string& folder : FrameworkFolders()) {
        if (auto resource = engine::Resources::Load<T>(folder + "/" + std::string(name))) found.push_back(resource);
    }
    return found;
}

/// The texts "Config/<id>" of all framework folders, merged by top-level key with the most specific winning. Every
/// caller gets the same tree. The null element when there is no such text.
util::DataHandle GetConfiguration(std::string_view id);

class IConfigurationService : public virtual IService {
public:
    virtual util::DataHandle GetConfiguration(std::string_view id) = 0;
};

class ConfigurationServiceAdaptor : public NullService, public IConfigurationService {
public:
    util::DataHandle GetConfiguration(std::string_view id) override { return core::GetConfiguration(id); }
};

}  // namespace glitzway::core
