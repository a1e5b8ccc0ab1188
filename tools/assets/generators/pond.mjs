// The frog ladder's pond, as rows that stack: the end land, any number of leaves, the start land.
// Every row has the banks in the same place at its upper and lower edge, and nothing crosses those.

const width = 960;
const meadow = '#58B83C';

/** The water's left edge where two rows meet; the right one mirrors it. */
const bank = 178;

const at = (x, y, scale, body, angle = 0) =>
  `<g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale} ${Math.abs(scale)})">${body}</g>`;
const each = (body, places) => places.map(([x, y, scale = 1, angle]) => at(x, y, scale, body, angle)).join('');
const icon = (name) => `<image href="noto:${name}" x="-32" y="-32" width="64" height="64"/>`;
const shade = (rx, ry, y) => `<ellipse cy="${y}" rx="${rx}" ry="${ry}" fill="#0B3B3F" opacity=".2"/>`;

const tuft = `<path d="M-14 6Q-14-6-20-14Q-8-10-4 0Q-4-14 1-22Q7-12 6 0Q11-10 21-12Q14-4 14 6Z" fill="#3E9A2E"/>`;

const daisy = `${[0, 72, 144, 216, 288]
  .map((angle) => `<ellipse cy="-8" rx="5.5" ry="7" fill="#fff" transform="rotate(${angle})"/>`)
  .join('')}<circle r="5" fill="#FFC933"/>`;

const bush = `${shade(62, 16, 30)}
  <path d="M-52 30Q-74 6-48-10Q-48-42-16-36Q2-58 26-36Q58-38 54-8Q74 10 52 30Q0 40-52 30Z"
    fill="url(#bush)" stroke="#256B22" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M-38-8Q-34-26-18-24M-4-32Q6-42 18-30M24-10Q34-20 44-10" fill="none" stroke="#A6EB6B"
    stroke-width="4.5" stroke-linecap="round"/>
  ${each('<circle r="5.5" fill="#FF7C9C" stroke="#fff" stroke-width="1.5"/>', [[-30, 10], [2, -8], [30, 14], [-4, 20, 0.8]])}`;

const cattail = `<path d="M0 0V-92" stroke="#3F8F2B" stroke-width="4" stroke-linecap="round"/>
  <rect x="-6.5" y="-82" width="13" height="36" rx="6.5" fill="#94582B" stroke="#5E3418" stroke-width="2"/>
  <path d="M-2-75v18" stroke="#C48A54" stroke-width="3" stroke-linecap="round"/>`;
const blade = `<path d="M-5 0Q-8-44 8-76Q6-36 6 0Z" fill="#6FCB43" stroke="#2E7D1B" stroke-width="2" stroke-linejoin="round"/>`;
const reeds = `<ellipse cy="1" rx="34" ry="9" fill="none" stroke="#fff" stroke-opacity=".5" stroke-width="2.5"/>
  ${each(cattail, [[-8, 0, 0.9, -9], [9, 0, 1.08, 7]])}
  ${each(blade, [[-17, 1, -0.85, -14], [17, 1, 0.9, 14], [0, 3, 0.7]])}`;

const pebble = `${shade(26, 9, 10)}
  <path d="M-24 6Q-24-14-4-16Q22-18 24 4Q22 14 0 14Q-20 14-24 6Z" fill="url(#stone)" stroke="#66737F" stroke-width="2.5"/>
  <path d="M-14-5Q-10-11 0-11" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>`;

const slab = `<ellipse cy="20" rx="94" ry="38" fill="none" stroke="#fff" stroke-opacity=".4" stroke-width="3"/>
  ${shade(84, 32, 22)}
  <path d="M-74 0V16Q-66 46 0 46Q68 46 74 16V0Z" fill="#8794A1" stroke="#566370" stroke-width="3"/>
  <path d="M-74 0Q-72-30 0-30Q74-30 74 0Q70 30 0 30Q-68 30-74 0Z" fill="url(#stone)" stroke="#566370" stroke-width="3"/>
  <path d="M-72-2Q-66-22-38-26Q-34-14-48-10Q-50 4-72-2ZM44 22Q50 6 71 4Q66 18 44 22Z" fill="#7CC850"/>`;

