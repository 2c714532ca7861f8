// The two sheets that take the console's place: the memory slot, and the belt's style.

local act = import '../lib/actions.libsonnet';
local ui = import '../lib/ui.libsonnet';

local wallpaperColour = [0.17, 0.25, 0.56, 1];

local sheet(name, children) =
  ui.panel([12, 302, 876, 112]) + ui.hidden(name + '_Sheet') + ui.solid + ui.script('HideAndShowUI') {
    children: children + [
      ui.iconKey(name + '_Close_Key',
                 'icons/close',
                 '',
                 [818, 6, 52, 100],
                 ui.tap + act.call(name + '_Sheet', 'HideAndShowUI.HideUI')),
    ],
  };

local opener(name, other, x) = ui.key(
  name + '_Key',
  name,
  [x, 8, 86, 48],
  ui.tap + act.call(other + '_Sheet', 'HideAndShowUI.HideUI')
  + act.call(name + '_Sheet', 'HideAndShowUI.ShowUI'),
  size=17,
);

// A card in its bay: tap it to take it out, and the bay to put it back.
local memory(name, value, x) =
  local rect = [x, 10, 124, 92];
  {
    children: [
      ui.vacancy('Put back', rect)
      + ui.pressable(name + '_Bay', act.play('ui_insert') + act.on(name) + act.off('OpenSlot')),
      ui.key(name, '', rect, act.play('ui_eject') + act.off(name), ui.blue) {
        children: [
          ui.art('icons/chip', ui.square(62, 34, 40), ui.cream),
          ui.heading(value, [0, 58, 124, 24], 15),
        ],
      },
    ],
  };

local memorySheet = sheet('Memory', [
  ui.label('Take both memory cards out, then turn them into a skill.', [16, 8, 170, 96], 16, ui.dim, 'left'),
  memory('MemL', 'Left memory', 196),
  memory('MemR', 'Right memory', 328),
  ui.key('Cards_To_Skill_Key',
         'Cards to skill',
         [470, 10, 150, 92],
         act.play('ui_latch') + act.call('Memory_Sheet', 'Drivercontroller.CardsToSkill')),
  ui.vacancy('The skill slot is shut', [638, 10, 162, 92]),
  ui.key('OpenSlot',
         'Use skill',
         [638, 10, 162, 92],
         act.call('OpenSlot', 'SoundAwake.Sounder') + ui.flare('Core_Flash'),
         ui.brass,
         22)
  + ui.script('SoundAwake', { run: 'Skill' }) + ui.popIn { active: false },
]) + ui.script('Drivercontroller', { MemL: 'MemL', MemR: 'MemR', OpenSlot: 'OpenSlot' });

local cellRect(column, row) = [14 + column * 268, 6 + row * 52, 256, 48];

local slider(name, value, column, row, settings) = {
  rect: cellRect(column, row),
  children: [
    ui.heading(value, [0, 0, 76, 48], 16, align='left'),
    { name: name + '_Slider', rect: [72, 0, 184, 48], slider: settings },
  ],
};

local channel(name, index, column, row, colour, handler='Edit_RGB_Impact', value=name) =
  slider(name, value, column, row, {
    value: wallpaperColour[index],
    colour: colour,
    onChange: act.call('Style_Sheet', 'ColorModify.' + handler),
  });

local spinKey(name, other, value, handler) =
  ui.toggleKey(name, other, value, cellRect(2, 1), act.call('Orbit', handler));

local styleSheet = sheet('Style', [
  channel('Red', 0, 0, 0, ui.red),
  channel('Green', 1, 1, 0, ui.green),
  channel('Blue', 2, 2, 0, ui.blue),
  channel('Alpha', 3, 0, 1, ui.cream, 'Edit_Alpha_Impatc', 'Opacity'),
  // At its smallest the belt's keys are still 48 units high, and at its largest it clears the rest.
  slider('Size', 'Belt size', 1, 1, { min: 0.86, max: 1.08, value: 1, colour: ui.brass }),
  spinKey('Pause_Key', 'Resume_Key', 'Pause the spin', 'StopAnim.StopAnimation'),
  spinKey('Resume_Key', 'Pause_Key', 'Resume the spin', 'StopAnim.PlayAnimation') { active: false },
]) + ui.script('ColorModify', {
  Wallpaper: 'Wallpaper',
  Red: 'Red_Slider',
  Green: 'Green_Slider',
  Blue: 'Blue_Slider',
  Alpha: 'Alpha_Slider',
});

{
  wallpaperColour: wallpaperColour,
  objects: [
    opener('Memory', 'Style', 710),
    opener('Style', 'Memory', 802),
    ui.sound('Skill'),
    memorySheet,
    styleSheet,
  ],
}
