#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/devices.h"
#include "engine/input.h"
#include "scene/ads.h"
#include "scene/moment.h"

namespace kelvado {

/// Takes the place of an advertising SDK, without using the network. An ad has loaded 1 second
/// after it was asked for if the network was reachable then and its unit identifier is not blank;
/// otherwise never. It must outlive the ads it creates.
class AdStandIn final : public AdSdk {
 public:
  static constexpr Rect kCloseButton{kCanvas.width - 72, 16, 56, 56};

  AdStandIn(const Moment& now, Machine& machine, Journal& journal)
      : now_(now), machine_(machine), journal_(journal) {}

  std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2 size,
                                           BannerPosition position) override;
  std::unique_ptr<Interstitial> CreateInterstitial(std::string_view unitId) override;
  AdRequest ComposeRequest() override { return {}; }

  /// Where a loaded banner shows, if there is one.
  std::optional<Rect> ShownBanner() const;
  /// While it is, it takes the pointers and the back key.
  bool IsInterstitialShown() const { return shown_ != nullptr; }
  bool IsCloseButtonPressed() const { return closingPointer_.has_value(); }

  void HandlePointer(const PointerEvent& event);
  void CloseInterstitial();

 private:
  class AdLoad;
  class Banner;
  class FullScreenAd;

  const Moment& now_;
  Machine& machine_;
  Journal& journal_;
  std::vector<const Banner*> banners_;
  const FullScreenAd* shown_ = nullptr;
  std::optional<std::int64_t> closingPointer_;
};

}  // namespace kelvado
