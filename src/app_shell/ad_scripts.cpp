/*
 * Requests ads on timers counted from the start of the scene. The constructors register methods
 * under a name, and CallAfter later finds them by it, so the two strings must match.
 */
#include "app_shell/ad_scripts.h"

namespace kelvado {

Ads_Banner::Ads_Banner() { DelayedMethod("RequestBanner", &Ads_Banner::RequestBanner); }

void Ads_Banner::OnStart() { CallAfter(5.0f, "RequestBanner"); }

void Ads_Banner::RequestBanner() {
  AdSdk& ads = Platform().Ads();
  _bannerView = ads.CreateBanner(Platform().AppSettings().bannerAdUnit, kStandardBannerSize,
                                 BannerPosition::Bottom);
  _bannerView->Load(ads.ComposeRequest());
}

Ads_Interstitial::Ads_Interstitial() {
  // A handler rather than a delayed method, so a scene can also bind it to a control.
  Handler("RequestInterstitial", &Ads_Interstitial::RequestInterstitial);
  DelayedMethod("_ShowFullScreen", &Ads_Interstitial::_ShowFullScreen);
}

void Ads_Interstitial::OnStart() {
  RequestInterstitial();
  CallAfter(3.0f, "_ShowFullScreen");
}

void Ads_Interstitial::RequestInterstitial() {
  AdSdk& ads = Platform().Ads();
  _interstitial = ads.CreateInterstitial(Platform().AppSettings().interstitialAdUnit);
  _interstitial->Load(ads.ComposeRequest());
}

void Ads_Interstitial::_ShowFullScreen() {
  // Looks at the latest request, which may be newer than the one made at the start.
  if (_interstitial->IsLoaded()) _interstitial->Show();
}

}  // namespace kelvado
