#pragma once

#include <string>
#include <string_view>

#include "scene/script.h"

namespace kelvado {

/// Loads the named scene 1 second after the press.
class Loadscene final : public Script {
 public:
  Loadscene();

  void LoadScene(std::string_view sceneName);

 private:
  Routine RemoveAfterSeconds(std::string sceneName);
};

/// Loads `sceneName` in the background and shows how far it has got.
class SceneLoader final : public Script {
 public:
  SceneLoader();

  void LoadScene();

 private:
  Routine LoadAsyncScene();

  std::string sceneName;
  Ref<Slider> loadingSlider;
  Ref<Text> loadingText;
};

/// The back key returns to the main menu.
class Backtomenu final : public Script {
 public:
  void OnFrame() override;
};

/// The back key quits the app.
class Quitapp final : public Script {
 public:
  void OnFrame() override;
};

}  // namespace kelvado
