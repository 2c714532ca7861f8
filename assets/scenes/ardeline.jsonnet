// The Ardeline buckle: choose a form, dock a Morvath buckle, set, pull the lever, then finish.

local act = import 'lib/actions.libsonnet';
local pieces = import 'lib/pieces.libsonnet';
local ui = import 'lib/ui.libsonnet';
local roster = import 'roster.libsonnet';

local morvaths = roster.morvaths;
local morvath(item, suffix) = 'Morvath_' + item.kind + suffix;
local markers = [morvath(item, '_Buckle') for item in morvaths];
local namesakes = ui.namesakes;
local ardeline(handler) = act.call('Ardeline', 'ArdelineController.' + handler);
local holders(handler) = act.call('Rack', 'ArdelineHolderController.' + handler);

// `also` is a second marker that goes on and off with the form.
local forms = [
  { label: 'Base', marker: 'Ardeline_FirstBuckle', colour: ui.teal },
  { label: 'First', marker: 'Ardeline_First', colour: ui.blue, also: 'Hybrid_Buckle' },
  { label: 'Hybrid', marker: 'Ardeline_Hybrid', colour: ui.violet },
  { label: 'Almighty', marker: 'Ardeline_AllMighty', colour: ui.orange },
  { label: 'Creation', marker: 'Buckle_Creation', colour: ui.green, also: 'Buckle' },
];

local loops = ['Warning_Loop_Sound', 'Creation_Loop_Sound'];
local calls = [
  'Set_Creation_Sound',
  'Set_Warning_Sound',
  'Set_Buckle_Sound',
  'WouldYourLikeACustonSelection_Sound',
  'Hybrid_Sound',
  'AllMighty_Sound',
  'Morvath_AllMighty_Sound',
  'Morvath_Strike_Sound',
  'Morvath_Victory_Sound',
  'Morvath_Finisher_Sound',
  'Warning_Loop_Shot_Sound',
] + [
  prefix + morvath(item, '_Sound')
  for item in morvaths
  for prefix in ['', 'Active_', 'Deploy_Power_Systems_']
];

local hush = act.each(act.stop, loops);
local standDown = hush + act.each(act.off, [
  'Ardeline_Fight',
  'Ardeline_Systems',
  'Ardeline_Strike',
  'Side_Fight_Buckle',
  'Fight_Library',
  'Warning_Lever',
  'Creation_Lever',
  'Buckle_Select',
]);
local wake = act.on('Active_Sound_Library');
local undock =
  act.call('Socket', 'HideObject.Hide_Impact') + act.off('Set_Remove')
  + holders('Creat_MorvathHolder_Impact') + act.on('Morvath_Arms_Holder');

local atSocket(size) = ui.square(392, 182, size);
local formRect(index) = [12, 64 + index * 50, 124, 48];

local formKey(index) =
  local form = forms[index];
  ui.script('ShowAndHideList', {
    List_Show: [form.marker],
    List_Hide: [other.marker for other in forms if other != form],
  }) + ui.key(form.label + '_Key',
              form.label,
              formRect(index),
              ui.tap + standDown + act.call(form.label + '_Key', 'ShowAndHideList.ListImpact'),
              ui.navy);

// A form is its lit key and the ring of its colour around the socket.
local formMarker(index) =
  local form = forms[index];
  {
    name: form.marker,
    active: index == 0,
    children: [
      ui.keyFace(form.label, formRect(index), ui.brass),
      ui.art('ardeline/ring', atSocket(200), form.colour) { animator: { duration: 0.5, turn: [-90, 0] } },
    ] + if 'also' in form then [ui.named(form.also)] else [],
  };

local holder(index) =
  local item = morvaths[index];
  local rect = [6 + index * 88, 6, 84, 86];
  // The holder script knows nothing of Arms, whose holder the scene empties itself.
  local takeOut = if item.kind == 'Arms' then act.off('Morvath_Arms_Holder') else holders('Holder_Impact');
  ui.vacancy('In use', rect) {
    children: [
      ui.key(morvath(item, '_Holder'),
             '',
             ui.inside(rect),
             act.play('ui_insert') + standDown + undock + wake + act.off('Ardeline_Buckle')
             + act.each(act.on, [morvath(item, '_Buckle'), 'Set_Remove', 'Data_Library'])
             + takeOut + ardeline('Buckle_Impact'),
             ui.navy) {
        children: pieces.buckle(item, ui.square(42, 33, 56)) + [ui.heading(item.label, [0, 61, 84, 20], 14)],
      },
    ],
  };

local setRect = [652, 64, 236, 56];
local leverRect = [652, 128, 236, 112];
local finishRect = [652, 248, 236, 60];
local takeOutRect = [780, 316, 108, 98];

// The finisher comes out as the lever's call begins.
local lever(name, value, colour, handler) = ui.lever(
  name,
  value,
  leverRect,
  colour,
  hush + ardeline(handler) + act.on('Side_Fight_Buckle')
  + act.call('Ardeline_Strike', 'Createfang.Cre_fang'),
) + ui.popIn { active: false };

