// White signs for buttons. Their outline is translucent, so it takes the tone of any button.
import { sprite } from './kit/style.mjs';

/** Each is a path on a square of 64, and the width of the round stroke that draws it. */
const glyphs = {
  close: ['M18 17l28 28M46 17L18 45', 13],
  check: ['M13 33l13 13 25-28', 13],
  plus: ['M32 13v36M14 31h36', 13],
  arrow_left: ['M39 12L20 31l19 19', 13],
  arrow_right: ['M25 12l19 19-19 19', 13],
  info: ['M32 12v.1M32 30v20', 13],
  play: ['M21 13v36l30-18z', 9],
  pause: ['M21 15v32M43 15v32', 14],
};

export default function glyphSprites() {
  return Object.entries(glyphs).map(([name, [path, weight]]) => {
    const fill = path.endsWith('z') ? '#fff' : 'none';
    const outline = `d="${path}" stroke="#1A1030" stroke-width="${weight + 6}"`;
    return sprite(`icons/${name}`, 64, 64, `
      <g fill="none" stroke-linecap="round" stroke-linejoin="round">
        <g opacity=".34"><path ${outline}/><path ${outline} transform="translate(0 2.5)"/></g>
        <path d="${path}" fill="${fill}" stroke="#fff" stroke-width="${weight}"/>
      </g>`);
  });
}
