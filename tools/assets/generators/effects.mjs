// White pictures for particles and highlights; the game tints them.
import { blurred, box, sprite, stops } from './kit/style.mjs';

const whites = (opacities) => stops(opacities.map((opacity) => ['#fff', opacity]));

function radial(size, opacities) {
  const half = size / 2;
  const place = `gradientUnits="userSpaceOnUse" cx="${half}" cy="${half}" r="${half - 1}"`;
  return `<radialGradient id="fade" ${place}>${whites(opacities)}</radialGradient>`;
}

function halo(name, size, opacities) {
  return sprite(`fx/${name}`, size, size, radial(size, opacities) + box(0, 0, size, size, 0, 'url(#fade)'));
}

function rays() {
  const count = 12;
  const beam = (_, i) => {
    const spread = i % 2 ? 26 : 40;
    return `<path d="M256 256L${256 - spread} 0h${spread * 2}z" transform="rotate(${(i * 360) / count} 256 256)"/>`;
  };
  const beams = `<g fill="url(#fade)">${Array.from({ length: count }, beam).join('')}</g>`;
  return sprite('fx/rays', 512, 512, radial(512, [1, 0.85, 0.55, 0.22, 0]) + blurred(2, beams));
}

export default function effects() {
  const puffs = [[48, 50, 27], [28, 56, 17], [68, 56, 18], [37, 34, 17], [60, 35, 16], [48, 67, 16]];
  return [
    { ...halo('glow', 256, [1, 0.88, 0.62, 0.35, 0.15, 0.04, 0]), scale: 1 },
    { ...rays(), scale: 1 },
    halo('dot', 32, [1, 1, 1, 1, 0.9, 0]),
    halo('ring', 160, [0, 0, 0, 0, 0, 0, 0, 0, 0, 0.04, 0.12, 0.25, 0.5, 1, 1, 0]),
    sprite('fx/spark', 64, 64, `
      ${radial(64, [0.8, 0.3, 0.06, 0])}${box(0, 0, 64, 64, 0, 'url(#fade)')}
      <path d="M32 1c2 22 9 29 31 31-22 2-29 9-31 31C30 41 23 34 1 32 23 30 30 23 32 1z" fill="#fff"/>`),
    sprite('fx/star', 64, 64, `
      <path d="M32 7l8 16 18 3-13 13 3 18-16-9-16 9 3-18L6 26l18-3z" fill="#fff" stroke="#fff" stroke-width="7" stroke-linejoin="round"/>`),
    sprite('fx/confetti', 24, 32, '<path d="M4 2h15c-3 9 5 18 2 28H6C9 20 1 11 4 2z" fill="#fff"/>'),
    sprite('fx/shard', 40, 40, `
      <path d="M5 15L25 3l11 18-16 16z" fill="#D8D8D8" stroke="#D8D8D8" stroke-width="3" stroke-linejoin="round"/>
      <path d="M5 15L25 3l9 15-15 9z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>`),
    sprite('fx/trail', 128, 32, `
      <linearGradient id="fade">${whites([0, 0.6, 1])}</linearGradient>
      ${blurred(2, '<path d="M3 16L112 6a10 10 0 0 1 0 20z" fill="url(#fade)"/>')}`),
    sprite('fx/smoke', 96, 96, blurred(3, puffs.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#fff"/>`).join(''))),
  ];
}
