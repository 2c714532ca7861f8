// The house style, and the prefabs that every scene is built from.

local act = import 'actions.libsonnet';
local hex = (import 'roster.libsonnet').hex;

{
  white: [1, 1, 1, 1],
  night: hex('0b0e1f'),
  cream: hex('fff4dc'),
  dim: hex('a3add1'),
  slate: hex('4d5a94'),
  navy: hex('303a68'),
  brass: hex('ffcb5c'),
  teal: hex('46e0d0'),
  green: hex('1fae85'),
  red: hex('e5524f'),
  violet: hex('9266f0'),
  blue: hex('3f8cf0'),
  orange: hex('f08c2e'),
  faded(colour, alpha):: colour[:3] + [alpha],

  canvas: [0, 0, 900, 420],
  square(x, y, size):: [x - size / 2, y - size / 2, size, size],
  inside(rect):: [0, 0, rect[2], rect[3]],

  // Looks

  art(name, rect, colour=$.white):: { rect: rect, image: { art: name, colour: colour } },
  sliced(name, rect, colour=$.white, corner=16):: $.art(name, rect, colour) {
    image+: { corner: corner },
  },
  panel(rect):: $.sliced('ui/panel', rect),
  well(rect):: $.sliced('ui/well', rect),
  label(value, rect, size=16, colour=$.cream, align='centre'):: {
    rect: rect,
    text: { value: value, size: size, colour: colour, align: align },
  },
  heading(value, rect, size=20, colour=$.cream, align='centre')::
    $.label(value, rect, size, colour, align) { text+: { bold: true } },
  // Where a control is going to appear.
  vacancy(value, rect):: $.label(value, rect, 15, $.faded($.dim, 0.7)) + $.well(rect),

  // A socket and its light. Mix a name and a state into the light.
  lamp(x, y, colour, light, size=32):: $.art('ui/lamp_socket', $.square(x, y, size)) {
    children: [
      $.art('ui/lamp', [0, 0, size, size], colour) + $.fadeIn
      + { children: [$.art('ui/glow', $.square(size / 2, size / 2, size / 2.6))] } + light,
    ],
  },

  // Three lights that go round a dial once in so many seconds. Mix a name into the lights. The dial
  // stands still, as turning so large a picture in every frame is costly without a GPU.
  orbit(x, y, seconds, lights={}):: $.art('belt/dial', $.square(x, y, 140)) {
    children: [
      {
        rect: [0, 0, 140, 140],
        animator: { duration: seconds, loop: true, ease: false, turn: [0, 360] },
        children: [
          $.art('belt/orbit_light', $.square(at[0], at[1], 18))
          for at in [[70, 10], [122, 100], [18, 100]]
        ],
      } + lights,
    ],
  },

  // Mix-ins

  named(name):: { name: name },
  // Named, and off until something switches it on.
  hidden(name):: { name: name, active: false },
  script(class, fields={}):: { scripts+: { [class]: fields } },
  // Fields, each bound to the object of its own name.
  namesakes(names):: { [name]: name for name in names },
  // Keeps pointers from what lies beneath.
  solid: { button: { interactable: false } },
  pressable(name, actions):: { name: name, button: { onClick: actions } },
  longPress(actions, seconds=0.5)::
    assert seconds >= 0.3 && seconds <= 5 : 'Hold duration in seconds: from 0.3 to 5';
    $.script('LongPressButton', { holdDuration: seconds, onLongPress: actions }),

  fadeIn: { animator: { duration: 0.15, alpha: [0, 1] } },
  popIn: { animator: { duration: 0.25, scale: [0.7, 1.06, 1], alpha: [0, 1, 1] } },
  slideIn(dx, dy):: {
    animator: { duration: 0.36, x: [dx, -dx / 25, 0], y: [dy, -dy / 25, 0], alpha: [0, 1, 1] },
  },

  // Controls

  keyFace(value, rect, colour, size=18)::
    $.heading(value, rect, size, if colour == $.brass then $.night else $.cream)
    + $.sliced('ui/key', rect, colour),

  // The shade in which ui/key.svg shows a colour.
  keyTop(colour):: [channel * 220 / 255 for channel in colour[:3]] + [1],

  key(name, value, rect, actions, colour=$.slate, size=18)::
    $.keyFace(value, rect, colour, size) + $.pressable(name, actions),

  // One of two keys that take each other's place.
  toggleKey(name, other, value, rect, actions, colour=$.slate, size=18)::
    $.key(name, value, rect, $.tap + actions + act.off(name) + act.on(other), colour, size),

  iconKey(name, icon, value, rect, actions, colour=$.slate)::
    $.key(name, '', rect, actions, colour) {
      local x = if value == '' then rect[2] / 2 else 23,
      children: [
        $.art(icon, $.square(x, rect[3] / 2 - 2, 20), $.cream),
        $.heading(value, [34, 0, rect[2] - 42, rect[3] - 2], 17),
      ],
    },

  // A lever on a plate. Its handle is swapped for a swinging one for half a second.
  lever(name, value, rect, colour, actions)::
    local middle = rect[2] / 2;
    local handle = $.art('ui/lever_handle', $.square(middle, 68, 128), colour);
    local swing =
      act.off(name + '_Rest') + act.call(name + '_Rest', 'CreateObj.Cre_obj_0_5')
      + act.restart(name + '_Swing') + act.call(name + '_Swing', 'DestroyObj.Des_obj_0_5');
    $.sliced('ui/key', rect, $.navy) + $.pressable(name, swing + act.play('ui_lever') + actions) {
      children: [
        $.art('ui/lever_base', [middle - 48, 38, 96, 40]),
        handle + $.named(name + '_Rest') + $.script('CreateObj'),
        handle + $.hidden(name + '_Swing') + $.script('DestroyObj') {
          animator: { duration: 0.5, turn: [0, 80, 80, 0] },
        },
        $.heading(value, [0, 80, rect[2], 26], 18),
      ],
    },

  // Sounds. Each source is named after its clip.

  sound(clip, settings={}):: { name: clip, sound: { clip: clip } + settings },
  sounds(clips):: [$.sound(clip) for clip in clips],
  loop(clip, settings={}):: $.sound(clip, { loop: true, volume: 0.45 } + settings),
  uiSounds: {
    children: [
      $.sound(clip, { volume: 0.6 })
      for clip in ['ui_tap', 'ui_insert', 'ui_eject', 'ui_latch', 'ui_lever']
    ],
  },
  tap: act.play('ui_tap'),

  // A burst of light that `flare` sets off.
  flash(name, rect, colour):: $.art('ui/glow', rect, colour) + $.hidden(name)
                              + $.script('DestroyObj_1S')
                              + { animator: { duration: 0.9, alpha: [0, 1, 0.6, 0.25, 0] } },
  flare(name):: act.restart(name) + act.call(name, 'DestroyObj_1S.Des_obj1S'),

  // Scenes

  // A line of advice at the top. Those that come later cover it.
  advice(value):: $.label(value, [236, 14, 428, 36], 16) + $.well([236, 14, 428, 36]),

  toy(title, colour, objects):: {
    objects: [
      { rect: $.canvas, image: { colour: $.night } },
      $.art('ui/wallpaper', $.canvas, colour) + $.named('Wallpaper'),
      $.uiSounds,
      $.heading(title, [118, 8, 116, 48], 19, $.brass, 'left'),
      // The menu loads in a few frames, too few to show a bar for.
      $.iconKey('Menu_Key',
                'icons/back',
                'Menu',
                [12, 8, 96, 48],
                act.call('Menu_Key', 'SceneLoader.LoadScene'))
      + $.script('Backtomenu')
      + $.script('SceneLoader', {
        sceneName: 'Main Menu',
        loadingSlider: 'Menu_Progress',
        loadingText: 'Menu_Progress',
      }),
      $.hidden('Menu_Progress') { slider: {}, text: {} },
    ] + objects,
  },
}
