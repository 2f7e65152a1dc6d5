#pragma once

namespace glitzway::core {

/// Sets the logger's thresholds from the "logger" configuration, if there is one: its "Default" for every module, and
/// then each module that it names.
void ApplyLoggerConfiguration();

}  // namespace glitzway::core
