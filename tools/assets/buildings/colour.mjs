// Colours are `[red, green, blue, alpha]`, each from 0 to 1.

const SUNLIGHT = [1, 0.995, 0.95];
const SHADE_TINT = [0.94, 0.915, 0.925];
const PAPER = [1, 0.99, 0.965];
const SMUDGE = [0.9, 0.86, 0.81];

export function fromHex(text) {
  return [...[1, 3, 5].map((at) => parseInt(text.slice(at, at + 2), 16) / 255), 1];
}

export function toHex(colour) {
  const byte = (value) => Math.round(value * 255).toString(16).padStart(2, '0');
  return `#${colour.slice(0, 3).map(byte).join('')}`;
}

export function withAlpha(colour, alpha) {
  return [...colour.slice(0, 3), alpha];
}

/** Lighter towards sunlight for positive steps; darker, richer and warmer for negative ones. */
export function tone(colour, steps) {
  const gain = Math.min(1.05 ** steps, 1 / Math.max(...colour.slice(0, 3)));
  const lighter = (value, i) => SUNLIGHT[i] + (value * gain - SUNLIGHT[i]) * 0.78 ** steps;
  const darker = (value, i) => value ** (1 - 0.17 * steps) * SHADE_TINT[i] ** -steps;
  return [...colour.slice(0, 3).map(steps > 0 ? lighter : darker), colour[3]];
}

/** What is left of a colour in a sketch: paper, a little smudged where the colour is dark. */
export function pale([red, green, blue, alpha]) {
  const darkness = 1 - (0.3 * red + 0.59 * green + 0.11 * blue);
  return [...PAPER.map((value, channel) => value + (SMUDGE[channel] - value) * darkness), alpha];
}

/** Reads a name or `#rrggbb`, then a `+` or `-` per tone step, then an optional `/alpha`. */
export function readColour(text, named) {
  const [, name, steps, alpha] = /^(#[0-9a-f]{6}|[a-z]+)(\+*|-*)(?:\/([\d.]+))?$/i.exec(text) ?? [];
  const base = name?.startsWith('#') ? fromHex(name) : named[name];
  if (!base) throw new Error(`unknown colour "${text}"`);
  const colour = tone(base, steps.startsWith('+') ? steps.length : -steps.length);
  return alpha === undefined ? colour : withAlpha(colour, Number(alpha));
}
