// Everything that fits a slot of the belt, one line each. The scenes draw from it and the sounds
// sing from it.

local hex(text) = [std.parseHex(text[i:i + 2]) / 255 for i in [0, 2, 4]] + [1];

// `seconds` is how long the announcer waits after the kind's call, which its jingle fills.
local item(shape, kind, label, colour, emblem, seconds) = {
  shape: shape,
  kind: kind,
  label: label,
  colour: hex(colour),
  emblem: emblem,
  seconds: seconds,
};
local main(kind, colour, emblem, seconds, label=kind) =
  item('main', kind, label, colour, emblem, seconds);
local legend(kind, colour, emblem, crest, seconds) =
  item('legend', kind, kind, colour, emblem, seconds) { crest: crest };
local special(kind, colour, emblem, seconds, label=kind) =
  item('special', kind, label, colour, emblem, seconds);

{
  hex: hex,

  main: [
    main('Magnum', '3f7fe0', 'bullseye', 6.5),
    main('Boost', '17b890', 'chevrons', 8),
    main('Zombie', '7c9a2e', 'skull', 6),
    main('Hammer', 'c9772b', 'hammer', 4.1),
    main('Arrow', 'd8456b', 'arrow', 6),
    main('Water', '1ea7e8', 'drop', 4.8),
    main('Shied', 'c9a227', 'shield', 4.3, label='Shield'),
    main('Ninja', '5b4bc4', 'throwing_star', 4),
    main('Chain', '6f8199', 'chain', 5.8),
    main('Claw', 'b8352f', 'claw', 4.1),
    main('Drill', 'e0901b', 'drill', 5.2),
    main('Propeller', '2fb5b0', 'propeller', 4.1),
    main('Monster', 'a43fc9', 'monster', 5.7),
    main('Beat', 'ee5a9e', 'notes', 4.4),
    // Jet is followed at once by the other slot's call, so its slot calls are a bare word.
    main('Jet', '4a63d8', 'plane', 4) { slotSeconds: 0.8 },
    main('Fantasy', 'b76ee8', 'wand', 5.4),
    main('Bazooka', '4f8f45', 'rocket', 5),
    main('Bomber', '565d7a', 'bomb', 4.6),
    main('Dagger', '2c8c99', 'dagger', 3.5),
    main('Fire', 'f0562a', 'flame', 2.7),
    main('Knuckle', 'a8563a', 'fist', 3.5),
    main('Mechanical_Arm', 'b39b1e', 'robot_arm', 4.1, label='Mechanical Arm'),
    main('Scissors', 'e86f6f', 'scissors', 3.4),
    main('Spear', '2766a8', 'trident', 3.8),
    main('Special', 'd13fb5', 'gem', 3.8),
    main('Merry_Christmas', '1f9d55', 'snowflake', 4.3, label='Merry Christmas'),
  ],

  legends: [
    legend('Vashune', 'd23c3c', 'crown', 'rays', 4),
    legend('Pellorin', '2f8fd8', 'star', 'rays', 3.6),
    legend('Brevask', '6a4fd0', 'moon', 'rays', 10.5),
    legend('Trabin', 'd9822b', 'tower', 'rays', 8.8),
    legend('Emmerod', '18a56b', 'anchor', 'rays', 14.3),
    legend('Ithren', 'c94fa5', 'key', 'rays', 4.7),
    legend('Corvane', '4c5878', 'eye', 'rays', 3.8),
    legend('Masteln', '86a22a', 'pine', 'rays', 3.4),
    legend('Tessarin', '1aa6a6', 'tower', 'halves', 3.5),
    legend('Nevrin', 'e0664f', 'anchor', 'halves', 3.4),
    legend('Wyndrel', '5fae4a', 'key', 'halves', 6.6),
    legend('Esperol', '9a55dd', 'eye', 'halves', 6.3),
    legend('Grunvik', '9c6a3c', 'pine', 'halves', 5),
    legend('Lumbray', '3d63d9', 'crown', 'halves', 4.5),
    legend('Sarnoth', 'b02c55', 'star', 'halves', 4.5),
    legend('Zandrik', 'd0a21c', 'moon', 'halves', 6.4),
    legend('Ruthane', 'e04f86', 'moon', 'quarters', 7.3),
    legend('Ombrisk', '474080', 'tower', 'quarters', 5.6) { leftSeconds: 7.3 },
    legend('Harnell', 'bd9230', 'anchor', 'quarters', 6.4),
    legend('Velloc', '24a0e0', 'key', 'quarters', 7.4),
    legend('Quenmar', 'e8602c', 'eye', 'quarters', 8.9),
    legend('Thalric', '2b7f8f', 'pine', 'quarters', 11.5),
    legend('Burrowan', '6d8a35', 'crown', 'quarters', 9.3),
    legend('Istavel', '8a6be8', 'star', 'quarters', 11.3),
    legend('Ferrun', 'a84a2a', 'key', 'pearls', 10),
    legend('Calvish', '2bb58a', 'eye', 'pearls', 10.7),
    legend('Dormith', '5a6fb5', 'pine', 'pearls', 17.3),
    legend('Anselk', 'a135a8', 'crown', 'pearls', 14.2),
    legend('Gelbrin', 'e39a2b', 'star', 'pearls', 12.3),
    legend('Tolwick', '2f8a4a', 'moon', 'pearls', 14),
    legend('Yarrel', 'd94a62', 'tower', 'pearls', 11.2),
    legend('Ostrave', '1f6fb0', 'anchor', 'pearls', 7.6),
  ],

  wrendal: special('Wrendal', '2fa58a', 'feather', 5),
  virez: special('RarudAD2', '3d7be0', 'badge', 8.3, label='Virez Ivir ID'),
  rarud3: special('RarudAD_III', 'd9822b', 'three_bars', 5.5, label='Rarud AD III'),
  dedev: special('RarudAD_IX', '8a4fd8', 'right_half', 7, label='Dedev Urar AD'),
  laser: special('Laser', 'e0457b', 'prism', 5),
  superBuckle: special('Super_Buckle', 'e0492f', 'burst', 4, label='Super Buckle'),
  hyper: special('Hyper', '19a9d8', 'bolt', 3),

  fevers: [
    special('Golden_Fever', 'd9a514', 'coin', 3, label='Golden Fever'),
    special('Magnum_Fever', '5a9bf0', 'bullseye', 3, label='Magnum Fever'),
    special('Zombie_Fever', '93b030', 'skull', 3, label='Zombie Fever'),
    special('Ninja_Fever', '7a68e8', 'throwing_star', 3, label='Ninja Fever'),
    special('Monster_Fever', 'c055e0', 'monster', 3, label='Monster Fever'),
    special('Beat_Fever', 'f573b0', 'notes', 3, label='Beat Fever'),
  ],

  // These have victory calls and standby loops.
  fighters: $.main + $.legends,
  // These have a left and a right call.
  paired: $.fighters + [$.virez, $.rarud3],
  // These have a one-side call.
  solo: $.paired + [$.wrendal, $.dedev],
  // These have a call for meeting the super buckle.
  supers: $.main[:16],
  // These have a call for meeting Boost, under the announcer's name for it.
  combos: [
    buckle {
      call: if buckle.kind == 'Magnum' then 'BoostAndMagnum_On' else buckle.kind + 'AndBoost_On',
    }
    for buckle in $.main + [$.laser]
    if std.member(['Magnum', 'Zombie', 'Ninja', 'Monster', 'Beat', 'Fantasy', 'Laser'], buckle.kind)
  ],

  opposite(side):: if side == 'L' then 'R' else 'L',

  // Jet alone has a standby loop for each slot.
  standbyLoop(buckle, side):: if buckle.kind == 'Jet' then side + '_Jet_S' else buckle.kind + '_S',

  // The other toys' pieces.
  morvaths: [
    legend('Sword', '3f7fe0', 'sword', 'rays', 3),
    legend('Hammer', 'd9822b', 'hammer', 'rays', 3),
    legend('Blaster', 'd8453f', 'burst', 'rays', 3),
    legend('Shooter', '18a56b', 'bullseye', 'rays', 3),
    legend('Dueler', 'c94fa5', 'crossed_blades', 'rays', 3),
    legend('Breaker', '6a4fd0', 'axe', 'rays', 3),
    legend('Arms', '6f8199', 'fist', 'rays', 3),
  ],
  cards: [
    item('card', 'Parvel', 'Parvel', '2f9be0', 'wave', 3),
    item('card', 'Quillith', 'Quillith', '25ad74', 'feather', 3),
    item('card', 'Damsort', 'Damsort', 'ea6a35', 'flame', 3),
    item('card', 'Lorrib', 'Lorrib', 'a565e8', 'moon', 3),
    item('premium_card', 'Premium_Quillith', 'Premium Quillith', '12805a', 'feather', 7),
    item('premium_card', 'Premium_Damsort', 'Premium Damsort', 'bd3a22', 'flame', 7),
  ],
  controllers: [
    item('controller', 'Nimbrel', 'Nimbrel', '39b4ee', 'cloud', 3),
    item('controller', 'Ustrenn', 'Ustrenn', 'f2913a', 'gear', 3),
    item('controller', 'Ustrenn2', 'Ustrenn II', 'e857a0', 'bolt', 3),
  ],
}