const pad = `${shade(27, 13, 6)}
  <path d="M0 0L20 10A27 15 0 1 1 26 3Z" fill="#63C552" stroke="#2E8B3A" stroke-width="2" stroke-linejoin="round"/>`;
const lily = `${pad}<image href="sprite:rigs/leaf/flower" x="-22" y="-30" width="42" height="34"/>`;

const koi = `<g opacity=".95">
  <path d="M-26 0Q-42-4-52-15Q-48 0-52 15Q-42 4-26 0ZM12-9L-2-23L0-8ZM12 9L-2 23L0 8Z" fill="#FFD9B0"/>
  <path d="M34 0Q30-14 6-12Q-18-9-32 0Q-18 9 6 12Q30 14 34 0Z" fill="#FF8A3C"/>
  <path d="M14-12Q6 0 16 12L2 11Q-6 0 2-11Z" fill="#fff"/>
  <circle cx="26" cy="-5" r="1.8" fill="#543"/><circle cx="26" cy="5" r="1.8" fill="#543"/></g>`;

const wave = `<path d="M-30 0Q-20 7-10 0Q0 7 10 0Q20 7 30 0" fill="none" stroke="#fff" stroke-opacity=".32"
  stroke-width="3.5" stroke-linecap="round"/>`;

const paints = `
  <linearGradient id="water" gradientUnits="userSpaceOnUse" x1="140" x2="820">
    <stop stop-color="#62DDE0"/><stop offset=".22" stop-color="#33B9E2"/><stop offset=".5" stop-color="#27A3DE"/>
    <stop offset=".78" stop-color="#33B9E2"/><stop offset="1" stop-color="#62DDE0"/></linearGradient>
  <linearGradient id="bush" x2="0" y2="1"><stop stop-color="#6ED04A"/><stop offset="1" stop-color="#2F922F"/></linearGradient>
  <linearGradient id="stone" x2="0" y2="1"><stop stop-color="#E6ECEF"/><stop offset="1" stop-color="#AEB9C3"/></linearGradient>
  <radialGradient id="glade"><stop stop-color="#A5E563"/><stop offset="1" stop-color="#A5E563" stop-opacity="0"/></radialGradient>`;

/** Grass around the closed `outline` of the water, with a beach and a line of foam. y counts from `top`. */
function row(name, height, outline, scenery, top = 0) {
  const edge = (colour, thickness, more = '') =>
    `<path d="${outline}" fill="none" stroke="${colour}" stroke-width="${thickness}" ${more}/>`;
  return {
    path: `pond/${name}`,
    svg: `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 ${top} ${width} ${height}">
      <defs>${paints}<clipPath id="pond"><path d="${outline}"/></clipPath></defs>
      <rect x="-2" y="${top - 2}" width="${width + 4}" height="${height + 4}" fill="${meadow}"/>
      ${edge('#6CC746', 110)}${edge('#3F9A2F', 46)}${edge('#F3DC9E', 38)}${edge('#D9B672', 12)}
      <path d="${outline}" fill="url(#water)"/>
      <g clip-path="url(#pond)">${edge('#fff', 46, 'opacity=".14"')}${edge('#fff', 11, 'opacity=".75"')}</g>
      ${scenery}</svg>`,
  };
}

const far = width - bank;

/** A row of open water, whose banks both swing by `sway`. */
function stretch(name, sway, scenery) {
  const down = (x) => `C${x} 50 ${x + sway} 65 ${x + sway} 115S${x} 180 ${x} 230`;
  const up = (x) => `C${x} 180 ${x + sway} 165 ${x + sway} 115S${x} 50 ${x} 0`;
  return row(name, 230, `M${bank} -99V0${down(bank)}V330H${far}V230${up(far)}V-99Z`, scenery);
}

