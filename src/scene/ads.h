#pragma once

#include <memory>
#include <string_view>

#include "scene/geometry.h"

namespace kelvado {

/// A request with nothing added: no keywords, no extras.
struct AdRequest {};

enum class BannerPosition { Bottom };

inline constexpr Vec2 kStandardBannerSize{320, 50};

/// Shows itself once an ad has loaded into it. Destroying it releases it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  /// Starts the load and returns at once.
  virtual void Load(const AdRequest& request) = 0;
};

/// A full-screen ad. Destroying it releases it.
class Interstitial {
 public:
  virtual ~Interstitial() = default;

  /// Starts the load and returns at once.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// All that the scripts ask of an advertising SDK.
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2 size,
                                                   BannerPosition position) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view unitId) = 0;
  virtual AdRequest ComposeRequest() = 0;
};

}  // namespace kelvado
