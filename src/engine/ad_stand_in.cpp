#include "engine/ad_stand_in.h"

#include <memory>

namespace kelvado {

class AdStandIn::AdLoad {
 public:
  AdLoad(const AdStandIn& sdk, std::string_view unitId)
      : sdk_(sdk), hasUnit_(unitId.find_first_not_of(" \t\r\n") != std::string_view::npos) {}

  void Begin(std::string_view request) {
    sdk_.journal_.AdAskedFor(request);
    const bool willLoad = hasUnit_ && sdk_.machine_.NetworkReachability() != Reachability::None;
    // A new request replaces the old one: asking again restarts the second, and asking while the
    // network is unreachable makes a loaded ad count as not loaded.
    began_ = willLoad ? std::optional(sdk_.now_) : std::nullopt;
  }

  bool IsDone() const { return began_ && sdk_.now_.IsPast(*began_, 1.0f); }

 private:
  const AdStandIn& sdk_;
  bool hasUnit_;
  std::optional<Moment> began_;
};

class AdStandIn::Banner final : public BannerView {
 public:
  Banner(AdStandIn& sdk, std::string_view unitId, Rect place)
      : sdk_(sdk), load_(sdk, unitId), place_(place) {
    sdk_.banners_.push_back(this);
  }
  Banner(const Banner&) = delete;
  Banner& operator=(const Banner&) = delete;
  // The list holds plain pointers, so a banner must leave it before its memory goes.
  ~Banner() override { std::erase(sdk_.banners_, this); }

  void Load(const AdRequest& /*request*/) override { load_.Begin("load banner"); }

  std::optional<Rect> Shown() const {
    return load_.IsDone() ? std::optional(place_) : std::nullopt;
  }

 private:
  AdStandIn& sdk_;
  AdLoad load_;
  Rect place_;
};

class AdStandIn::FullScreenAd final : public Interstitial {
 public:
  FullScreenAd(AdStandIn& sdk, std::string_view unitId) : sdk_(sdk), load_(sdk, unitId) {}
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  ~FullScreenAd() override {
    if (sdk_.shown_ == this) sdk_.CloseInterstitial();
  }

  void Load(const AdRequest& /*request*/) override { load_.Begin("load interstitial"); }
  bool IsLoaded() const override { return load_.IsDone(); }
  void Show() override {
    sdk_.journal_.AdAskedFor("show interstitial");
    // Showing an ad too early does nothing and is not remembered, though the journal has already
    // heard of it.
    if (IsLoaded()) sdk_.shown_ = this;
  }

 private:
  AdStandIn& sdk_;
  AdLoad load_;
};

std::unique_ptr<BannerView> AdStandIn::CreateBanner(std::string_view unitId, Vec2 size,
                                                    BannerPosition /*position*/) {
  // The centre lies half the ad's height above the canvas bottom, so a 50-high banner is centred
  // 25 above it and its lower edge touches the bottom.
  const Vec2 bottomCentre{kCanvas.width / 2, kCanvas.height - size.y / 2};
  return std::make_unique<Banner>(*this, unitId, Rect::Around(bottomCentre, size));
}

std::unique_ptr<Interstitial> AdStandIn::CreateInterstitial(std::string_view unitId) {
  return std::make_unique<FullScreenAd>(*this, unitId);
}

std::optional<Rect> AdStandIn::ShownBanner() const {
  for (const Banner* banner : banners_) {
    if (const std::optional<Rect> place = banner->Shown()) return place;
  }
  return std::nullopt;
}

// Closing takes a press and a release on the button by the same pointer. Sliding off before the
// release forgets the press and leaves the ad open.
void AdStandIn::HandlePointer(const PointerEvent& event) {
  const bool overButton = kCloseButton.Contains(event.at);
  if (event.phase == PointerEvent::Phase::Down && overButton) {
    closingPointer_ = event.pointer;
  } else if (event.phase == PointerEvent::Phase::Up && event.pointer == closingPointer_) {
    closingPointer_.reset();
    if (overButton) CloseInterstitial();
  }
}

void AdStandIn::CloseInterstitial() {
  shown_ = nullptr;
  closingPointer_.reset();
}

}  // namespace kelvado
