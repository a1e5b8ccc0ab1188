// Turns an item of a building source into plain SVG: resolves its colours, lays out its copies and
// adds the outlines and shading that all the pictures share. docs/assets.md lists the notation.
import { fromHex, pale, readColour, toHex, tone, withAlpha } from './colour.mjs';
import { numbers, tag, words } from './markup.mjs';

const GEOMETRY = ['d', 'x', 'y', 'width', 'height', 'rx', 'ry', 'cx', 'cy', 'r', 'fill-rule'];
const SHAPES = ['path', 'rect', 'circle', 'ellipse'];
const OUTLINE_WIDTH = 2;
const PENCIL = fromHex('#a8978a');
const FAINT_PENCIL = fromHex('#d9cdc0');
const SHADOW = fromHex('#4a1f3d');
const SKETCHED_SHADOW = withAlpha(SHADOW, 0.1);
const WHITE = fromHex('#ffffff');

/** Looks that lay light or shade over what is beneath, with their default colours. */
const VEILS = {
  shadow: withAlpha(SHADOW, 0.4),
  shade: withAlpha(SHADOW, 0.15),
  shine: withAlpha(WHITE, 0.5),
  glow: withAlpha(fromHex('#fff0a8'), 0.75),
};
const LOOKS = ['solid', 'flat', 'soft', 'round', 'ball', 'rod', ...Object.keys(VEILS)];
const GROUP_EFFECTS = ['cast', 'inlay'];

/** The copies that `data-at`, `data-repeat` or `data-fan` ask for. `turn` picks from a fill list. */
function copiesOf(attributes) {
  if (attributes['data-at']) {
    return attributes['data-at'].split(';').map((place, turn) => {
      const [x, y, size = 1, angle = 0] = numbers(place);
      const scale = Math.abs(size);
      return { transform: `translate(${x} ${y}) rotate(${angle}) scale(${size} ${scale})`, scale, turn };
    });
  }
  if (attributes['data-repeat']) {
    let steps = [{ x: 0, y: 0, turn: 0 }];
    for (const run of attributes['data-repeat'].split(';')) {
      const [count, dx, dy] = numbers(run);
      steps = steps.flatMap(({ x, y, turn }) =>
        Array.from({ length: count }, (_, i) => ({ x: x + i * dx, y: y + i * dy, turn: turn + i })),
      );
    }
    return steps.map(({ x, y, turn }) => ({ transform: `translate(${x} ${y})`, turn }));
  }
  if (attributes['data-fan']) {
    const [eachSide, slope, horizon] = numbers(attributes['data-fan']);
    return Array.from({ length: 2 * eachSide + 1 }, (_, turn) => {
      const shear = (turn - eachSide) * slope;
      return { transform: `matrix(1 0 ${shear.toFixed(4)} 1 ${(-shear * horizon).toFixed(2)} 0)`, turn };
    });
  }
  return [{ turn: 0 }];
}

function paintAs(property, colour) {
  return { [property]: toHex(colour), [`${property}-opacity`]: colour[3] < 1 ? colour[3] : undefined };
}

function flood(colour) {
  return tag('feFlood', { 'flood-color': toHex(colour), 'flood-opacity': colour[3] });
}

class Painter {
  #definitions = new Map();

  constructor({ symbols, colours, sketch }) {
    Object.assign(this, { symbols, colours, sketch });
  }

  paint(item) {
    const body = this.#element(item, { look: 'solid', scale: 1 });
    const definitions = [...this.#definitions.values()].map(({ text }) => text).join('');
    const joins = { 'stroke-linejoin': 'round', 'stroke-linecap': 'round' };
    return tag('defs', {}, definitions) + tag('g', joins, body);
  }

  #define(name, attributes, content) {
    const key = tag(name, attributes, content);
    if (!this.#definitions.has(key)) {
      const id = `paint${this.#definitions.size}`;
      this.#definitions.set(key, { id, text: tag(name, { id, ...attributes }, content) });
    }
    return `url(#${this.#definitions.get(key).id})`;
  }

