// The face of each tile kind, and the gold that covers a golden tile.
import { outlinedIcon, svgDocument } from '../lib/svg.mjs';

const faceSize = 76;
const [tileWidth, tileHeight] = [91, 104];

/** Indexed by kind. A board deals neighbours together, so they differ in shape and in colour. */
const faces = [
  'red-apple', 'grapes', 'avocado', 'sunflower', 'butterfly', 'carrot',
  'doughnut', 'tropical-fish', 'watermelon', 'mushroom', 'banana', 'tulip',
  'broccoli', 'cupcake', 'lady-beetle', 'umbrella', 'ear-of-corn', 'cherries',
  'dolphin', 'honeybee', 'cactus', 'ribbon', 'pizza', 'panda',
  'rainbow', 'eggplant', 'fox', 'turtle', 'droplet', 'strawberry',
  'bell', 'rocket', 'owl', 'hibiscus', 'pear', 'anchor',
  'crab', 'lollipop', 'penguin', 'pineapple', 'crystal-ball', 'sailboat',
  'teddy-bear', 'parrot', 'cheese-wedge', 'snowflake', 'guitar', 'flamingo',
  'hamburger', 'palm-tree', 'crescent-moon', 'unicorn', 'maple-leaf', 'spouting-whale',
  'kite', 'snail', 'automobile', 'front-facing-baby-chick', 'octopus', 'evergreen-tree',
];

/**
 * What is left of the gold after each melting. It goes clockwise from the upper right corner,
 * where the level controller lets each part fall from.
 */
const goldLeft = [
  'M-9-9H100V113H-9z',
  'M-9-9H44C42 8 52 10 51 22S50 42 60 42s7-8 13-7 3 16 11 16c6 0 4-9 16-9V113H-9z',
  'M-9-9H44C42 8 52 10 51 22S42 38 45 50s9 14 6 26-9 14-5 37H-9z',
  'M-9-9H44C42 8 52 10 51 22S44 34 44 44s-10 11-11 2-8-7-8 1c0 9 2 16-5 16s-5-9-6-14-8-5-9 0-6 6-14 3z',
];

function gold(shape) {
  return svgDocument(tileWidth, tileHeight, `
    <clipPath id="left"><path d="${shape}"/></clipPath>
    <clipPath id="tile"><rect x="1" y="1" width="89" height="102" rx="15"/></clipPath>
    <g clip-path="url(#tile)"><path d="${shape}" transform="translate(1 2.5)" fill="#8A4A00" opacity=".25"/></g>
    <g clip-path="url(#left)">
      <image href="sprite:Tiles/gold_body" width="${tileWidth}" height="${tileHeight}"/>
      <g clip-path="url(#tile)" fill="none">
        <path d="${shape}" stroke="#FFF3A6" stroke-width="7.5"/>
        <path d="${shape}" stroke="#C97A08" stroke-width="3.2"/>
      </g>
    </g>`);
}

export default function tiles() {
  // The gold lies under the face, so all kinds share the same four pictures in the atlas.
  const golds = goldLeft.map(gold);
  return faces.flatMap((icon, kind) => [
    { path: `Tiles/tile_${kind}`, svg: outlinedIcon(icon, faceSize, '#5A3418') },
    ...golds.map((svg, part) => ({ path: `Tiles/Gold/tile_${kind}_${part}`, svg })),
  ]);
}
