// Cuts each picture of assets/buildings/ into item sprites and thumbnails, and writes the model that
// puts them back together.
import { toHex } from '../buildings/colour.mjs';
import { tag } from '../buildings/markup.mjs';
import { paintItem } from '../buildings/painter.mjs';
import { PICTURE, readBuilding, readKit } from '../buildings/source.mjs';
import { blaming } from '../lib/jobs.mjs';
import { svgDocument } from '../lib/svg.mjs';

const MODEL_FILE = 'models/NewBuildingConfigModel.json';
const PAINTS_FILE = 'buildings/paints.json';
const PAINT_TYPE = 1;
const BACKGROUND = 'background';
const THUMB_SIDE = 120;
const THUMB_SCALE = 1.25;
const THUMB_CORNER = 16;

/** A cell of the gallery is about this part of a picture's width. */
const MINIATURE_SCALE = 0.375;

/** Measuring small is quick and gives even sizes, which fall on whole pixels at a scale of 1.5. */
const MEASURING_SCALE = 0.25;
const CUT_MARGIN = 2;

/** An item of a larger area has a page for each colour, so that only the one on show is loaded. */
const LARGE_ITEM_AREA = 30_000;

/** Walls, floors and skies are larger still. At a pixel a unit they take under half the memory. */
const BACKDROP_AREA = 250_000;

function cut(content, { x, y, width, height }) {
  return svgDocument(width, height, tag('g', { transform: `translate(${-x} ${-y})` }, content));
}

async function boundsOf(content, context) {
  const box = await context.bounds(cut(content, PICTURE), MEASURING_SCALE);
  if (!box) throw new Error('nothing of it is inside the picture');
  const left = Math.max(0, box.x - CUT_MARGIN);
  const top = Math.max(0, box.y - CUT_MARGIN);
  const right = Math.min(PICTURE.width, box.x + box.width + CUT_MARGIN);
  const bottom = Math.min(PICTURE.height, box.y + box.height + CUT_MARGIN);
  return { x: PICTURE.x + left, y: PICTURE.y + top, width: right - left, height: bottom - top };
}

function centreOf({ x, y, width, height }) {
  return { x: x + width / 2, y: y + height / 2 };
}

function thumbnail(content, box, isCloseUp) {
  const { x, y } = centreOf(box);
  const zoom = THUMB_SIDE / Math.max(box.width, box.height);
  const transform = `translate(${THUMB_SIDE / 2} ${THUMB_SIDE / 2}) scale(${zoom}) translate(${-x} ${-y})`;
  const rx = isCloseUp ? THUMB_CORNER : 0;
  const window = tag('rect', { width: THUMB_SIDE, height: THUMB_SIDE, rx });
  const picture = tag('g', { 'clip-path': 'url(#window)' }, tag('g', { transform }, content));
  return svgDocument(THUMB_SIDE, THUMB_SIDE, tag('clipPath', { id: 'window' }, window) + picture);
}

/** The model counts from the centre of the picture, with y up. */
function modelPoint({ x, y }) {
  const centre = centreOf(PICTURE);
  return { x: x - centre.x, y: centre.y - y };
}

async function cutItem(item, symbols, name, context) {
  const sketch = paintItem(item.node, { symbols, colours: item.palettes[0], sketch: true });
  const painted = item.palettes.map((colours) => paintItem(item.node, { symbols, colours }));
  const box = await boundsOf(painted[0], context);
  const isLarge = box.width * box.height > LARGE_ITEM_AREA;
  const scale = box.width * box.height > BACKDROP_AREA ? 1 : undefined;

  const looks = [sketch, ...painted].map((content, colour) => {
    const path = `buildings/building_${name}/${item.sprite}_${colour}`;
    return { path, svg: cut(content, box), scale, page: isLarge ? path : `buildings/${name}` };
  });
  const thumbnails = painted.map((content, i) => ({
    path: `buildings/Thumbs_${name}/${item.sprite}_${i + 1}_thumb`,
    svg: thumbnail(content, item.closeUp ?? box, Boolean(item.closeUp)),
    scale: THUMB_SCALE,
    page: `buildings/${name}-thumbs`,
  }));
  const miniatures = painted.map((content, i) => ({
    path: `miniatures/building_${name}/${item.sprite}_${i + 1}`,
    svg: cut(content, box),
    scale: MINIATURE_SCALE,
    page: `miniatures/${name}`,
  }));
  const details = {
    sprite: item.sprite,
    position: modelPoint(centreOf(box)),
    levels: painted.length,
    lotus_per_upgrade: item.price,
    options: painted.map((_, i) => String(i + 1)),
    btnUpgradePos: modelPoint(item.button),
  };
  const paints = item.palettes.map(({ a }, i) => [looks[i + 1].path, parseInt(toHex(a).slice(1), 16)]);
  return { sprites: [...looks, ...thumbnails, ...miniatures], details, paints };
}

/** Blank paper. It only gives the picture its size, so a few pixels do. */
function background(name) {
  const { width, height } = PICTURE;
  return {
    path: `buildings/building_${name}/${BACKGROUND}`,
    svg: svgDocument(width, height, tag('rect', { width, height, fill: '#fdfaf4' })),
    scale: 1 / 80,
    page: `buildings/${name}`,
  };
}

async function cutBuilding(file, id, kit, context) {
  const [, name] = /^\d+_([a-z]+)\.svg$/.exec(file) ?? [];
  if (!name) throw new Error('a building is named <number>_<word>.svg');
  const { items, symbols } = readBuilding(context.read(`buildings/${file}`), kit);
  const pieces = await Promise.all(
    items.map((item) => blaming(item.sprite, () => cutItem(item, symbols, name, context))),
  );
  return {
    sprites: [background(name), ...pieces.flatMap(({ sprites }) => sprites)],
    paints: pieces.flatMap(({ paints }) => paints),
    config: {
      id,
      name: `building_${name}`,
      type: PAINT_TYPE,
      background_sprite: BACKGROUND,
      item_count: items.length,
      item_details: pieces.map(({ details }) => details),
    },
  };
}

export default async function buildings(context) {
  const kit = await blaming('buildings/kit.svg', () => readKit(context.read('buildings/kit.svg')));
  const files = context.list('buildings').filter((file) => file !== 'kit.svg');
  files.sort((first, second) => parseInt(first, 10) - parseInt(second, 10));
  const all = await Promise.all(
    files.map((file, id) => blaming(`buildings/${file}`, () => cutBuilding(file, id, kit, context))),
  );
  context.emit(MODEL_FILE, all.map(({ config }) => config));
  context.emit(PAINTS_FILE, Object.fromEntries(all.flatMap(({ paints }) => paints)));
  return all.flatMap(({ sprites }) => sprites);
}