ui.toy('Ardeline', roster.hex('14605e'), [
  {
    name: 'Ardeline',
    scripts: {
      ArdelineController: namesakes(
        calls + loops + markers + [form.marker for form in forms]
        + ['Buckle', 'Hybrid_Buckle', 'Buckle_Select', 'Creation_Lever', 'Warning_Lever']
        + ['Ardeline_Fight', 'Ardeline_Strike']
      ),
      RemoveBuckleSet: namesakes([
        'Data_Library',
        'Fight_Library',
        'Active_Sound_Library',
        'Side_Fight_Buckle',
        'Ardeline_Systems',
        'Ardeline_Fight',
        'Ardeline_First',
        'Ardeline_Hybrid',
        'Ardeline_Strike',
        'Ardeline_Buckle',
      ]) + {
        SetLRemove: 'Ardeline_Buckle',
        Ardeline_First_Buckle: 'Ardeline_FirstBuckle',
        Ardeline_All_Might: 'Ardeline_AllMighty',
      } + {
        ['Ardeline_Morvath_' + (if item.kind == 'Dueler' then 'Dualer' else item.kind)]:
          morvath(item, '_Buckle')
        for item in morvaths
      },
    },
    // Off after a reset, so that announcements still under way go unheard.
    children: [
      { name: 'Active_Sound_Library', children: ui.sounds(calls) + [ui.loop(name) for name in loops] },
    ],
  },

  ui.advice('Choose a form, then dock a Morvath buckle.'),
  ui.art('ui/glow', atSocket(260), ui.teal) + ui.hidden('Ardeline_Systems') + ui.fadeIn,
  ui.art('ardeline/wings', [142, 72, 500, 220]) + ui.hidden('Side_Fight_Buckle') + ui.popIn,
  ui.art('ardeline/body', [212, 64, 360, 240]),
  ui.art('ardeline/cover', atSocket(156)) + ui.named('Ardeline_Buckle')
  + { animator: { duration: 0.4, turn: [-60, 0], alpha: [0, 1] } },
  ui.named('Socket') + ui.script('HideObject', { targetObject: 'Socket' }) {
    children: [
      ui.hidden(morvath(item, '_Buckle')) + ui.slideIn(0, 110)
      + { rect: atSocket(148), children: pieces.namedBuckle(item) }
      for item in morvaths
    ],
  },
  ui.lamp(264, 182, ui.teal, ui.hidden('Data_Library')),
  ui.lamp(520, 182, ui.red, ui.hidden('Ardeline_Fight')),
  ui.flash('Strike_Flash', atSocket(250), ui.cream),
] + [formKey(i) for i in std.range(0, 4)] + [formMarker(i) for i in std.range(0, 4)] + [
  ui.key('Reset_Key',
         'Reset',
         [12, 322, 124, 92],
         act.play('ui_eject') + act.call('Ardeline', 'RemoveBuckleSet.SetRemover') + standDown
         + act.off('Buckle_Creation') + undock,
         ui.red),

  ui.panel([144, 316, 624, 98]) + ui.named('Rack')
  + ui.script('ArdelineHolderController', namesakes(
    ['Set_Remove'] + markers[:6] + [morvath(item, '_Holder') for item in morvaths[:6]]
  )) + { children: [holder(i) for i in std.range(0, 6)] },

  ui.vacancy('Take out', takeOutRect),
  ui.hidden('Set_Remove') {
    children: [
      ui.advice('Press Set to bring out a lever.'),
      ui.key('Take_Out_Key',
             'Take out',
             takeOutRect,
             act.play('ui_eject') + standDown + undock + act.off('Data_Library') + act.on('Ardeline_Buckle')),
    ],
  },

  ui.key('Set_Key',
         'Set',
         setRect,
         act.play('ui_latch') + wake
         + act.each(act.on, ['Ardeline_Fight', 'Ardeline_Systems', 'Fight_Library'])
         + act.off('Ardeline_Strike') + ardeline('Set_Impact'),
         ui.blue,
         21),
  ui.vacancy('Warning or creation lever', leverRect),
  ui.vacancy('Finisher', finishRect),
  ui.hidden('Fight_Library') {
    children: [
      ui.advice('Pull the lever, then press the finisher.'),
      lever('Warning_Lever', 'Warning lever', ui.red, 'Warning_Impact'),
      lever('Creation_Lever', 'Creation lever', ui.teal, 'Creation_Impact'),
      ui.key('Ardeline_Strike',
             'Finisher',
             finishRect,
             act.play('Strike_Charge') + ardeline('Finisher_Impact') + ui.flare('Strike_Flash'),
             ui.brass,
             21)
      + ui.script('Createfang') + ui.popIn { active: false },
      ui.sound('Strike_Charge'),
    ],
  },
  ui.hidden('Buckle_Select') {
    children: [
      ui.advice('Custom selection: take your pick from the rack.'),
      ui.sliced('ui/outline', [142, 314, 628, 102], ui.brass)
      + { animator: { duration: 1.6, alpha: [0, 1, 0.3, 1, 0.3, 1] } },
    ],
  },
])
