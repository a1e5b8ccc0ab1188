// Reads and checks the sources under assets/buildings/.
import { fromHex, readColour } from './colour.mjs';
import { numbers, parse, words } from './markup.mjs';

/** The whole picture in source coordinates, where the 720x1280 page starts at the origin. */
export const PICTURE = { x: -120, y: -160, width: 960, height: 1600 };

/** Where the centre of a paint button is clear of the bars and of the edges on every screen. */
const BUTTON_AREA = { left: 50, top: 180, right: 670, bottom: 1100 };
const BUTTON_SPACING = 88;
const COLOUR_COUNT = 3;
const ROLES = ['a', 'b', 'c', 'd'];

function symbolsOf(root) {
  const definitions = root.children.filter(({ name }) => name === 'defs');
  return definitions.flatMap(({ children }) => children).map((node) => [node.attributes.id, node]);
}

/** The swatches and props that every building may use. */
export function readKit(text) {
  const root = parse(text);
  const pairs = [...root.attributes['data-swatches'].matchAll(/(\w+)\s+(#\w{6})/g)];
  const swatches = Object.fromEntries(pairs.map(([, name, hex]) => [name, fromHex(hex)]));
  return { swatches, symbols: symbolsOf(root) };
}

function readPalettes(text, swatches) {
  const palettes = text.split('|').map(words);
  if (palettes.length !== COLOUR_COUNT) throw new Error(`data-colours needs ${COLOUR_COUNT} palettes`);
  return palettes.map((palette) => ({
    ...swatches,
    ...Object.fromEntries(palette.map((colour, i) => [ROLES[i], readColour(colour, swatches)])),
  }));
}

function readButton(text, earlierItems) {
  const [x, y] = numbers(text);
  const { left, top, right, bottom } = BUTTON_AREA;
  if (!(x >= left && x <= right && y >= top && y <= bottom)) {
    throw new Error(`data-button must be within ${left} ${top} and ${right} ${bottom}`);
  }
  const rival = earlierItems.find(({ button }) => Math.hypot(button.x - x, button.y - y) < BUTTON_SPACING);
  if (rival) throw new Error(`the button is within ${BUTTON_SPACING} of that of ${rival.sprite}`);
  return { x, y };
}

function readItem(node, earlierItems, swatches) {
  const { id = '', 'data-colours': colours = '', 'data-thumb': thumb } = node.attributes;
  if (!/^[a-z]+$/.test(id)) throw new Error('an item id is one lower-case word');
  const price = Number(node.attributes['data-price']);
  if (!(Number.isInteger(price) && price > 0)) throw new Error('data-price must be a whole number above 0');
  const [x, y, side] = numbers(thumb);
  return {
    node,
    sprite: `${String(earlierItems.length + 1).padStart(2, '0')}_${id}`,
    price,
    button: readButton(node.attributes['data-button'], earlierItems),
    palettes: readPalettes(colours, swatches),
    closeUp: thumb && { x, y, width: side, height: side },
  };
}

/** Returns the `items` of a building in drawing order and the `symbols` that they may use. */
export function readBuilding(text, kit) {
  const root = parse(text);
  const items = [];
  for (const node of root.children.filter(({ name }) => name !== 'defs')) {
    try {
      items.push(readItem(node, items, kit.swatches));
    } catch (error) {
      throw new Error(`item "${node.attributes.id}": ${error.message}`);
    }
  }
  return { items, symbols: new Map([...kit.symbols, ...symbolsOf(root)]) };
}
