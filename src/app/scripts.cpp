/*
 * Gathers the script classes of the whole app into one catalog, pairing each with the name that
 * scenes use for it. The app and the benchmarks both hand this catalog to the engine, so they run
 * the same scripts. It is the one place where the engine's side meets the concrete classes, which
 * is why it includes the headers of every script group.
 */
#include "app/scripts.h"

#include "app_shell/ad_scripts.h"
#include "app_shell/checkinternet.h"
#include "app_shell/navigation.h"
#include "belt_announcer/driver_sound_controller.h"
#include "finisher_announcer/grand_victory_controller.h"
#include "finisher_announcer/victory.h"
#include "finisher_announcer/victory_controller_open.h"
#include "gadgets/ardeline_controller.h"
#include "gadgets/ardeline_holder_controller.h"
#include "gadgets/dedev_urar_ad_controller.h"
#include "gadgets/drivercontroller.h"
#include "gadgets/faldreth_driver_controller.h"
#include "gadgets/laser_tornquil_controller.h"
#include "gadgets/laser_tornquil_on_kelvado_controller.h"
#include "gadgets/remove_buckle_set.h"
#include "gadgets/set_controller.h"
#include "scene_utilities/long_press_button.h"
#include "scene_utilities/random_picks.h"
#include "scene_utilities/small_widgets.h"
#include "scene_utilities/timers.h"
#include "scene_utilities/toggles.h"

namespace kelvado {

// Builds a new catalog on each call, so every engine or host gets its own. A new script needs its
// header above and an entry here before a scene can name it.
ScriptCatalog AllScripts() {
  // The strings are what scene data and calls such as "DriverSoundController.Dual_On_Impact" refer
  // to. A class can be renamed in C++ as long as its string stays, but changing a string cuts off
  // the scenes that use it. Take care with names that are nearly alike: CreateObj_01S and
  // CreateObj_1S are separate scripts, as are Drivercontroller and DriverSoundController.
  return {
      // Announcers
      ScriptClass<DriverSoundController>("DriverSoundController"),
      ScriptClass<Victory>("Victory"),
      ScriptClass<GrandVictoryController>("GrandVictoryController"),
      ScriptClass<VictoryControllerOpen>("VictoryControllerOpen"),

      // Gadgets
      ScriptClass<ArdelineController>("ArdelineController"),
      ScriptClass<ArdelineHolderController>("ArdelineHolderController"),
      ScriptClass<RemoveBuckleSet>("RemoveBuckleSet"),
      ScriptClass<LaserTornquilController>("LaserTornquilController"),
      ScriptClass<SetController>("SetController"),
      ScriptClass<LaserTornquilOnKelvadoController>("LaserTornquilOnKelvadoController"),
      ScriptClass<FaldrethDriverController>("FaldrethDriverController"),
      ScriptClass<DedevUrarAD_Controller>("DedevUrarAD_Controller"),
      ScriptClass<Drivercontroller>("Drivercontroller"),

      // Scene utilities
      ScriptClass<CreateObj>("CreateObj"),
      ScriptClass<CreateObj_01S>("CreateObj_01S"),
      ScriptClass<CreateObj_025S>("CreateObj_025S"),
      ScriptClass<CreateObj_1S>("CreateObj_1S"),
      ScriptClass<Createfang>("Createfang"),
      ScriptClass<DestroyObj>("DestroyObj"),
      ScriptClass<DestroyObj_025S>("DestroyObj_025S"),
      ScriptClass<DestroyObj_1S>("DestroyObj_1S"),
      ScriptClass<AwakeUI>("AwakeUI"),
      ScriptClass<HideAndShowUI>("HideAndShowUI"),
      ScriptClass<HideObject>("HideObject"),
      ScriptClass<HideObjectsList>("HideObjectsList"),
      ScriptClass<ShowAndHideBuckleList>("ShowAndHideBuckleList"),
      ScriptClass<ShowAndHideList>("ShowAndHideList"),
      ScriptClass<ShowList>("ShowList"),
      ScriptClass<LongPressButton>("LongPressButton"),
      ScriptClass<RandomList>("RandomList"),
      ScriptClass<RandomSlot>("RandomSlot"),
      ScriptClass<ColorModify>("ColorModify"),
      ScriptClass<ScaleSliderBar>("ScaleSliderBar"),
      ScriptClass<SoundAwake>("SoundAwake"),
      ScriptClass<StopAnim>("StopAnim"),
      ScriptClass<RevolveOnButton>("RevolveOnButton"),

      // App shell
      ScriptClass<Loadscene>("Loadscene"),
      ScriptClass<SceneLoader>("SceneLoader"),
      ScriptClass<Backtomenu>("Backtomenu"),
      ScriptClass<Quitapp>("Quitapp"),
      ScriptClass<Checkinternet>("Checkinternet"),
      ScriptClass<Ads_Banner>("Ads_Banner"),
      ScriptClass<Ads_Interstitial>("Ads_Interstitial"),
  };
}

}  // namespace kelvado
