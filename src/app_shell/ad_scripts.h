#pragma once

#include <memory>

#include "scene/script.h"

namespace kelvado {

/// Asks for a banner 5 seconds into its scene.
class Ads_Banner final : public Script {
 public:
  Ads_Banner();

  void OnStart() override;

 private:
  void RequestBanner();

  std::unique_ptr<BannerView> _bannerView;
};

/// Loads an interstitial as its scene starts and shows it 3 seconds later. One that has not loaded
/// by then is never shown.
class Ads_Interstitial final : public Script {
 public:
  Ads_Interstitial();

  void OnStart() override;
  /// Releases the earlier interstitial, if there is one.
  void RequestInterstitial();

 private:
  void _ShowFullScreen();

  std::unique_ptr<Interstitial> _interstitial;
};

}  // namespace kelvado