const odd = stretch('odd', -18, `
  ${each(wave, [[560, 30], [300, 214, 0.8], [720, 206, 0.7]])}${at(530, 200, 0.75, koi, -18)}
  ${at(640, 142, 1, slab)}${each(pad, [[214, 36, 0.8], [250, 20, 0.5]])}
  ${each(reeds, [[178, 212], [772, 112, -0.85]])}${each(bush, [[62, 90], [872, 170, -0.95]])}
  ${each(tuft, [[40, 190], [110, 200, 0.8], [830, 50], [920, 70, 0.8]])}
  ${each(daisy, [[128, 40], [84, 172, 0.8], [812, 96, 0.9], [884, 36]])}`);

const even = stretch('even', 18, `
  ${each(wave, [[400, 26], [690, 216, 0.8], [470, 208, 0.7]])}
  ${at(320, 142, -1, slab)}${at(742, 42, 0.9, lily)}${at(236, 50, 0.6, pad)}
  ${at(784, 206, 1, reeds)}${each(pebble, [[178, 96], [166, 124, 0.7]])}
  ${each(bush, [[52, 160, -0.9], [904, 76, 0.85]])}${at(136, 182, 0.7, icon('mushroom'))}
  ${each(tuft, [[60, 50], [130, 44, 0.8], [890, 190]])}${each(daisy, [[96, 84], [836, 146], [930, 160, 0.8]])}`);

const planks = [0, 1, 2, 3, 4, 5]
  .map((i) => `<rect x="${-104 + (i % 2) * 4}" y="${i * 34}" width="204" height="32" rx="7"
    fill="${i % 2 ? '#D99A55' : '#E5AC66'}" stroke="#8A5426" stroke-width="3"/>
    <path d="M${-60 + ((i * 47) % 70)} ${i * 34 + 14}h52" stroke="#B9793A" stroke-width="2.5" stroke-linecap="round"/>
    ${each('<circle r="2.8" fill="#7A4A22"/>', [[-86, i * 34 + 16], [86, i * 34 + 16]])}`)
  .join('');
const post = `<path d="M-13-22V22Q0 32 13 22V-22Z" fill="#A9692F" stroke="#6E3F19" stroke-width="3"/>
  <ellipse cy="-22" rx="13" ry="8" fill="#EDBB7A" stroke="#6E3F19" stroke-width="3"/>`;
const jetty = `<rect x="-108" y="12" width="222" height="204" rx="14" fill="#0B3B3F" opacity=".22"/>
  ${planks}${each(post, [[-106, 8], [106, 8], [-106, 186], [106, 186]])}`;

const sign = `${shade(30, 8, 62)}<rect x="-7" y="0" width="14" height="62" rx="4" fill="#A9692F" stroke="#6E3F19" stroke-width="3"/>
  <rect x="-62" y="-34" width="124" height="56" rx="12" fill="#E5AC66" stroke="#8A5426" stroke-width="4"/>
  <text y="6" text-anchor="middle" font-family="Lilita One" font-size="33" fill="#6B4423">START</text>`;

const start = row('start', 540,
  `M${bank} -99V0C${bank} 130 230 214 480 214S${far} 130 ${far} 0V-99Z`, `
  <ellipse cx="480" cy="390" rx="400" ry="140" fill="url(#glade)" opacity=".7"/>
  ${each(wave, [[330, 40], [620, 30, 0.8]])}${at(660, 96, 0.8, koi, -150)}${at(290, 110, 1, lily)}
  ${at(480, 84, 1, jetty)}${each(reeds, [[206, 118, 0.95], [728, 160, -1]])}
  ${at(252, 268, 1, sign, -5)}${each(pebble, [[640, 244], [676, 236, 0.6]])}
  ${each(bush, [[70, 150], [892, 190, -1], [130, 420, 1.25], [836, 440, -1.25], [20, 330, 0.9]])}
  ${at(750, 300, 0.9, icon('tulip'))}${at(792, 318, 0.7, icon('tulip'))}${at(160, 300, 0.7, icon('mushroom'))}
  ${at(690, 306, 0.7, icon('snail'))}
  ${each(tuft, [[340, 330], [620, 334], [240, 500], [720, 510], [460, 516, 0.8], [900, 320], [120, 250]])}
  ${each(daisy, [[190, 346], [232, 440, 1.1], [716, 400], [560, 512], [352, 506, 0.8], [842, 270], [110, 60], [850, 70]])}`);

