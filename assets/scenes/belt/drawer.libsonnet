// The drawer from which one slot is filled: three pages of buckles and two games of chance.

local act = import '../lib/actions.libsonnet';
local pieces = import '../lib/pieces.libsonnet';
local ui = import '../lib/ui.libsonnet';
local itemsOf = import 'items.libsonnet';
local slotOf = import 'slot.libsonnet';

function(side)
  local items = itemsOf(side);
  local slot = slotOf(side);
  local own(name) = side + '_' + name;
  local close = act.call(own('Drawer'), 'HideAndShowUI.HideUI');

  local pages = [
    { title: 'Main', items: items.main, columns: 7, rows: 4 },
    { title: 'Legends', items: items.legends, columns: 8, rows: 4 },
    { title: 'Specials', items: items.specials, columns: 7, rows: 2 },
  ];
  local pageName(page) = own(page.title + '_Page');
  local tabRect(index) = [132 + index * 112, 8, 106, 48];

  local cell(page, index) =
    local item = page.items[index];
    local width = 882 / page.columns - 6;
    local height = 352 / page.rows - 6;
    local size = std.min(height - 28, width - 14);
    local top = (height - size - 22) / 2;
    local rect = [
      12 + index % page.columns * (width + 6),
      64 + std.floor(index / page.columns) * (height + 6),
      width,
      height,
    ];
    ui.sliced('ui/key', rect, ui.navy) + ui.pressable(item.marker + '_Pick', close + slot.insert(item)) {
      children: pieces.buckle(item, [(width - size) / 2, top + 1, size, size])
                + [ui.heading(item.label, [0, top + size, width, 20], 14)],
    };

  local tab(index) =
    local page = pages[index];
    ui.key(own(page.title + '_Tab'),
           page.title,
           tabRect(index),
           ui.tap + act.call(pageName(page), 'ShowAndHideList.ListImpact'));

  local sheet(index) =
    local page = pages[index];
    ui.script('ShowAndHideList', {
      List_Show: [pageName(page)],
      List_Hide: [pageName(other) for other in pages if other.title != page.title],
    }) {
      name: pageName(page),
      active: index == 0,
      children: [
        ui.keyFace(page.title, tabRect(index), ui.brass),
      ] + [cell(page, i) for i in std.range(0, std.length(page.items) - 1)],
    };

  ui.hidden(own('Drawer')) + ui.solid + ui.script('HideAndShowUI') {
    rect: ui.canvas,
    image: { colour: ui.night },
    children: [
      ui.heading(if side == 'L' then 'Left slot' else 'Right slot', [16, 8, 112, 48], 22, ui.brass, 'left'),
      ui.iconKey(own('Random_Key'),
                 'icons/dice',
                 'Random',
                 [556, 8, 120, 48],
                 close + slot.insertRandom,
                 ui.violet),
      ui.iconKey(own('Fever_Key'),
                 'emblems/coin',
                 'Fever draw',
                 [682, 8, 140, 48],
                 close + slot.drawFever,
                 ui.violet),
      ui.iconKey(own('Close_Key'), 'icons/close', '', [836, 8, 52, 48], ui.tap + close),
    ] + [tab(i) for i in [0, 1, 2]] + [sheet(i) for i in [0, 1, 2]],
  }
