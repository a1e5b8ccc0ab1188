// The palette, and the few shapes that the whole UI kit is made of.
import { svgDocument } from '../../lib/svg.mjs';

export const tones = {
  go: { light: '#8BE04E', main: '#4DB82B', dark: '#2E7D1B' },
  neutral: { light: '#5CC8FF', main: '#2B93E8', dark: '#1B5FA8' },
  reward: { light: '#FFD34D', main: '#FF9F1C', dark: '#B8620A' },
  warn: { light: '#FF8080', main: '#EE4B5A', dark: '#A82638' },
  disabled: { light: '#CDD2D9', main: '#9CA4B0', dark: '#69717E' },
};
export const paper = '#FFF6E3';
export const ink = '#6B4423';
export const edge = '#D9A55B';
export const night = '#14305E';

export function sprite(path, width, height, body, border) {
  return { path, svg: svgDocument(width, height, body), border };
}

export function box(x, y, width, height, radius, fill, extra = '') {
  const place = `x="${x}" y="${y}" width="${width}" height="${height}"`;
  return `<rect ${place} rx="${radius}" fill="${fill}" ${extra}/>`;
}

/** Evenly spaced gradient stops; each is a colour, or `[colour, opacity]`. */
export function stops(colours) {
  const stop = (entry, i) => {
    const [colour, opacity = 1] = [entry].flat();
    const offset = i / (colours.length - 1);
    return `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${opacity}"/>`;
  };
  return colours.map(stop).join('');
}

/** A gradient from top to bottom. */
export function gradient(id, ...colours) {
  return `<linearGradient id="${id}" x2="0" y2="1">${stops(colours)}</linearGradient>`;
}

export function blurred(deviation, body) {
  const id = `blur-${deviation}`;
  const region = 'filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%"';
  return `<filter id="${id}" ${region}><feGaussianBlur stdDeviation="${deviation}"/></filter>
    <g filter="url(#${id})">${body}</g>`;
}

/** A soft shadow that stays inside a sprite of the given size. */
export function shadow(width, height, radius, softness = 1.6) {
  const inset = softness * 2;
  const shape = box(inset, inset * 3, width - inset * 2, height - inset * 4, radius, '#0B1B33');
  return `<g opacity=".32">${blurred(softness, shape)}</g>`;
}

/** A glossy raised slab on its darker lip, with its shadow, filling a sprite. */
export function slab(width, height, { light, main, dark }, { radius, lip = 8, gloss = 32 }) {
  const face = height - lip - 9;
  return `
    ${gradient('face', light, main)}
    ${gradient('rim', ['#fff', 0.65], ['#fff', 0.12], ['#fff', 0.2])}
    ${gradient('gloss', ['#fff', 0.5], ['#fff', 0.14])}
    ${shadow(width, height, radius)}
    ${box(2, 1, width - 4, face + lip + 2, radius + 2, dark)}
    ${box(4, 3, width - 8, face, radius, 'url(#face)')}
    ${box(5.2, 4.2, width - 10.4, face - 2.4, radius - 1, 'none', 'stroke="url(#rim)" stroke-width="2.4"')}
    ${box(13, 9, width - 26, gloss, Math.min(gloss / 2, radius - 8), 'url(#gloss)')}`;
}

/** A sunken well: its upper wall is in shade. */
export function well(x, y, width, height, radius, floor, wall) {
  return `
    <clipPath id="well">${box(x, y, width, height, radius, '#000')}</clipPath>
    ${box(x, y, width, height, radius, wall)}
    <g clip-path="url(#well)">${blurred(1.5, box(x + 0.5, y + 5, width - 1, height + radius, radius, floor))}</g>`;
}

/** What `draw` gives for each index below `count`, joined. */
export function times(count, draw) {
  return Array.from({ length: count }, (_, i) => draw(i)).join('');
}

/** A four-pointed glint that reaches `size` from its centre. */
export function star(x, y, size, fill = '#fff', opacity = 1) {
  return `<path transform="translate(${x} ${y}) scale(${size / 10})" fill="${fill}"
    opacity="${opacity}" d="M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10z"/>`;
}
