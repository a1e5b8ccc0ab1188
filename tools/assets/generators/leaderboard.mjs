// The boards' art that comes in several colours or repeats a shape: row plates, banners, arrows.

/** Light, main and lip. */
const PLATES = {
  row: ['#FFFFFF', '#FFF6E3', '#D9A55B'],
  row_gold: ['#FFF3A8', '#FFCB3D', '#C9830F'],
  row_silver: ['#F7FBFF', '#C5D5E8', '#7C93B2'],
  row_bronze: ['#FFE0C2', '#F2AC72', '#B5672E'],
};
const PARTY = ['#FF6B7A', '#FFD34D', '#8BE04E', '#FFFFFF', '#5CC8FF'];

const svg = (width, height, body, attributes = '') =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
  `viewBox="0 0 ${width} ${height}" ${attributes}>${body}</svg>`;
const gradient = (id, top, bottom) =>
  `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/>` +
  `<stop offset="1" stop-color="${bottom}"/></linearGradient>`;
const icon = (name, x, y, size) =>
  `<image href="noto:${name}" x="${x}" y="${y}" width="${size}" height="${size}"/>`;
const times = (count, draw) => Array.from({length: count}, (_, i) => draw(i)).join('');

function slab(name, x, y, width, height, radius) {
  const [light, main, lip] = PLATES[name];
  const box = `x="${x}" width="${width}" height="${height}" rx="${radius}"`;
  return `${gradient(name, light, main)}<rect ${box} y="${y + 5}" fill="${lip}" stroke="${lip}" stroke-width="3"/>
    <rect ${box} y="${y}" fill="url(#${name})" stroke="${lip}" stroke-width="3"/>
    <rect x="${x + 9}" y="${y + 5}" width="${width - 18}" height="${height * 0.26}" rx="${height * 0.13}" fill="#fff" opacity=".35"/>`;
}

/** 270 wide, standing on y = 80. */
const podium = () =>
  slab('row_silver', 0, 22, 92, 53, 8) +
  slab('row_bronze', 178, 36, 92, 39, 8) +
  slab('row_gold', 86, 0, 98, 75, 8) +
  `<g fill="none" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">
    <path d="M126 28l11-9v38" stroke="${PLATES.row_gold[2]}"/>
    <path d="M35 42c2-11 20-9 18 2-1 6-12 11-17 19h18" stroke="${PLATES.row_silver[2]}" stroke-width="6"/>
    <path d="M220 47c14-5 16 9 6 9 13 0 8 15-7 10" stroke="${PLATES.row_bronze[2]}" stroke-width="5"/></g>`;

/** A row of won tiles before a flame: 280 by 170. */
const streak = () =>
  icon('fire', 68, -2, 144) +
  times(3, (i) => `<g transform="translate(${8 + i * 90} ${i === 1 ? 88 : 80}) rotate(${(i - 1) * 8} 42 40)">
      ${slab('row', 3, 0, 78, 72, 15)}${icon('strawberry', 15, 9, 54)}</g>`);

function banner(top, bottom, rim, subject) {
  const frame = 'x="2" y="2" width="596" height="172" rx="24"';
  const rays = times(12, (i) =>
    `<path d="M0 0L700-84V84z" transform="translate(150 110) rotate(${i * 30 + 8})"/>`);
  const confetti = times(30, (i) =>
    `<rect x="-5" y="-2.5" width="10" height="5" rx="2" fill="${PARTY[i % PARTY.length]}" opacity=".75"
      transform="translate(${(i * 137) % 590 + 6} ${(i * 53) % 140 + 28}) rotate(${i * 47})"/>`);
  const bunting = times(15, (i) => {
    const sag = Math.sin(((i % 5) + 0.5) / 5 * Math.PI);
    return `<path d="M-15 0h30L0 28z" fill="${PARTY[i % PARTY.length]}" stroke="${rim}" stroke-width="2" stroke-linejoin="round"
      transform="translate(${20 + i * 40} ${2 + sag * 13}) rotate(${(2 - (i % 5)) * 7})"/>`;
  });
  return svg(600, 176, `${gradient('sky', top, bottom)}<clipPath id="frame"><rect ${frame}/></clipPath>
    <g clip-path="url(#frame)"><rect ${frame} fill="url(#sky)"/><g fill="#fff" opacity=".13">${rays}</g>
      ${confetti}<path d="M0 1q100 28 200 0 100 28 200 0 100 28 200 0" fill="none" stroke="${rim}" stroke-width="3"/>
      ${bunting}${subject}</g>
    <rect ${frame} fill="none" stroke="${rim}" stroke-width="4"/>`);
}

const miniBoard = () =>
  ['row_gold', 'row_silver', 'row_bronze'].map((name, i) => {
    const x = 18;
    const y = 4 + i * 66;
    return slab(name, x, y, 300 - 2 * x, 54, 16) +
      icon(['1st-place-medal', '2nd-place-medal', '3rd-place-medal'][i], x + 8, y + 5, 44) +
      `<rect x="${x + 64}" y="${y + 20}" width="${130 - i * 16}" height="14" rx="7" fill="${PLATES[name][2]}"/>` +
      icon('fire', 250 - x, y + 8, 38);
  }).join('');

const arrow = (transform) =>
  svg(130, 130, `${gradient('gold', '#FFE27A', '#FF9F1C')}
    <path transform="${transform}" d="M8 10q88-6 98 68h18l-32 46-38-42h20Q64 34 8 36z"
      fill="url(#gold)" stroke="#B8620A" stroke-width="5" stroke-linejoin="round"/>`);

export default function leaderboard() {
  const sprites = {
    banner_podium: banner('#8E63F0', '#3F8DEB', '#3B2F96',
      `<g transform="translate(18 100)">${podium()}</g>${icon('trophy', 109, 16, 88)}` +
      icon('star', 38, 72, 50) + icon('star', 220, 92, 44)),
    banner_streak: banner('#F0486E', '#FF9F3C', '#A82638',
      `<g transform="translate(18 14) scale(.92)">${streak()}</g>`),
    empty_podium: svg(280, 190,
      `<g transform="translate(5 104)">${podium()}</g>${icon('trophy', 90, 6, 100)}`),
    info_streak: svg(280, 176, streak()),
    info_board: svg(300, 200, miniBoard()),
    arrow_right: arrow(''),
    arrow_left: arrow('matrix(-1 0 0 1 130 0)'),
  };
  for (const name of Object.keys(PLATES)) {
    sprites[name] = svg(120, 96, slab(name, 2, 2, 116, 86, 20), 'data-border="32 32 32 32"');
  }
  return Object.entries(sprites).map(([name, source]) => ({path: `leaderboard/${name}`, svg: source}));
}
