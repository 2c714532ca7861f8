/*
 * Plays the controller's spoken announcements as four routines, for the buckle, the warning, the
 * creation and the finisher. Each goes through its rows in a fixed order and waits within a row
 * that holds, so calls follow one another instead of overlapping at the start. Markers are read
 * when a row's turn comes, not when the routine begins. The routines keep a reference to the
 * controller, which must outlive them.
 */
#include <array>
#include <utility>

#include "gadgets/ardeline_controller.h"

namespace kelvado {
namespace {

/// A row of the warning, creation or finisher announcement that holds. The call plays whatever has
/// become of the row's markers by then.
Routine PauseThenPlay(SoundRef call) {
  // The call is taken by value, so the coroutine holds its own copy across the wait.
  co_await Wait(2.0f);
  call->Play();
}

}  // namespace

Routine buckle::RemoveAfterSeconds(const ArdelineController& ardeline) {
  struct Pass {
    ObjectRef marker;
    const SoundRef* opening = nullptr;
    const SoundRef* formCall = nullptr;
  };
  // A null sound means that the pass lacks that part. The sounds are pointers into the controller,
  // while the markers are copies.
  const std::array passes{
      Pass{ardeline.Ardeline_FirstBuckle},
      Pass{ardeline.Hybrid_Buckle, &ardeline.Warning_Loop_Shot_Sound},
      Pass{ardeline.Ardeline_Hybrid, &ardeline.Warning_Loop_Sound, &ardeline.Hybrid_Sound},
      Pass{ardeline.Ardeline_AllMighty, &ardeline.Warning_Loop_Sound, &ardeline.AllMighty_Sound},
      Pass{ardeline.Buckle_Creation, &ardeline.Creation_Loop_Sound},
  };

  ardeline.Set_Buckle_Sound->Play();
  for (const Pass& pass : passes) {
    for (const auto& morvath : ardeline.morvaths) {
      // A row that does not hold costs no time, so the next one is tried at once.
      if (!morvath.marker->IsOn() || !pass.marker->IsOn()) continue;
      if (pass.opening) (*pass.opening)->Play();
      co_await Wait(1.4f);
      if (pass.formCall) {
        (*pass.formCall)->Play();
        // With a form call the row takes 2.5 seconds: opening at 0, form call at 1.4, morvath call
        // at 2.5. Without one it takes 1.4.
        co_await Wait(1.1f);
      }
      morvath.call->Play();
    }
  }
}

Routine warning::RemoveAfterSeconds(const ArdelineController& ardeline) {
  const ObjectRef& fight = ardeline.Ardeline_Fight;
  // The only row here that needs a marker to be off.
  if (!ardeline.Buckle->IsOn() && ardeline.Ardeline_FirstBuckle->IsOn() && fight->IsOn()) {
    ardeline.Buckle_Select->SwitchOn();
    co_await PauseThenPlay(ardeline.WouldYourLikeACustonSelection_Sound);
  }
  const std::array forms{ardeline.Ardeline_First, ardeline.Ardeline_Hybrid};
  // All morvaths of the first form come before those of the hybrid. Two rows that hold are heard 2
  // and 4 seconds after the loop starts.
  for (const ObjectRef& form : forms) {
    for (const auto& morvath : ardeline.morvaths) {
      if (morvath.marker->IsOn() && form->IsOn() && fight->IsOn()) {
        co_await PauseThenPlay(morvath.warningCall);
      }
    }
  }
  // Asks for no morvath marker, so this call is heard at most once.
  if (ardeline.Ardeline_AllMighty->IsOn() && fight->IsOn()) {
    co_await PauseThenPlay(ardeline.Morvath_AllMighty_Sound);
  }
}

Routine creation::RemoveAfterSeconds(const ArdelineController& ardeline) {
  for (const auto& morvath : ardeline.morvaths) {
    if (morvath.marker->IsOn() && ardeline.Ardeline_Fight->IsOn()) {
      co_await PauseThenPlay(morvath.deployCall);
    }
  }
}

Routine finisher::RemoveAfterSeconds(const ArdelineController& ardeline) {
  const std::array rows{
      std::pair{ardeline.Buckle_Creation, ardeline.Morvath_Strike_Sound},
      std::pair{ardeline.Ardeline_FirstBuckle, ardeline.Morvath_Strike_Sound},
      std::pair{ardeline.Ardeline_First, ardeline.Morvath_Strike_Sound},
      std::pair{ardeline.Ardeline_Hybrid, ardeline.Morvath_Victory_Sound},
      std::pair{ardeline.Ardeline_AllMighty, ardeline.Morvath_Finisher_Sound},
  };
  for (const auto& [form, call] : rows) {
    // Several forms may be on together, and each then gets its call, even where rows share the
    // same sound.
    if (form->IsOn() && ardeline.Ardeline_Strike->IsOn()) co_await PauseThenPlay(call);
  }
}

}  // namespace kelvado
