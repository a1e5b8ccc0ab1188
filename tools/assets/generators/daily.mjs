// The daily page: its sunrise, its header, and the calendar. The calendar's frame and keys are
// white and grey, for the game to tint.
import { box, edge, gradient, shadow, sprite, star, times, tones } from './kit/style.mjs';

const picture = (source, x, y, size, angle = 0) =>
  `<image href="${source}" x="${x - size / 2}" y="${y - size / 2}" width="${size}" height="${size}"
    transform="rotate(${angle} ${x} ${y})"/>`;

const cloud = (x, y, scale, fill = '#fff', opacity = 1) => `
  <path transform="translate(${x} ${y}) scale(${scale})" fill="${fill}" opacity="${opacity}"
    d="M-70 20a22 22 0 0 1 2-44a30 30 0 0 1 46-16a36 36 0 0 1 66 14a23 23 0 0 1 24 46z"/>`;

const tile = (face, x, y, scale, angle) => `
  <g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale})">
    <image href="sprite:Tiles/body" x="-45.5" y="-52" width="91" height="104"/>
    ${picture(`noto:${face}`, 0, -5, 68)}
  </g>`;

// Scenery

function bunting(y, sag) {
  const colours = [tones.warn, tones.reward, tones.go, tones.neutral];
  const flag = (i) => {
    const along = (i + 0.5) / 9;
    const { light, main } = colours[i % colours.length];
    const place = `translate(${along * 480} ${y + 4 * sag * along * (1 - along)})`;
    return `<g transform="${place} rotate(${(0.5 - along) * sag})">
      <path d="M-20 0H20L0 44z" fill="${main}"/><path d="M-20 0H0V44z" fill="${light}"/></g>`;
  };
  const swag = `${times(9, flag)}
    <path d="M0 ${y}q240 ${2 * sag} 480 0" fill="none" stroke="#fff" stroke-width="3"/>`;
  return `${swag}<g transform="translate(480)">${swag}</g>`;
}

function backdrop() {
  const ray = (i) => `<path d="M0 0L1400-130V130z" transform="rotate(${i * 22.5})"/>`;
  const tree = (x, y, size) => picture('noto:deciduous-tree', x, y, size);
  const flowers = ['sunflower', 'tulip', 'blossom'];
  const flower = (i) =>
    picture(`noto:${flowers[i % 3]}`, 20 + i * 58, 1330 + ((i * 47) % 110), 46 + ((i * 13) % 20));
  const body = `
    ${gradient('sky', '#6F7FF0', '#C79BF2', '#FFC2B0', '#FFE9A8')}
    ${gradient('far', '#B9A2EE', '#E8C2E0')}${gradient('hill', '#A9E56B', '#5DBB46')}
    ${gradient('near', '#7ED455', '#2F9438')}
    ${box(0, 0, 960, 1600, 0, '#FFE9A8')}${box(0, 0, 960, 1000, 0, 'url(#sky)')}
    <g transform="translate(480 330)" fill="#fff" opacity=".1">${times(16, ray)}</g>
    ${times(14, (i) => star(30 + i * 69, 30 + ((i * 83) % 250), 5 + (i % 3) * 3, '#fff', 0.8))}
    ${cloud(90, 470, 1.5, '#FFF1F4', 0.85)}${cloud(880, 380, 1.3, '#FFF1F4', 0.85)}
    ${cloud(860, 690, 1.1, '#fff', 0.7)}${cloud(40, 760, 1, '#fff', 0.7)}
    ${bunting(96, 46)}
    <path d="M0 930Q90 780 210 900T450 890T720 880T960 860V1200H0z" fill="url(#far)"/>
    <path d="M0 1010Q200 930 470 1030T960 990V1600H0z" fill="url(#hill)"/>
    ${tree(60, 960, 150)}${tree(170, 1010, 110)}${tree(900, 980, 160)}${tree(790, 1050, 110)}
    <path d="M0 1230Q260 1130 520 1200T960 1170V1600H0z" fill="url(#near)"/>
    <path d="M470 1192Q560 1260 440 1350T380 1600H640Q540 1470 600 1360T530 1202z" fill="#F6DFA4"/>
    ${times(17, (i) => (i > 6 && i < 11 ? '' : flower(i)))}
    ${picture('noto:mushroom', 80, 1250, 54)}${picture('noto:lady-beetle', 880, 1240, 40, 30)}`;
  return { ...sprite('daily/backdrop', 960, 1600, body), scale: 1 };
}

function sun(x, y) {
  const ray = (i) =>
    `<path d="M-11-58 0-${i % 2 ? 76 : 84} 11-58z" transform="rotate(${i * 22.5})"/>`;
  return `<g transform="translate(${x} ${y})" stroke-linejoin="round" stroke-linecap="round">
    ${gradient('sun', '#FFF27A', '#FFB62E')}
    <g fill="#FFD34D" stroke="#F59412" stroke-width="3">${times(16, ray)}</g>
    <circle r="57" fill="url(#sun)" stroke="#F59412" stroke-width="3"/>
    <g fill="#FF8A5C" opacity=".6"><ellipse cx="-33" cy="-13" rx="9" ry="6"/><ellipse cx="33" cy="-13" rx="9" ry="6"/></g>
    <path d="M-27-26q7-11 14 0M13-26q7-11 14 0" fill="none" stroke="#7A4312" stroke-width="4.5"/>
    <path d="M-11-18h22a11 12 0 0 1-22 0z" fill="#A82638" stroke="#7A4312" stroke-width="3"/>
  </g>`;
}

