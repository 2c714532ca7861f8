// What each item does in one slot: the marker that it is, and what else happens when it is put in,
// set and ejected.

local act = import '../lib/actions.libsonnet';
local ui = import '../lib/ui.libsonnet';
local gadgets = import 'gadgets.libsonnet';
local roster = import 'roster.libsonnet';
local rules = import 'rules.libsonnet';

function(side)
  local plain(item) = item {
    marker: side + '_' + item.kind,
    // The object that is switched to put it in.
    object: self.marker,
    // What else its actions need in the scene.
    objects: [],
    onInsert: [],
    onSet: [],
    onEject: [],
  };
  // Both slots share a kind's sound, so an eject leaves it to a twin that is set.
  local sounding(item, sound) = plain(item) {
    local twin = roster.opposite(side) + '_' + item.kind,
    local hush = rules.swapUnless(self.marker, twin + '_Set', sound, 'ui_eject'),
    objects: [ui.hidden(self.marker + '_Set'), hush.object],
    onSet: act.play(sound) + act.on(self.marker + '_Set'),
    onEject: hush.apply + act.off(self.marker + '_Set'),
  };
  local fighter(item) =
    local loop = roster.standbyLoop(item, side);
    if loop == roster.standbyLoop(item, roster.opposite(side)) then sounding(item, loop)
    else plain(item) { onSet: act.play(loop), onEject: act.stop(loop) };

  // For the items that the levers do not simply call out.
  local notes = {
    Super_Buckle: 'Pull Dual call with a buckle from Magnum to Fantasy opposite.',
    Hyper: 'Press Finisher with any legend or main buckle but Special opposite.',
    Wrendal: 'Wrendal answers only to Solo call, with the other slot empty.',
    RarudAD_III: 'Solo call with Dedev opposite drains it. Tap it to recharge.',
    RarudAD_IX: 'Put in both halves, unset, to revolve. Solo calls the right half.',
    Fever: 'Fever buckles ignore the levers. Tap one to hear it.',
  };
  local noted(note) = { onInsert+: act.on(side + '_' + note + '_Note') };

  // The one-side call of Dedev's right half switches the left one's marker off. Its shell stays in
  // the slot, drained, until it is set again or ejected.
  local rarud3 = plain(roster.rarud3) + if side == 'R' then {} else noted('RarudAD_III') {
    object: 'L_RarudAD_III_Shell',
    onInsert+: act.on(self.marker),
    onSet: act.on(self.marker),
  };

  {
    notes: { [side + '_' + note + '_Note']: notes[note] for note in std.objectFields(notes) },
    main: std.map(fighter, roster.main),
    legends: std.map(fighter, roster.legends),
    fevers: [sounding(item, item.kind + '_Set') + noted('Fever') for item in roster.fevers],
    specials: [
      plain(roster.superBuckle) + noted('Super_Buckle'),
      plain(roster.hyper) + noted('Hyper'),
      plain(roster.wrendal) + noted('Wrendal'),
      plain(roster.laser) + gadgets.laser(side),
      plain(roster.virez) + gadgets.virez(side),
      rarud3,
      plain(roster.dedev) + gadgets.dedevHalf(side) + noted('RarudAD_IX'),
    ] + self.fevers,
    all: self.main + self.legends + self.specials,
  }
