// Instruments, tunes and voices, as lines of a recipe for make-clip. Everything is in A minor, so
// that calls and loops that overlap never clash.

local scale = [0, 2, 3, 5, 7, 8, 10];
local rate = 44100;
local samples(seconds) = std.floor(seconds * rate) + 's';

// A step of the scale as sox writes a pitch: in semitones from the A above middle C.
local pitch(degree) = '%' + (12 * std.floor(degree / 7) + scale[(degree + 70) % 7]);

// Sounds start and end on silence, so that they can be joined and looped without a click.
local hit(seconds, wave, volume, effects='') =
  local length = samples(seconds);
  local decay = samples(seconds * 0.85);
  std.join(' ', ['synth', length, wave, effects, 'fade t 130s', length, decay, 'vol', volume]);
local note(seconds, wave, degree, volume) = hit(seconds, wave + ' ' + pitch(degree), volume);
local rest(seconds) = 'synth ' + samples(seconds) + ' sine 100 vol 0';
local layer(stretch, sounds) = 'layer ' + stretch + ' ' + std.join(' : ', sounds) + '\n';

local drums(step) = {
  local within(seconds, wave, volume, effects='') =
    local length = std.min(seconds, step);
    local gap = std.floor(step * rate) - std.floor(length * rate);
    hit(length, wave, volume, effects) + ' pad 0 ' + gap + 's',
  k: within(0.16, 'sine 170/38', '0.8'),
  s: within(0.11, 'pinknoise', '0.55', 'highpass 500'),
  h: within(0.035, 'whitenoise', '0.12', 'highpass 5000'),
  '.': rest(step),
};

// A name always gives the same motif: a bar of melody, four chords to carry it through, a beat.
local motif(name) =
  local hash = std.md5(name);
  local pick(place, choices) = choices[std.parseHex(hash[2 * place:2 * place + 2]) % std.length(choices)];
  {
    // An eighth note, in 128ths of a second so that it is exact.
    step: pick(0, [22, 24, 26, 28, 30]) / 128,
    wave: pick(1, ['square', 'sawtooth', 'triangle', 'trapezium']),
    chords: pick(2, [[0, -2, 2, -1], [0, 3, -2, -1], [0, -1, -2, -1], [2, -1, 0, -2], [0, 2, 3, 4]]),
    rhythm: pick(3, [
      [1, 1, 2, 1, 1, 2],
      [2, 1, 1, 2, 2],
      [1, 2, 1, 1, 1, 2],
      [3, 1, 1, 1, 2],
      [1, 1, 1, 1, 1, 1, 2],
    ]),
    melody: [pick(4 + i, if i == 0 then [0, 4, 7] else [0, 2, 4, 4, 5, 7, 9]) for i in std.range(0, 6)],
    beat: pick(11, ['khshkksh', 'k.shkhsh', 'khskhksh', 'kkshk.ss']),
  };

local tune(theme, bars, beat=theme.beat) =
  // Locals are worked out once; fields would be for every note.
  local step = theme.step, wave = theme.wave, rhythm = theme.rhythm, melody = theme.melody;
  local chords = theme.chords[:bars];
  local kit = drums(step);
  local bar = [kit[drum] for drum in std.stringChars(beat)];
  local leadVolume = if wave == 'triangle' then '0.5' else '0.26';
  layer('tune', [
    note(step * rhythm[i], wave, chord + melody[i], leadVolume)
    for chord in chords
    for i in std.range(0, std.length(rhythm) - 1)
  ])
  + layer('tune', [
    note(step * 2, 'triangle', chord + leap, '0.5')
    for chord in chords
    for leap in [-14, -7, -10, -7]
  ])
  + layer('tune', std.repeat(bar, bars));

// Each note is a channel of its own until they are mixed down.
local closingChord(seconds, wave) =
  local notes = std.join(' ', [wave + ' ' + pitch(degree) for degree in [-14, 0, 2, 4, 7]]);
  layer('ending', ['channels 5 ' + hit(seconds, notes, '0.5', 'remix -')]);

// An eighth note of all that may sound together: the loops, and the calls of a finisher.
local sharedStep = 28 / 128;

// A finisher starts its calls together, so they take turns. In eighth notes:
local turns = { L: 6, R: 14, jingle: 22, end: 38 };

{
  note: note,
  rest: rest,

  left: 'rms -150',
  right: 'slt -100',
  host: 'awb -120',

  speak(voice, line):: 'speak ' + voice + ' ' + std.escapeStringBash(line) + '\n',

  // The line, then the theme's jingle until `seconds` are up.
  call(voice, line, theme, seconds)::
    local music = motif(theme);
    'seconds=' + seconds + '\n' + $.speak(voice, line) + tune(music, 4)
    + closingChord(std.min(0.6, seconds / 3), music.wave),

  // The line and a closing chord.
  shout(voice, line, ring=0.6):: $.speak(voice, line) + closingChord(ring, 'sawtooth'),

  // Holds a line back until this side's turn in a finisher, after the title.
  turn(side):: 'cue=' + turns[side] * sharedStep + '\n',

  // A soft pulse carries a victory call through the other side's turn. The two jingles then start
  // on one beat and one set of chords: a duet, or whole alone.
  victory(side, voice, line, theme)::
    local music = motif(theme) { step: sharedStep, chords: [-2, -1] };
    local pulse = note(sharedStep, 'triangle', { L: -7, R: -10 }[side], '0.5');
    'seconds=' + (turns.end * sharedStep + 0.6) + '\n' + $.turn(side) + $.speak(voice, line)
    + layer('bed', [rest(turns.L * sharedStep)] + std.repeat([pulse], turns.jingle - turns.L))
    + tune(music, 2) + closingChord(0.6, music.wave),

  // Two bars of the theme over a light beat.
  loop(theme):: tune(motif(theme) { step: sharedStep }, 2, 'k.h.k.hh'),

  // Layers of sounds, played once or to be looped.
  effect(layers):: std.join('', [layer('ending', sounds) for sounds in layers]),
  // Not sox's smooth sweep, "/": falling, it turns any wave but a sine into a flat line.
  sweep(seconds, wave, from, to):: hit(seconds, wave + ' ' + from + '-' + to, '0.5'),
  click(seconds, cutoff):: hit(seconds, 'whitenoise', '0.5', 'lowpass ' + cutoff),
}
