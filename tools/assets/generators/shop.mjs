// The shop front, its offer cards and heaps of coins, and the piggy bank's stage.
import { box, gradient, ink, shadow, sprite, star, times, tones } from './kit/style.mjs';

const rim = '#A85708';

function rays(x, y, opacity) {
  const ray = (i) => `<path d="M0 0L700-86V86z" transform="rotate(${i * 30 + 8})"/>`;
  return `<g transform="translate(${x} ${y})" fill="#fff" opacity="${opacity}">${times(12, ray)}</g>`;
}

const glow = (x, y, radius, opacity) => `
  <radialGradient id="glow"><stop stop-color="#FFF8C8" stop-opacity="${opacity}"/>
    <stop offset="1" stop-color="#FFF8C8" stop-opacity="0"/></radialGradient>
  <circle cx="${x}" cy="${y}" r="${radius}" fill="url(#glow)"/>`;

const lettering = (x, y, size, text, fill, outline) => `
  <text x="${x}" y="${y}" font-family="Lilita One" font-size="${size}" text-anchor="middle"
    fill="${fill}" stroke="${outline}" stroke-width="${size / 5}" stroke-linejoin="round"
    paint-order="stroke">${text}</text>`;

// Coins

const standing = (x, y, size, angle = 0) =>
  `<image href="sprite:icons/coin" x="${x - size / 2}" y="${y - size / 2}" width="${size}"
    height="${size}" transform="rotate(${angle} ${x} ${y})"/>`;

const lying = (x, y, angle = 0) => `
  <g transform="translate(${x} ${y}) rotate(${angle})" stroke="${rim}" stroke-width="1.8">
    <path d="M-20 0v6a20 8.5 0 0 0 40 0v-6z" fill="#EE9A14"/>
    <ellipse rx="20" ry="8.5" fill="#FFE261"/>
    <ellipse rx="13" ry="4.8" fill="#FFC933" stroke="#E59A12" stroke-width="1.4"/>
  </g>`;

const stack = (x, y, count) => times(count, (i) => lying(x + [0, 1.5, -1][i % 3], y - i * 7.5));

/** Rows of tumbled coins, each one shorter than the row beneath. */
function mound(x, y, across) {
  const row = (fromTop) =>
    times(fromTop + 1, (i) =>
      lying(
        x + (i - fromTop / 2) * 22,
        y - (across - 1 - fromTop) * 11 + ((i * 5 + fromTop) % 3),
        ((i * 7 + fromTop * 3) % 5) * 9 - 18,
      ),
    );
  return times(across, row);
}

const sack = `
  ${gradient('cloth', '#E0A566', '#A96A31')}
  <g stroke="${ink}" stroke-width="2.6" stroke-linejoin="round">
    <path d="M66 50C38 70 34 112 62 116H118C146 112 142 70 114 50z" fill="url(#cloth)"/>
    <path d="M68 52 54 32Q90 18 126 32L112 52z" fill="#8A5426"/>
  </g>
  ${mound(90, 32, 3)}
  <path d="M54 32Q90 50 126 32L113 54H67z" fill="#EDBB80" stroke="${ink}" stroke-width="2.6" stroke-linejoin="round"/>
  ${box(63, 50, 54, 9, 4.5, tones.warn.main, `stroke="${tones.warn.dark}" stroke-width="2"`)}
  <path d="M62 68Q50 84 53 99" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".4"/>
  ${standing(90, 87, 38)}`;

const barrel = `
  <linearGradient id="staves"><stop stop-color="#A8622B"/><stop offset=".35" stop-color="#E3A05A"/><stop offset="1" stop-color="#94521F"/></linearGradient>
  <ellipse cx="90" cy="50" rx="50" ry="12" fill="#5A3216" stroke="${ink}" stroke-width="2.6"/>
  ${mound(90, 50, 4)}${standing(68, 24, 30, -20)}
  <g stroke="${ink}" stroke-width="2.6" stroke-linejoin="round" fill="none">
    <path d="M40 52Q90 70 140 52Q146 84 132 111Q90 124 48 111Q34 84 40 52z" fill="url(#staves)"/>
    <path d="M63 60Q60 90 67 115M90 62V117M117 60Q120 90 113 115" stroke-width="1.6" opacity=".6"/>
    <path d="M38 51Q90 69 142 51V62Q90 80 38 62zM41 94Q90 110 139 94L136 104Q90 120 44 104z" fill="#8F6BE0" stroke="#4A2C8F"/>
  </g>
  ${standing(90, 86, 32)}`;

const heaps = [
  stack(72, 98, 5) + standing(106, 86, 56, 12),
  stack(92, 94, 7) + stack(60, 102, 4) + standing(118, 94, 46, 12) + lying(88, 110, 4),
  stack(76, 86, 8) + stack(112, 88, 6) + mound(88, 106, 5) + standing(46, 92, 40, -14) + standing(132, 94, 44, 12),
  sack + stack(38, 106, 4) + stack(140, 104, 3) + standing(128, 104, 34, 14) + lying(58, 113, -6),
  stack(26, 100, 7) + stack(154, 100, 6) + barrel + mound(40, 111, 2) + standing(142, 103, 38, 14),
];

