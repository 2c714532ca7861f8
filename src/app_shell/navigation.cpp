/*
 * Moves between scenes, by a delayed load, a background load with a progress display, or the back
 * key. The two loads run as routines that wait without holding up the frame.
 */
#include "app_shell/navigation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

namespace kelvado {
namespace {

/// A share from 0 to 1 as "33.33%".
std::string Percentage(float share, std::string_view decimalSeparator) {
  // Eight characters are enough, as the longest result is "100.00".
  std::array<char, 8> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), share * 100,
                                     std::chars_format::fixed, 2);
  std::string text(digits.data(), written.ptr);
  // Two decimals are always written, so there is a point to find. The separator may be longer than
  // one character.
  return text.replace(text.find('.'), 1, decimalSeparator) + '%';
}

}  // namespace

Loadscene::Loadscene() { Handler("LoadScene", &Loadscene::LoadScene); }

void Loadscene::LoadScene(std::string_view sceneName) {
  // Copied into a string because the routine runs on after the caller's view may have gone.
  Start(RemoveAfterSeconds(std::string(sceneName)));
}

Routine Loadscene::RemoveAfterSeconds(std::string sceneName) {
  co_await Wait(1.0f);
  Platform().LoadScene(sceneName);
}

SceneLoader::SceneLoader() {
  Field("sceneName", sceneName);
  Field("loadingSlider", loadingSlider);
  Field("loadingText", loadingText);
  Handler("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene() { Start(LoadAsyncScene()); }

Routine SceneLoader::LoadAsyncScene() {
  const std::shared_ptr<const LoadOperation> asyncLoad =
      Platform().LoadSceneInBackground(sceneName);
  while (!asyncLoad->done) {
    // Progress is measured against kFull, so half of kFull shows as 50.00%.
    const float share = std::clamp(asyncLoad->progress / LoadOperation::kFull, 0.0f, 1.0f);
    loadingSlider->SetValue(share);
    loadingText->value = Percentage(share, Platform().AppSettings().decimalSeparator);
    // Hands control back between looks. Without it the loop would never let the load finish.
    co_await Wait(0.0f);
  }
}

void Backtomenu::OnFrame() {
  if (Platform().BackKeyWentDown()) Platform().LoadScene("Main Menu");
}

void Quitapp::OnFrame() {
  if (Platform().BackKeyWentDown()) Platform().Quit();
}

}  // namespace kelvado
