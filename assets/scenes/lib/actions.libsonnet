// Actions come as lists, so that they add up: `on('Lamp') + play('Click')`.
{
  on(name):: [{ on: name }],
  off(name):: [{ off: name }],
  play(name):: [{ play: name }],
  stop(name):: [{ stop: name }],
  call(name, handler):: [{ call: handler, of: name }],
  callWith(name, handler, text):: [{ call: handler, of: name, with: text }],

  // Starts the object's animation over, and cuts the sounds under it.
  restart(name):: $.off(name) + $.on(name),
  each(action, names):: std.flatMap(action, names),
}