function heap(coins, index) {
  const reach = 52 + index * 8;
  const ground = `<ellipse cx="90" cy="114" rx="${reach}" ry="10" fill="${ink}" opacity=".2"/>`;
  const glints = star(90 + reach - 12, 58 - index * 8, 9) + star(102 - reach, 66 - index * 9, 6);
  return sprite(`shops/coins${index + 1}`, 180, 128, ground + coins + glints);
}

// Cards

/** A raised card of the list; `face` is cut to its shape. */
function card(path, height, lip, face) {
  const top = box(5, 4, 654, height - 19, 26, '#000');
  return sprite(path, 664, height, `
    ${shadow(664, height, 30)}
    ${box(2, 1, 660, height - 6, 29, lip)}
    <clipPath id="top">${top}</clipPath>
    <g clip-path="url(#top)">${face}</g>
    ${box(6.5, 5.5, 651, height - 22, 24.5, 'none', 'stroke="#fff" stroke-width="3" opacity=".45"')}`);
}

const bundleColours = [
  { light: '#7FE0FF', main: '#2B93E8', band: '#2377CC', dark: '#174F92' },
  { light: '#FFDD66', main: '#FF8F1F', band: '#EA7313', dark: '#A24C08' },
  { light: '#FFA6E0', main: '#B054E6', band: '#8A3FCB', dark: '#582391' },
];

function bundle({ light, main, band, dark }, index) {
  return card(`shops/Background${index + 1}`, 320, dark, `
    ${gradient('sky', light, main)}
    ${box(0, 0, 664, 230, 0, 'url(#sky)')}
    ${rays(132, 124, 0.2)}${glow(132, 120, 140, 0.9)}
    ${star(232, 36, 11)}${star(30, 160, 8)}${star(238, 150, 7, '#fff', 0.8)}
    <ellipse cx="132" cy="226" rx="124" ry="26" fill="${dark}" opacity=".35"/>
    ${box(0, 224, 664, 96, 0, band)}${box(0, 222, 664, 4, 0, light)}
    ${stack(34, 212, 3)}${stack(228, 212, 2)}`);
}

const pack = card('shops/pack', 118, '#C98F45', `
  ${gradient('paper', '#FFFDF6', '#FFEDC8')}${gradient('sun', '#8FE6FF', '#3FA3EE')}
  ${box(0, 0, 664, 118, 0, 'url(#paper)')}
  <clipPath id="window"><path d="M0 0H232L206 118H0z"/></clipPath>
  <g clip-path="url(#window)">
    ${box(0, 0, 240, 118, 0, 'url(#sun)')}${rays(116, 66, 0.28)}${glow(116, 60, 80, 0.9)}
  </g>`);

// The front

function wall() {
  const motif = (i) => {
    const [column, row] = [i % 12, Math.floor(i / 12)];
    return (column + row) % 2 ? '' : star(column * 80 + 40, row * 80 + 40, 14, '#FFD9A0', 0.13);
  };
  const body = `
    ${gradient('paint', '#3B2A78', '#5B3A9E', '#33236B')}
    ${box(0, 0, 960, 1600, 0, 'url(#paint)')}
    ${times(6, (i) => box(i * 160, 0, 80, 1600, 0, '#fff', 'opacity=".04"'))}
    ${times(240, motif)}`;
  return { ...sprite('shops/wall', 960, 1600, body), scale: 1 };
}

/** A fascia for the top bar to stand on, tall enough to reach behind a notch, and the cloth. */
function awning() {
  const flap = (i) => `M${i * 80 - 40} 262h80v8a40 38 0 0 1-80 0z`;
  const stripe = (i) => {
    const slope = (x) => 480 + (x - 480) * 0.93;
    const [left, right] = [i * 80 - 40, i * 80 + 40];
    const fill = i % 2 ? 'cream' : 'red';
    return `<path d="M${slope(left)} 208H${slope(right)}L${right} 263H${left}z" fill="url(#${fill})"/>
      <path d="${flap(i)}" fill="${i % 2 ? '#F7E3C4' : '#E03A4E'}" stroke="#8E1F33" stroke-width="2.5"/>`;
  };
  return sprite('shops/awning', 960, 320, `
    ${gradient('red', '#C42B42', '#FF6B72')}${gradient('cream', '#DFC3A4', '#FFFDF6')}
    ${gradient('wood', '#B8733A', '#D99552', '#B06A30')}
    <g fill="#120A33" opacity=".35" transform="translate(0 10)">${times(13, (i) => `<path d="${flap(i)}"/>`)}</g>
    ${times(13, stripe)}
    ${box(0, 259, 960, 4, 0, '#fff', 'opacity=".5"')}
    ${box(0, 0, 960, 208, 0, 'url(#wood)')}
    ${times(4, (i) => box(0, 42 * i + 46, 960, 2.5, 0, ink, 'opacity=".28"'))}
    ${box(0, 202, 960, 13, 0, ink)}${box(0, 203, 960, 8, 0, tones.reward.light)}`);
}

