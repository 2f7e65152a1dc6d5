#pragma once

/// The indices of the framework's own logger modules. Asking for any of them registers all six.
namespace glitzway::util::LoggerModules {

void Register();

int SceneManager();
int SocialServices();
int AssetManager();
int GameApplication();
int Tasks();
int InputSystem();

}  // namespace glitzway::util::LoggerModules
