// One slot of the belt. It only ever takes an item while it is empty: filling it switches the way
// to the drawer off, and each item brings its own keys, which know what there is to stop.

local act = import '../lib/actions.libsonnet';
local pieces = import '../lib/pieces.libsonnet';
local ui = import '../lib/ui.libsonnet';
local gadgets = import 'gadgets.libsonnet';
local itemsOf = import 'items.libsonnet';

function(side)
  local left = side == 'L';
  local items = itemsOf(side);
  local own(name) = side + '_' + name;

  // In the belt's units.
  local x = if left then 208 else 592;
  local socket = ui.square(x, 110, 148);
  local keysX = if left then 16 else 700;

  local openDrawer = act.call(own('Drawer'), 'HideAndShowUI.ShowUI');
  local filled =
    act.off(own('Empty')) + act.off(own('Notice')) + act.call(own('Slot'), 'ShowList.Show_Impact')
    + gadgets.afterChange(side);
  local emptied =
    act.call(own('Items'), 'HideObject.Hide_Impact')
    + act.call(own('Slot'), 'ShowAndHideBuckleList.ListImpact')
    + gadgets.afterChange(side);

  local face(item) =
    if item.object == item.marker then pieces.namedBuckle(item)
    else pieces.namedBuckle(item { label: 'Drained', colour: ui.navy })
         + [{ name: item.marker, children: pieces.namedBuckle(item) }];

  local seated(item) =
    local eject = act.play('ui_eject') + emptied + item.onEject;
    local set = act.play('ui_latch') + item.onSet + act.restart('Set_' + side)
                + act.on(own('Set_Advice'));
    ui.hidden(item.object) {
      children: [
        ui.pressable(item.marker + '_Face', set) + ui.longPress(eject)
        + ui.slideIn(if left then -110 else 110, 0) + { rect: socket, children: face(item) },
        ui.key(item.marker + '_Swap', 'Swap', [keysX, 52, 84, 56], eject + openDrawer),
        ui.key(item.marker + '_Eject', 'Eject', [keysX, 112, 84, 56], eject),
      ] + item.objects,
    };

  // Spins for the 3 seconds of a fever draw.
  local reel = ui.hidden(own('Reel')) + ui.script('DestroyObj') {
    rect: socket,
    children: [
      {
        children: pieces.buckle(items.fevers[i], ui.inside(socket)),
        animator: {
          duration: 0.6,
          loop: true,
          alpha: [if step % 6 == i then 1 else 0 for step in std.range(0, 6)],
        },
      }
      for i in std.range(0, 5)
    ],
  };

  local advice(title, text) = ui.panel([0, 0, 194, 112]) {
    children: [
      ui.heading((if left then 'Left' else 'Right') + title, [0, 14, 194, 26], 18, ui.brass),
      ui.label(text, [14, 40, 166, 60], 15, ui.dim),
    ],
  };

  {
    insert(item):: act.play('ui_insert') + act.on(item.object) + filled + item.onInsert,
    insertRandom: act.play('ui_insert') + act.call(own('Items'), 'RandomList.RandomImpact') + filled,
    // The pick, the markers and the end of the reel all fall due in the same frame.
    drawFever:
      act.play('Fever_Draw') + act.call(own('Items'), 'RandomSlot.SlotRandom')
      + act.call(own('Reel'), 'DestroyObj.ActivateMe') + act.call(own('Reel'), 'DestroyObj.Des_obj')
      + act.off(own('Empty')) + act.on(own('Fever_Note')) + act.call(own('Notice'), 'DestroyObj.Des_obj')
      + act.each(function(name) act.call(name, 'CreateObj.Cre_obj_3'), [own('Buckle'), 'Data_' + side]),

    object: {
      name: own('Slot'),
      scripts: {
        ShowList: { List_Show: [own('Buckle'), own('Advice'), 'Data_' + side] },
        ShowAndHideBuckleList: {
          List_Show: [own('Empty'), own('Notice'), 'One_Side_On_Library', 'GVicObj'],
          List_Hide: [own('Buckle'), own('Advice'), own('Set_Advice'), 'Data_' + side, 'Set_' + side]
                     + std.objectFields(items.notes),
        },
      },
      children: [
        ui.pressable(own('Empty'), ui.tap + openDrawer) {
          rect: socket,
          children: [
            ui.art('icons/plus', ui.square(74, 60, 44), ui.teal),
            ui.heading('Choose', [0, 90, 148, 26], 19, ui.teal),
          ],
        },
        reel,
        {
          name: own('Items'),
          scripts: {
            HideObject: { targetObject: own('Items') },
            RandomList: { ListRandom: [item.object for item in items.main + items.legends] },
            RandomSlot: { ['object' + (i + 1)]: items.fevers[i].object for i in std.range(0, 5) },
          },
          children: std.map(seated, items.all),
        },
        ui.art('belt/clamps', ui.square(x, 110, 176)) + ui.hidden('Set_' + side) {
          animator: { duration: 0.18, scale: [1.2, 1], alpha: [0, 1] },
        },
        ui.lamp(if left then 312 else 488,
                110,
                ui.teal,
                ui.hidden(own('Buckle')) + ui.script('CreateObj')),
      ],
    },

    card: {
      rect: [if left then 12 else 694, 302, 194, 112],
      children: [
        advice(' slot', 'Empty. Tap it to choose a buckle.'),
        advice(' slot', 'Tap the buckle to set it. Hold it to eject.') + ui.hidden(own('Advice')),
        advice(' slot is set', 'Solo call is for one buckle, Dual call and Finisher for two.')
        + ui.hidden(own('Set_Advice')),
      ] + [advice(' slot', items.notes[name]) + ui.hidden(name) for name in std.objectFields(items.notes)],
    },
  }
