// The pieces of the chest rig, once for each of its skins.
import { svgDocument } from '../lib/svg.mjs';

// Light, main, dark and outline.
const gold = ['#FFF3A6', '#FFCF3D', '#F29A16', '#96500A'];
const silver = ['#FFFFFF', '#D9E6F5', '#9DB4D3', '#455C85'];
const bronze = ['#FFDDB3', '#F2A863', '#CF7432', '#7A3C14'];
const iron = ['#DDE4EC', '#A9B5C4', '#78869A', '#3F4859'];

/** Emblems are drawn around the origin, within 15 units of it. */
const crown = 'M-13 10L-15-8L-7-1L0-13L7-1L15-8L13 10Z';
const star = 'M0-15L4.6-5.6L15-4L7.4 3.2L9.2 13.5L0 8.6L-9.2 13.5L-7.4 3.2L-15-4L-4.6-5.6Z';
const gem = 'M-8-11H8L15-3L0 14L-15-3Z';
const heart = 'M0 13C-22-2-10-19 0-7C10-19 22-2 0 13Z';
const keyhole = 'M-3.5 1A7.5 7.5 0 1 1 3.5 1L6 13H-6Z';

const skins = {
  Chest1: { wood: ['#FF8A80', '#EE4B5A', '#B92A40', '#741428'], metal: gold, emblem: crown, jewel: '#EE3B52' },
  Chest2: { wood: ['#6FD0FF', '#2B93E8', '#1D68BD', '#123F7A'], metal: silver, emblem: star, jewel: '#FFBE26' },
  Chest3: { wood: ['#D29BFF', '#9F57EA', '#7234BD', '#431A7A'], metal: gold, emblem: gem, jewel: '#35D0F5' },
  Chest4: { wood: ['#9BE765', '#4DB82B', '#338C20', '#1C5512'], metal: bronze, emblem: heart, jewel: '#EE4B5A' },
  Chest5: { wood: ['#E8B273', '#C4833F', '#985A24', '#573012'], metal: iron, emblem: keyhole, jewel: '#3F4859' },
};

function gradient(id, [light, main, dark]) {
  return `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${light}"/>
    <stop offset=".45" stop-color="${main}"/><stop offset="1" stop-color="${dark}"/></linearGradient>`;
}

const asWood = ({ wood }) => `fill="url(#wood)" stroke="${wood[3]}" stroke-width="4"`;
const asMetal = ({ metal }) => `fill="url(#metal)" stroke="${metal[3]}" stroke-width="3.5"`;

/** `half` and its mirror image across the middle of a piece. */
const mirrored = (half) => `${half}<g transform="matrix(-1 0 0 1 220 0)">${half}</g>`;

function rivet({ metal }, x, y) {
  return `<circle cx="${x}" cy="${y + 1}" r="4" fill="${metal[3]}" opacity=".6"/>
    <circle cx="${x}" cy="${y}" r="3.2" fill="${metal[0]}"/>`;
}

function body(skin) {
  return `
    <path d="M16 10H204L198 92Q197 100 188 100H32Q23 100 22 92Z" ${asWood(skin)}/>
    <path d="M20 45H200M22 68H198" stroke="${skin.wood[3]}" stroke-opacity=".45" stroke-width="2.5"/>
    <path d="M20 48H200M22 71H198" stroke="#fff" stroke-opacity=".2" stroke-width="2"/>
    <path d="M19 20H201V31H19Z" fill="${skin.wood[3]}" opacity=".35"/>
    <rect x="24" y="88" width="172" height="14" rx="5" ${asMetal(skin)}/>
    ${mirrored(`<path d="M14 14H44L46 78Q58 80 58 92V101Q58 106 52 106H24Q17 106 17 98Z" ${asMetal(skin)}/>
      ${rivet(skin, 30, 40)}${rivet(skin, 31, 64)}${rivet(skin, 35, 91)}`)}
    <rect x="8" y="3" width="204" height="20" rx="8" ${asMetal(skin)}/>
    <path d="M18 9H76M144 9H202" stroke="#fff" stroke-opacity=".7" stroke-width="3"/>
    <path d="M84 5H136V34Q136 54 110 63Q84 54 84 34Z" ${asMetal(skin)}/>
    <path d="M101 14H119V30Q110 38 101 30Z" fill="${skin.metal[3]}" opacity=".75"/>`;
}