  #gradient(kind, attributes, colours, offsets = colours.map((_, i) => i / (colours.length - 1))) {
    const stop = (colour, i) =>
      tag('stop', { offset: offsets[i], 'stop-color': toHex(colour), 'stop-opacity': colour[3] });
    return this.#define(`${kind}Gradient`, attributes, colours.map(stop).join(''));
  }

  /** `margin` is how far the effect may reach beyond the shape, as a share of its size. */
  #filter(margin, primitives) {
    const region = { x: -margin, y: -margin, width: 1 + 2 * margin, height: 1 + 2 * margin };
    return this.#define('filter', { ...region, 'color-interpolation-filters': 'sRGB' }, primitives);
  }

  #element(node, inherited) {
    const { attributes } = node;
    const classes = words(attributes.class);
    const unknown = classes.find((name) => !LOOKS.includes(name) && !GROUP_EFFECTS.includes(name));
    if (unknown) throw new Error(`unknown class "${unknown}"`);
    const ownLook = classes.find((name) => LOOKS.includes(name));
    const named = { ...this.colours, same: inherited.fill?.[0] };
    const choose = (list, turn) => {
      const choices = list.split(',');
      return words(choices[turn % choices.length]).map((text) => readColour(text, named));
    };

    const copies = copiesOf(attributes).map(({ transform, scale = 1, turn }) => {
      const style = { ...inherited, look: ownLook ?? inherited.look, scale: inherited.scale * scale };
      if (ownLook in VEILS) style.fill = style.stroke = [VEILS[ownLook]];
      if (attributes.fill) style.fill = choose(attributes.fill, turn);
      if (attributes.stroke) style.stroke = choose(attributes.stroke, turn);
      const content = this.#content(node, style, classes);
      return transform ? tag('g', { transform }, content) : content;
    });
    const { transform, opacity } = attributes;
    const filter = classes.includes('cast') ? this.#castShadow(inherited.scale) : undefined;
    const all = copies.join('');
    return transform || opacity || filter ? tag('g', { transform, opacity, filter }, all) : all;
  }

  #content(node, style, classes) {
    const { name, attributes, children } = node;
    const draw = (nodes, childStyle) => nodes.map((child) => this.#element(child, childStyle)).join('');
    if (name === 'use') {
      const symbol = this.symbols.get(attributes.href?.slice(1));
      if (!symbol) throw new Error(`nothing to use under "${attributes.href}"`);
      return this.#element(symbol, style);
    }
    if (name === 'image') return this.#icon(attributes, style);
    if (name === 'g' && classes.includes('inlay')) {
      return this.#shape(children[0], style, draw(children.slice(1), { ...style, look: 'flat' }));
    }
    if (name === 'g') return draw(children, style);
    if (!SHAPES.includes(name)) throw new Error(`<${name}> is not supported`);
    return this.#shape(node, style);
  }

  #shape({ name, attributes }, style, inlay = '') {
    const geometry = Object.fromEntries(GEOMETRY.map((key) => [key, attributes[key]]));
    const shape = (paint) => tag(name, { ...geometry, ...paint });
    if (this.sketch && style.look in VEILS && style.look !== 'shadow') return '';
    if (attributes['stroke-width']) return this.#line(shape, attributes, style);
    if (!style.fill) throw new Error(`a <${name}> has no fill`);
    if (style.look in VEILS) return this.#veil(shape, name, style);

    const clipped = inlay && tag('g', { 'clip-path': this.#define('clipPath', {}, shape({})) }, inlay);
    const [colour] = style.fill;
    const flat = style.look === 'flat';
    const outline = (ink, width = OUTLINE_WIDTH) =>
      shape({ fill: 'none', stroke: toHex(ink), 'stroke-width': (width / style.scale).toFixed(2) });
    if (this.sketch) {
      const edge = flat ? outline(FAINT_PENCIL, 1.2) : outline(PENCIL);
      return shape(paintAs('fill', pale(style.fill.at(-1)))) + clipped + edge;
    }
    if (flat) return shape(this.#fill(style.fill)) + clipped;

    const lit = style.fill.length > 1 ? style.fill : [tone(colour, 0.55), tone(colour, -0.4)];
    let body = shape(this.#fill(lit)) + clipped;
    if (style.look === 'soft') body = tag('g', { filter: this.#padding(colour, style.scale) }, body);
    if (style.look === 'round' || style.look === 'ball') {
      body += shape({ fill: this.#curvature(colour, style.look) });
    }
    return body + outline(tone(colour, -3));
  }

  #fill(colours) {
    if (colours.length === 1) return paintAs('fill', colours[0]);
    return { fill: this.#gradient('linear', { x2: 0, y2: 1 }, colours) };
  }

  #line(shape, attributes, { look, stroke, scale }) {
    if (!stroke) throw new Error('a line has no stroke');
    const [colour] = stroke;
    const width = Number(attributes['stroke-width']);
    const line = (ink, thickness, more) =>
      shape({
        fill: 'none',
        ...paintAs('stroke', ink),
        'stroke-width': thickness.toFixed(2),
        'stroke-dasharray': attributes['stroke-dasharray'],
        ...more,
      });
    if (look !== 'rod') {
      if (!this.sketch) return line(colour, width);
      return width > 4 ? line(tone(pale(colour), -0.4), width) : line(tone(FAINT_PENCIL, -1), width * 0.7);
    }
    const outlined = width + (2 * OUTLINE_WIDTH) / scale;
    if (this.sketch) return line(PENCIL, outlined) + line(pale(colour), width);
    const towardsLight = { transform: `translate(${-width / 6} ${-width / 6})` };
    return line(tone(colour, -3), outlined) + line(colour, width) + line(tone(colour, 1.4), width / 3, towardsLight);
  }

  #veil(shape, name, { look, fill, scale }) {
    if (look === 'shade' || look === 'shine') return shape(this.#fill(fill));
    const colour = this.sketch ? SKETCHED_SHADOW : fill[0];
    if (name === 'ellipse' || name === 'circle') {
      const stops = [1, look === 'shadow' ? 0.8 : 0.35, 0].map((share) => withAlpha(colour, colour[3] * share));
      return shape({ fill: this.#gradient('radial', {}, stops, [0, 0.55, 1]) });
    }
    const blur = tag('feGaussianBlur', { stdDeviation: 6 / scale });
    return shape({ ...paintAs('fill', colour), filter: this.#filter(0.4, blur) });
  }

  /** The light and shade of an upright cylinder (`round`) or of a sphere (`ball`). */
  #curvature(colour, look) {
    const light = (alpha) => withAlpha(tone(colour, 4), alpha);
    const dark = (alpha) => withAlpha(tone(colour, -3), alpha);
    if (look === 'ball') {
      const lamp = { cx: 0.36, cy: 0.3, r: 0.78 };
      return this.#gradient('radial', lamp, [light(0.75), light(0), dark(0), dark(0.55)], [0, 0.45, 0.5, 1]);
    }
    const stops = [dark(0.2), light(0.55), light(0), dark(0), dark(0.5)];
    return this.#gradient('linear', {}, stops, [0, 0.22, 0.5, 0.55, 1]);
  }

  /** Upholsters a shape: a lit rim at the top left and a shaded one at the bottom right. */
  #padding(colour, scale) {
    const rim = (ink, dx, dy, blur, onto, result) =>
      tag('feOffset', { in: 'SourceAlpha', dx: dx / scale, dy: dy / scale }) +
      tag('feGaussianBlur', { stdDeviation: blur / scale, result: 'moved' }) +
      flood(ink) +
      tag('feComposite', { in2: 'moved', operator: 'out' }) +
      tag('feComposite', { in2: onto, operator: 'atop', result });
    const shaded = rim(withAlpha(tone(colour, -2.6), 0.62), -5, -9, 5, 'SourceGraphic', 'shaded');
    return this.#filter(0.1, shaded + rim(withAlpha(tone(colour, 4), 0.7), 3, 6, 3, 'shaded'));
  }

  #castShadow(scale) {
    return this.#filter(
      0.35,
      tag('feOffset', { in: 'SourceAlpha', dx: 4 / scale, dy: 7 / scale }) +
        tag('feGaussianBlur', { stdDeviation: 3.5 / scale, result: 'moved' }) +
        flood(this.sketch ? SKETCHED_SHADOW : withAlpha(SHADOW, 0.28)) +
        tag('feComposite', { in2: 'moved', operator: 'in' }) +
        tag('feComposite', { in: 'SourceGraphic' }),
    );
  }

  /** A pack icon, 100 units wide around the origin, outlined to sit among the drawn shapes. */
  #icon({ href }, { scale }) {
    const toPaper = '.1 .2 .04 0 .68  .11 .21 .04 0 .645  .12 .23 .04 0 .59  0 0 0 1 0';
    const filter = this.#filter(
      0.1,
      tag('feColorMatrix', { values: this.sketch ? toPaper : undefined, result: 'icon' }) +
        tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: 1.1 / scale }) +
        tag('feComponentTransfer', { result: 'grown' }, tag('feFuncA', { type: 'linear', slope: 5 })) +
        flood(this.sketch ? PENCIL : withAlpha(fromHex('#6b3a28'), 0.7)) +
        tag('feComposite', { in2: 'grown', operator: 'in' }) +
        tag('feComposite', { in: 'icon' }),
    );
    return tag('g', { filter }, tag('image', { href, x: -50, y: -50, width: 100, height: 100 }));
  }
}

/**
 * The SVG content of `item` in the coordinates of its source. `colours` maps swatch and role names
 * to colours and `symbols` maps ids to what `<use>` may refer to.
 */
export function paintItem(item, { symbols, colours, sketch }) {
  return new Painter({ symbols, colours, sketch }).paint(item);
}
