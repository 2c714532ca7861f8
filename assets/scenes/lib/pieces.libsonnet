// The faces of the pieces in the roster, as lists of objects.

local ui = import 'ui.libsonnet';

{
  // Fills the square `rect`.
  buckle(item, rect, emblemLift=0)::
    local size = rect[2];
    local emblem = ui.square(rect[0] + size / 2, rect[1] + size / 2 - emblemLift, size * 0.48);
    [
      ui.art('buckles/' + item.shape + '_rim', rect),
      ui.art('buckles/' + item.shape + '_enamel', rect, item.colour),
    ]
    + (if 'crest' in item then [ui.art('crests/' + item.crest, rect)] else [])
    + [ui.art('emblems/' + item.emblem, emblem, ui.cream)],

  // At full size, 148 square, with its name.
  namedBuckle(item)::
    local plate = [18, 100, 112, 24];
    $.buckle(item, [0, 0, 148, 148], emblemLift=14) + [
      ui.heading(item.label, plate, if std.length(item.label) > 11 then 13 else 16)
      + ui.sliced('ui/round', plate, ui.faded(ui.night, 0.88), 8),
    ],

  // 80 × 112 times the scale.
  card(item, scale)::
    local rect = [0, 0, 80 * scale, 112 * scale];
    [
      ui.art('laser/' + item.shape, rect),
      ui.art('laser/card_face', rect, item.colour),
      ui.art('emblems/' + item.emblem, ui.square(40 * scale, 40 * scale, 42 * scale), ui.cream),
      ui.heading(item.label, [2 * scale, 79 * scale, 76 * scale, 32 * scale], 14 * scale, ui.night),
    ],

  // 84 × 156 times the scale.
  controller(item, scale):: [
    ui.art('second_driver/controller', [0, 0, 84 * scale, 156 * scale], item.colour),
    ui.art('emblems/' + item.emblem, ui.square(42 * scale, 44 * scale, 44 * scale), ui.cream),
  ],
}