const header = sprite('daily/header', 720, 184, `
  ${gradient('plate', tones.neutral.light, tones.neutral.main)}
  ${sun(360, 88)}
  ${cloud(230, 96, 0.8)}${cloud(494, 98, 0.75)}${cloud(96, 146, 1.15)}${cloud(626, 146, 1.15)}
  ${tile('cherries', 62, 98, 0.68, -18)}${tile('sunflower', 126, 84, 0.8, 8)}
  ${tile('butterfly', 662, 104, 0.64, 18)}${picture('sprite:icons/calendar', 596, 84, 104, -8)}
  ${cloud(98, 152, 0.85, '#F6EEFF')}${cloud(628, 154, 0.85, '#F6EEFF')}
  ${box(166, 82, 388, 88, 38, tones.neutral.dark)}
  ${box(169, 85, 382, 76, 35, 'url(#plate)')}
  ${box(175, 90, 370, 66, 31, 'none', 'stroke="#fff" stroke-width="2.5" opacity=".55"')}`);

const locked = sprite('daily/locked', 380, 300, `
  ${tile('cherries', 62, 170, 0.95, -20)}${tile('sunflower', 318, 120, 0.95, 18)}
  ${picture('sprite:icons/calendar', 186, 140, 260, -4)}
  ${picture('sprite:icons/lock', 252, 218, 150, 6)}`);

// The calendar

const pad = sprite('daily/pad', 672, 604, `
  ${shadow(672, 604, 32)}${box(2, 1, 668, 598, 30, '#B9772F')}${box(5, 4, 662, 591, 27, edge)}`);

const binding = sprite('daily/binding', 668, 84, `
  ${gradient('face', '#fff', '#DADADA')}
  <path d="M0 84V30A30 30 0 0 1 30 0H638a30 30 0 0 1 30 30V84z" fill="#A0A0A0"/>
  <path d="M3 80V30A27 27 0 0 1 30 3H638a27 27 0 0 1 27 27V80z" fill="url(#face)"/>`);

const ring = (x) => `
  <ellipse cx="${x}" cy="30" rx="11" ry="8" fill="#5E1422" opacity=".7"/>
  ${box(x - 7, 2, 14, 31, 7, '#E9EEF6', 'stroke="#6F7C93" stroke-width="2.5"')}
  ${box(x - 3.5, 7, 3.5, 18, 2, '#fff')}`;

const key = sprite('daily/key', 76, 64, `
  ${gradient('face', '#fff', '#E6E6E6')}
  ${box(1, 2, 74, 60, 20, '#A6A6A6')}${box(3.5, 4.5, 69, 50, 17.5, 'url(#face)')}`,
  [26, 26, 26, 30]);

const day = sprite('daily/day', 84, 60, `
  ${box(1, 2, 82, 57, 14, '#EBD2A4')}${box(2.5, 3.5, 79, 51.5, 12.5, '#FFFEFA')}`);

const circle = sprite('img/Circle', 66, 66, `
  ${gradient('face', '#fff', '#E2E2E2')}
  <circle cx="33" cy="33" r="31" fill="url(#face)" stroke="#ABABAB" stroke-width="3"/>`);

const done = sprite('daily/done', 30, 30, `
  <circle cx="15" cy="15" r="13" fill="${tones.go.main}" stroke="#fff" stroke-width="2.5"/>
  <path d="m9 15.5 4.5 4.5 7.5-9" fill="none" stroke="#fff" stroke-width="3.6"
    stroke-linecap="round" stroke-linejoin="round"/>`);

const leaf = sprite('daily/leaf', 52, 54, `
  ${box(2, 2, 48, 50, 10, '#fff', `stroke="${edge}" stroke-width="2.5"`)}
  <path d="M1 16V11A10 10 0 0 1 11 1H41A10 10 0 0 1 51 11V16z" fill="${tones.warn.main}"/>`);

export default () => [
  backdrop(),
  header,
  locked,
  pad,
  binding,
  sprite('daily/rings', 420, 40, ring(20) + ring(400)),
  sprite('daily/weekdays', 662, 36, box(0, 0, 662, 36, 0, '#fff')),
  sprite('daily/sheet', 662, 408, box(0, 0, 662, 408, 0, '#fff')),
  sprite('daily/foot', 662, 64, '<path d="M0 0H662V37a27 27 0 0 1-27 27H27A27 27 0 0 1 0 37z" fill="#fff"/>'),
  key,
  day,
  { ...circle, page: 'daily' },
  done,
  leaf,
];