function lid(skin) {
  return `
    <path d="M14 82C12 34 28 6 62 6H158C192 6 208 34 206 82Z" ${asWood(skin)}/>
    <path d="M28 28H192M18 52H202" stroke="${skin.wood[3]}" stroke-opacity=".4" stroke-width="2.5"/>
    <rect x="70" y="13" width="80" height="9" rx="4.5" fill="#fff" opacity=".45"/>
    ${mirrored(`<path d="M12 82C10 34 24 3 56 3H70C50 14 43 42 44 82Z" ${asMetal(skin)}/>
      <path d="M25 36Q31 17 46 11" fill="none" stroke="#fff" stroke-opacity=".75" stroke-width="3.5"/>
      ${rivet(skin, 37, 32)}${rivet(skin, 29, 57)}`)}
    <rect x="6" y="72" width="208" height="20" rx="8" ${asMetal(skin)}/>
    <path d="M16 78H74M146 78H204" stroke="#fff" stroke-opacity=".7" stroke-width="3"/>
    <path d="M110 57L139 66V94Q139 115 110 125Q81 115 81 94V66Z" ${asMetal(skin)}/>
    <path d="M110 64L132 71V93Q132 109 110 117Q88 109 88 93V71Z" fill="${skin.metal[0]}" opacity=".75"/>
    <g transform="translate(110 90)">
      <path d="${skin.emblem}" fill="${skin.jewel}" stroke="${skin.metal[3]}" stroke-width="2.5"/>
      <ellipse cx="-3" cy="-2" rx="3" ry="2" transform="rotate(-30)" fill="#fff" opacity=".7"/>
    </g>`;
}

/** The lid from below, standing on its hinges. */
function raisedLid(skin) {
  return `
    <path d="M22 34Q30 12 62 10H158Q190 12 198 34Z" ${asWood(skin)}/>
    <path d="M94 30V14Q94 6 110 2Q126 6 126 14V30Z" ${asMetal(skin)}/>
    <path d="M20 24H200Q212 24 210 36L196 108H24L10 36Q8 24 20 24Z" ${asMetal(skin)}/>
    <path d="M28 40H192L181 98H39Z" fill="${skin.wood[3]}" stroke="${skin.metal[3]}" stroke-width="3"/>
    <path d="M42 57H178L173 97H47Z" fill="${skin.wood[2]}"/>
    <path d="M44 76H176" stroke="${skin.wood[3]}" stroke-opacity=".5" stroke-width="2.5"/>
    <path d="M22 31H198" stroke="#fff" stroke-opacity=".7" stroke-width="3"/>`;
}

function mouth(skin) {
  return `
    <path d="M28 3H192Q197 3 199 8L211 40H9L21 8Q23 3 28 3Z" ${asMetal(skin)}/>
    <path d="M36 12H184L194 42H26Z" fill="${skin.wood[3]}" stroke="${skin.metal[3]}" stroke-width="2.5"/>
    <path d="M42 25H178L184 42H36Z" fill="#000" opacity=".4"/>`;
}

const pieces = { body: [body, 110], lid: [lid, 128], raised_lid: [raisedLid, 112], mouth: [mouth, 44] };

export default function chests() {
  return Object.entries(skins).flatMap(([name, skin]) =>
    Object.entries(pieces).map(([piece, [draw, height]]) => ({
      path: `rigs/chest/${name}_${piece}`,
      scale: 2,
      svg: svgDocument(220, height, `
        <defs>${gradient('wood', skin.wood)}${gradient('metal', skin.metal)}</defs>
        <g stroke-linejoin="round" stroke-linecap="round">${draw(skin)}</g>`),
    })),
  );
}
