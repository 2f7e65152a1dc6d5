#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::standin {

void RegisterDeviceTypes(engine::TypeRegistry& types);

/// Gives the running engine what a phone of its platform would have: an app store, and on Android the publishing SDK.
void MountDeviceStandIns();

}  // namespace glitzway::standin
