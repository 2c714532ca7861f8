// The belt's idle loop, and the key that shows whether it is running.

local act = import '../lib/actions.libsonnet';
local ui = import '../lib/ui.libsonnet';

local loop = 'Kelvado_Driver_Loop';
local rect = [612, 8, 92, 48];

{
  // Covers the key while a gadget, not the player, has stopped the hum.
  pausedKey: 'Hum_Paused_Key',
  pause: act.stop(loop) + act.on($.pausedKey),
  // Unheard if the player has switched the hum off.
  resume: act.play(loop) + act.off($.pausedKey),

  objects: [
    ui.toggleKey('Hum_On_Key', 'Hum', 'Hum off', rect, act.off($.pausedKey), ui.slate, 17) { active: false },
    {
      name: 'Hum',
      children: [
        ui.loop(loop, { autoplay: true, volume: 0.16 }),
        ui.key('Hum_Off_Key', 'Hum on', rect, ui.tap + act.off('Hum') + act.on('Hum_On_Key'), ui.green, 17),
        ui.key($.pausedKey, 'Hum off', rect, ui.tap + $.resume, ui.slate, 17) { active: false },
      ],
    },
  ],
}
