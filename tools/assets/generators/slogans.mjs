// The arched words of the slogan rig and the ribbons that they stand on.
import { svgDocument } from '../lib/svg.mjs';

const width = 600;
const height = 170;
const archRadius = 1150;
const longestWord = 490;
const largestFont = 104;
const measuringFont = 100;

// Light, main, dark and outline.
const ribbons = {
  red: ['#FF8080', '#EE4B5A', '#BF2C44', '#82182C'],
  pink: ['#FF9ED2', '#F557A6', '#C7307F', '#851A55'],
  blue: ['#5CC8FF', '#2B93E8', '#1B68B8', '#12427F'],
  purple: ['#C993FF', '#9B55E8', '#7033BB', '#461C80'],
  green: ['#8BE04E', '#4DB82B', '#33901E', '#1E5C13'],
  indigo: ['#8E9BFF', '#5A62E0', '#3D40B0', '#252673'],
  teal: ['#5FE6D6', '#1DB5B0', '#118688', '#0B565C'],
  slate: ['#A9B8D0', '#7486A8', '#546484', '#333E58'],
};

const golden = ['#FFFDE0', '#FFE45C', '#FFA81F'];
const pale = ['#FFFFFF', '#F2F7FF', '#BFD2EE'];

const slogans = {
  Fabulous: ['Fabulous!', 'purple', golden],
  Lovely: ['Lovely!', 'pink', golden],
  Marvellous: ['Marvellous!', 'blue', golden],
  Phenomenal: ['Phenomenal!', 'red', golden],
  Remarkable: ['Remarkable!', 'green', golden],
  Stellar: ['Stellar!', 'indigo', golden],
  Wonderful: ['Wonderful!', 'teal', golden],
  YouWin: ['You Win!', 'red', golden],
  Lose: ['You Lose', 'slate', pale],
  Draw: ['Draw', 'blue', pale],
};

function gradient([light, main, dark]) {
  return `<linearGradient id="face" x2="0" y2="1"><stop offset=".15" stop-color="${light}"/>
    <stop offset=".5" stop-color="${main}"/><stop offset=".9" stop-color="${dark}"/></linearGradient>`;
}

/** How far the pen moves over `letter` at the measuring size. Bars stand in for its side room. */
async function advanceOf(letter, bounds) {
  const inkWidth = async (text) => {
    const line = `<text x="10" y="110" font-family="Lilita One" font-size="${measuringFont}">|${text}|</text>`;
    return (await bounds(svgDocument(240, 150, line))).width;
  };
  return (await inkWidth(letter)) - (await inkWidth(''));
}

async function word(text, outline, face, bounds) {
  const advances = await Promise.all([...text].map((letter) => advanceOf(letter, bounds)));
  const length = advances.reduce((sum, advance) => sum + advance);
  const zoom = Math.min(largestFont / measuringFont, longestWord / length);
  const baseline = 72 + 35 * zoom;
  let pen = -length / 2;
  const letters = [...text].map((letter, i) => {
    const degrees = (((pen + advances[i] / 2) * zoom) / archRadius) * (180 / Math.PI);
    pen += advances[i];
    const turn = `rotate(${degrees.toFixed(2)} ${width / 2} ${baseline + archRadius})`;
    return `<text x="${width / 2}" y="${baseline}" transform="${turn}">${letter}</text>`;
  }).join('');
  return svgDocument(width, height, `${gradient(face)}
    <g font-family="Lilita One" font-size="${measuringFont * zoom}" text-anchor="middle" stroke-linejoin="round">
      <g transform="translate(0 7)" fill="${outline}" stroke="${outline}" stroke-width="15">${letters}</g>
      <g fill="${outline}" stroke="${outline}" stroke-width="15">${letters}</g>
      <g transform="translate(0 4)" fill="${face[2]}">${letters}</g>
      <g fill="url(#face)">${letters}</g>
    </g>`);
}

function band(colors) {
  return svgDocument(width, height, `${gradient(colors)}
    <g stroke-linejoin="round" stroke-linecap="round">
      <path d="M14 44Q300-26 586 44L568 162Q300 100 32 162Z" fill="url(#face)" stroke="${colors[3]}" stroke-width="6"/>
      <path d="M28 53Q300-12 572 53M40 148Q300 88 560 148" fill="none" stroke="#FFE27A" stroke-width="3.5"/>
    </g>`);
}

/** The left end; the rig mirrors it. */
function tail(colors) {
  return svgDocument(130, 140, `
    <g stroke="${colors[3]}" stroke-width="6" stroke-linejoin="round">
      <path d="M5 32L104 5L122 108L30 135L48 76Z" fill="${colors[2]}"/>
      <path d="M76 88L122 108L117 76Z" fill="${colors[3]}"/>
    </g>`);
}

export default async function generate({ bounds }) {
  const sprites = await Promise.all(
    Object.entries(slogans).map(async ([skin, [text, ribbon, face]]) => {
      const colors = ribbons[ribbon];
      const pieces = { word: await word(text, colors[3], face, bounds), band: band(colors), tail: tail(colors) };
      // Only one slogan shows at a time, so each has a small page of its own.
      return Object.entries(pieces).map(([piece, svg]) => (
        { path: `rigs/slogan/${skin}_${piece}`, svg, page: `rigs-slogan-${skin}` }));
    }),
  );
  return sprites.flat();
}