const sign = sprite('shops/sign', 340, 124, `
  ${gradient('gold', '#FFE36B', '#FF9F1C')}${gradient('board', '#5CC8FF', '#2378D0')}
  ${box(22, 22, 296, 100, 44, '#120A33', 'opacity=".3"')}
  ${box(20, 8, 300, 106, 48, tones.reward.dark)}${box(23, 11, 294, 95, 45, 'url(#gold)')}
  ${box(36, 23, 268, 71, 34, 'url(#board)', `stroke="${tones.reward.dark}" stroke-width="2.5"`)}
  ${box(62, 28, 216, 22, 11, '#fff', 'opacity=".22"')}
  ${times(7, (i) => [17, 100].map((y) => `<circle cx="${74 + i * 32}" cy="${y}" r="3.6" fill="#FFFDE8"/>`).join(''))}
  ${standing(36, 60, 64, -14)}${standing(304, 60, 64, 14)}`);

const saleBanner = sprite('shops/sale_banner', 600, 124, `
  ${gradient('silk', '#B56BFF', '#6D2FD1')}
  <g stroke="#3C1A85" stroke-width="3" stroke-linejoin="round">
    <path d="M76 32H6L32 72 6 116H96V90zM524 32H594L568 72 594 116H504V90z" fill="#6430BD"/>
    <path d="M58 100 96 116V98zM542 100 504 116V98z" fill="#3C1A85"/>
    ${box(58, 10, 484, 92, 12, 'url(#silk)')}
  </g>
  <path d="M66 19H534M66 93H534" stroke="${tones.reward.light}" stroke-width="4" stroke-linecap="round"/>
  ${box(320, 32, 196, 48, 24, '#2A1266', 'opacity=".65"')}
  ${star(42, 52, 9, tones.reward.light)}${star(558, 52, 9, tones.reward.light)}`);

function saleBadge() {
  const point = (i) => {
    const [radius, angle] = [i % 2 ? 32 : 39, (i * Math.PI) / 12];
    return `${(42 + radius * Math.cos(angle)).toFixed(1)},${(42 + radius * Math.sin(angle)).toFixed(1)} `;
  };
  return sprite('shops/sale_badge', 84, 84, `
    ${gradient('red', tones.warn.light, '#E02F45')}
    <polygon points="${times(24, point)}" fill="url(#red)" stroke="#fff" stroke-width="3.5" stroke-linejoin="round"/>
    <g transform="rotate(-16 42 42)">${lettering(42, 51, 25, 'SALE', '#fff', tones.warn.dark)}</g>`);
}

const bestValue = sprite('shops/best_value', 140, 140, `
  ${gradient('red', tones.warn.light, '#E02F45')}
  <path d="M3 128 10 138V122zM128 3 138 10H122z" fill="${tones.warn.dark}"/>
  <path d="M3 76 76 3H128L3 128z" fill="url(#red)" stroke="${tones.warn.dark}" stroke-width="2.5" stroke-linejoin="round"/>
  <g transform="translate(52 52) rotate(-45)">${lettering(0, 8, 22, 'Best Value', '#fff', tones.warn.dark)}</g>`);

const piggyStage = sprite('shops/piggy_stage', 530, 356, `
  ${gradient('sky', '#8FE0FF', '#3FA3EE')}${gradient('floor', '#9A6BE8', '#6A3DBE')}
  <clipPath id="frame">${box(3, 3, 524, 350, 28, '#000')}</clipPath>
  <g clip-path="url(#frame)">
    ${box(0, 0, 530, 356, 0, 'url(#sky)')}${rays(265, 170, 0.22)}${glow(265, 170, 210, 0.9)}
    <ellipse cx="265" cy="356" rx="380" ry="102" fill="url(#floor)" stroke="#C9A8FF" stroke-width="4"/>
    ${stack(52, 280, 8)}${stack(92, 292, 5)}${mound(62, 318, 3)}${standing(116, 312, 42, -12)}
    ${stack(482, 280, 6)}${stack(444, 290, 9)}${mound(470, 318, 3)}${standing(416, 312, 42, 12)}
    ${standing(70, 84, 48, -20)}${standing(462, 70, 40, 18)}${star(118, 44, 11)}${star(484, 140, 9)}
  </g>
  ${box(3, 3, 524, 350, 28, 'none', 'stroke="#D9A55B" stroke-width="5"')}`);

export default () => [
  ...heaps.map(heap),
  ...bundleColours.map(bundle),
  pack,
  wall(),
  awning(),
  sign,
  saleBanner,
  saleBadge(),
  bestValue,
  piggyStage,
];