const tree = `${shade(84, 20, 112)}
  <path d="M-16 30Q-12 84-30 112H30Q12 84 16 30Z" fill="#A06A36" stroke="#6E3F19" stroke-width="3.5" stroke-linejoin="round"/>
  ${at(0, -6, 1.75, bush.replace(shade(62, 16, 30), ''))}`;

const end = row('end', 900,
  `M${bank} 840V740C${bank} 650 250 616 480 616S${far} 650 ${far} 740V840Z`, `
  <ellipse cx="480" cy="400" rx="420" ry="220" fill="url(#glade)"/>
  ${each(tree, [[110, -20, 1.1], [360, -40], [610, -40, -1], [850, -20, -1.1]])}
  ${each(bush, [[60, 190, 1.3], [250, 150, 1.3], [480, 130, 1.3], [710, 150, -1.3], [900, 190, -1.3]])}
  ${each(tree, [[176, 310, 1.05], [784, 310, -1.05]])}
  ${at(480, 402, 1.75, slab.replace(/<ellipse cy="20".*\/>/, ''))}
  ${at(480, 546, 1.15, slab.replace(/<ellipse cy="20".*\/>/, ''))}
  ${each('<image href="sprite:icons/coin" x="-18" y="-18" width="36" height="36"/>', [[376, 410], [402, 430, 0.9, 20], [580, 416, 1, -15], [330, 476, 0.8]])}
  ${at(560, 432, 1, '<image href="sprite:icons/diamond" x="-20" y="-20" width="40" height="40"/>', 14)}
  ${each(icon('tulip'), [[286, 520, 0.9], [250, 540, 0.7], [672, 520, -0.9], [710, 544, -0.7]])}
  ${at(652, 290, 0.75, icon('butterfly'), 18)}${each(bush, [[70, 560], [890, 570, -1]])}
  ${at(660, 680, 1, lily)}${at(520, 700, 1, wave)}${each(reeds, [[206, 712], [752, 722, -0.9]])}
  ${each(tuft, [[190, 500], [770, 496], [340, 570], [626, 574], [60, 690], [890, 700]])}
  ${each(daisy, [[160, 590], [800, 600], [630, 480], [300, 440], [100, 450], [860, 450], [110, 660, 0.8]])}`, -160);

const foliage = (y, fill, shift) =>
  Array.from({ length: 14 }, (_, i) =>
    at(i * 76 - shift, y + ((i * 29) % 22), 1, `<path d="M0-90Q52-10 0 52Q-52-10 0-90Z" fill="${fill}" stroke="#1C5A22"
      stroke-width="3" stroke-linejoin="round"/><path d="M0-60V34M0-6L-14-22M0 12L14-6" fill="none" stroke="#1C5A22"
      stroke-opacity=".45" stroke-width="2.5" stroke-linecap="round"/>`, ((i * 37) % 36) - 18),
  ).join('');

const canopy = `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="190" viewBox="0 0 960 190">
  <rect width="960" height="96" fill="#236F2A"/>
  ${foliage(104, '#2C8531', 0)}${foliage(84, '#3A9C37', 38)}${foliage(40, '#2C8531', 14)}${foliage(0, '#236F2A', 50)}</svg>`;

const marker = `<svg xmlns="http://www.w3.org/2000/svg" width="310" height="190" viewBox="0 0 310 190">
  <filter id="soft" x="-20%" y="-30%" width="140%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
  <ellipse cx="155" cy="95" rx="138" ry="78" fill="#FFF3B0" fill-opacity=".35" stroke="#FFE45C" stroke-width="12" filter="url(#soft)"/>
  <ellipse cx="155" cy="95" rx="138" ry="78" fill="none" stroke="#FFFBE0" stroke-width="4.5"/></svg>`;

export default () => [
  { ...start, scale: 1.25 },
  { ...end, scale: 1.25 },
  { ...odd, scale: 1.25 },
  { ...even, scale: 1.25 },
  { path: 'pond/canopy', svg: canopy },
  { path: 'pond/marker', svg: marker },
];
